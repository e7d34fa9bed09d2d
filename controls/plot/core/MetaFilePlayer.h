#pragma once
// Drawing a metafile: its records played onto a canvas, scaled from the
// metafile's bounds into a target rectangle. Lines, shapes and text are
// drawn at the target's own resolution (at four times the size a one-pixel
// pen draws a line four pixels wide and text is set in a font four times as
// tall); stored bitmaps are stretched.
//
// The bytes may come from a file or the clipboard: every record, count and
// object handle is checked against the data. Records of other kinds are
// passed over; a record that does not fit in the data ends the drawing.

#include "platform/gfx/Types.h"

#include <cstdint>
#include <span>

class TCanvas;

namespace korvan::plot {

// Draws the metafile into target (in the canvas's logical coordinates),
// within the canvas's clip; the canvas's tools, modes and clip are as they
// were afterwards. False, drawing nothing, when the bytes do not begin with
// a metafile header.
bool PlayMetaFile(std::span<const std::uint8_t> data, TCanvas& canvas, const TRect& target);

} // namespace korvan::plot
