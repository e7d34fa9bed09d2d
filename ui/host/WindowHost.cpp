/*
 * Reads a channel's name bytes from whatever device model the implementer's Model() returns.
 */
#include "ui/host/WindowHost.h"

#include "device/model/LUnitControl.h"

namespace korvan {

const char* WindowHost::GetChannelName(int ch) {
    return Model().GetChannelNameChars(ch);
}

} // namespace korvan
