#pragma once
// A drawing recorded as an enhanced metafile: the control paints into a
// bitmap canvas as usual, and every drawing call is also written as the
// metafile's records (lines, shapes, text with their pens, brushes and
// fonts, and the clip box). Calls that copy pixels (bitmaps, gradients,
// regions, focus frames) are stored as the pixels they left in the bitmap.
//
// The bitmap's picture of the same drawing comes along, for whoever shows
// the metafile on the screen.

#include <QImage>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TCanvas;

namespace korvan::plot {

struct TRecordedMetaFile {
    std::vector<std::uint8_t> Bytes;
    QImage Picture;
};

// Runs `paint` on a canvas of width x height (at least 1 x 1) and gives
// back the metafile of what it drew, described by creator and title.
TRecordedMetaFile RecordMetaFile(int width, int height, const std::function<void(TCanvas&)>& paint,
                                 const std::string& creator, const std::string& title = {});

// Record types written besides those of MetaFile.h.
inline constexpr std::uint32_t kEmrPolyBezier = 2;
inline constexpr std::uint32_t kEmrPolygon = 3;
inline constexpr std::uint32_t kEmrPolyline = 4;
inline constexpr std::uint32_t kEmrSetPixelV = 15;
inline constexpr std::uint32_t kEmrSetBkMode = 18;
inline constexpr std::uint32_t kEmrSetTextColor = 24;
inline constexpr std::uint32_t kEmrSetBkColor = 25;
inline constexpr std::uint32_t kEmrMoveToEx = 27;
inline constexpr std::uint32_t kEmrIntersectClipRect = 30;
inline constexpr std::uint32_t kEmrSelectObject = 37;
inline constexpr std::uint32_t kEmrCreatePen = 38;
inline constexpr std::uint32_t kEmrCreateBrushIndirect = 39;
inline constexpr std::uint32_t kEmrDeleteObject = 40;
inline constexpr std::uint32_t kEmrEllipse = 42;
inline constexpr std::uint32_t kEmrRectangle = 43;
inline constexpr std::uint32_t kEmrRoundRect = 44;
inline constexpr std::uint32_t kEmrArc = 45;
inline constexpr std::uint32_t kEmrChord = 46;
inline constexpr std::uint32_t kEmrPie = 47;
inline constexpr std::uint32_t kEmrLineTo = 54;
inline constexpr std::uint32_t kEmrExtSelectClipRgn = 75;
inline constexpr std::uint32_t kEmrExtCreateFontIndirectW = 82;
inline constexpr std::uint32_t kEmrExtTextOutW = 84;

} // namespace korvan::plot
