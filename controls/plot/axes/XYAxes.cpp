/*
 * Registers the class info of the X and Y plot axes under TiPlotAxis and sets each axis's tracking
 * defaults when it is built. The X axis scrolls smoothly when its host is a strip chart and
 * otherwise scales to min and max, with first-point alignment set to automatic. The Y axis always
 * scales to min and max and has no first-point alignment.
 */
#include "controls/plot/axes/XYAxes.h"

#include "controls/plot/axes/AxisHost.h"

using korvan::forms::ClassBuilder;

// The static local is built once, on the first call, and every later call returns that same
// object.
const TClassInfo& TiPlotXAxis::StaticClassInfo() {
    static const TClassInfo info =
        ClassBuilder<TiPlotXAxis>("TiPlotXAxis", &TiPlotAxis::StaticClassInfo()).Build();
    return info;
}

TiPlotXAxis::TiPlotXAxis(TComponent* owner, TNotifyEvent onChange, TNotifyEvent onInsert,
                         TNotifyEvent onRemove, TNotifyEvent onRename)
    : TiPlotAxis(owner, std::move(onChange), std::move(onInsert), std::move(onRemove), std::move(onRename)) {
    // When no host is found, the check falls through and the X axis gets the same min/max tracking
    // as a Y axis.
    IiPlotAxisHost* host = AxisHost();
    SetTrackingStyle(host && host->IsStripChart() ? iptsScrollSmooth : iptsScaleMinMax);
    SetTrackingAlignFirstStyle(ipafsAuto);
}

const TClassInfo& TiPlotYAxis::StaticClassInfo() {
    static const TClassInfo info =
        ClassBuilder<TiPlotYAxis>("TiPlotYAxis", &TiPlotAxis::StaticClassInfo()).Build();
    return info;
}

TiPlotYAxis::TiPlotYAxis(TComponent* owner, TNotifyEvent onChange, TNotifyEvent onInsert,
                         TNotifyEvent onRemove, TNotifyEvent onRename)
    : TiPlotAxis(owner, std::move(onChange), std::move(onInsert), std::move(onRemove), std::move(onRename)) {
    SetTrackingStyle(iptsScaleMinMax);
    SetTrackingAlignFirstStyle(ipafsNone);
}
