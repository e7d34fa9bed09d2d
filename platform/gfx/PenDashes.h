#pragma once
// The dash patterns of the canvas's one-pixel pens, for whoever draws a
// wider line in a dashed style and scales them (the canvas draws its wide
// pens solid).

#include "platform/gfx/GraphicsObjects.h"

#include <span>

namespace korvan::gfx {

// The runs in pixels (on, off, on, ...) of the pattern a one-pixel pen of
// this style draws; empty for the styles drawn solid.
std::span<const int> DashRuns(TPenStyle style);

} // namespace korvan::gfx
