#pragma once
// What makes a plot's channels: one channel of a class with its owner and
// the four callbacks every plot object is made with. The plot classes
// choose it; the master manager and the channel manager keep it.

#include "platform/forms/Object.h"

#include <functional>

class TComponent;
class TiPlotChannelCustom;

using TiPlotChannelFactory =
    std::function<TiPlotChannelCustom*(TComponent* owner, TNotifyEvent onChange, TNotifyEvent onInsert,
                                       TNotifyEvent onRemove, TNotifyEvent onRename)>;
