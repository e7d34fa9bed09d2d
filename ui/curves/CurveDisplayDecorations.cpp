// What a display paints over its curves: band markers, the selected band's
// caption and shaded area, per-marker captions, the free text and the line.
// Each is remembered when set, drawn at once (left to the next paint while
// the display cannot be seen), and painted again by every page update so
// that it survives the redraws of the curves.

#include "ui/curves/CurveDisplay.h"

#include "platform/gfx/Gdiplus.h"
#include "platform/text/Format.h"
#include "ui/curves/PixelMath.h"

#include <algorithm>

namespace korvan::curves {

namespace {

// Sizes for the LPF/HPF labels and caption rows, and for the marker numbers; CaptionLeft starts
// each caption row 20 pixels left of its point.
constexpr int CaptionFontSize = 8;
constexpr int NumberFontSize = 11;
constexpr int CaptionLeft = -20;
// The shaded area: translucent grey for both outline and fill.
const Gdiplus::Color FillColor(30, 128, 128, 128);

// Valid slot indices are 0 to 49. Out-of-range n is ignored by the setters, and Block answers it
// with a default slot.
bool InRange(int n) {
    return n >= 0 && n < MarkerCount;
}

// Builds the text of one caption row. A frequency below 1000 is shown in Hz with one decimal;
// otherwise it is shown in KHz with two decimals, so 20160 gives "20.16KHz". The gain row prints
// the value passed as gain, and any other line gives an empty string.
std::string CaptionText(CaptionLine line, double gain, float frequency, double q) {
    switch (line) {
    case CaptionQ:
        return korvan::text::Printf("Q:%4.2f", {q});
    case CaptionFrequency:
        if (frequency < 1000.0f) {
            return korvan::text::Printf("%4.1fHz", {frequency});
        }
        return korvan::text::Printf("%4.2fKHz", {static_cast<double>(frequency) / 1000.0});
    case CaptionGain:
        return korvan::text::Printf("%4.1fdB", {gain});
    }
    return {};
}

} // namespace

// One shared, default-constructed slot answers every out-of-range n, so GetBlockPos(-1) gives that
// slot's Pixel rather than reading outside blocks_.
const MarkerSlot& CurveDisplay::Block(int n) const {
    static const MarkerSlot none{};
    return InRange(n) ? blocks_[static_cast<std::size_t>(n)] : none;
}

// n must already be in range: DrawBlock checks it and BlockPaint loops only over valid slots. The
// pen width is 1 from DrawBlock and 5 from BlockPaint.
void CurveDisplay::DrawMarker(int n, int kind, int penWidth) {
    if (!CanDraw()) {
        return;
    }
    const MarkerSlot& slot = blocks_[static_cast<std::size_t>(n)];
    TCanvas& canvas = CurvePage().Canvas();
    const int sx = TruncPixel(ScreenX(slot.X));
    const int sy = TruncPixel(ScreenY(slot.Y));
    canvas.Pen().SetColor(slot.Color);
    canvas.Pen().SetWidth(penWidth);
    // The hatch takes whatever colour the page brush has (the background
    // colour after a clear).
    canvas.Brush().SetStyle(bsCross);
    // Everything a marker draws lies within this box around its point; a
    // marker entirely off the page (every slot never set, with the
    // editor's scale) changes the tools as usual but draws nothing.
    const TRect extent{sx - 12, sy - 40, sx + 60, sy + 12};
    // The page tools are changed even when this is false, so the font size left afterwards does
    // not depend on where the marker lies.
    const bool onPage =
        extent.Right > 0 && extent.Left < GetPlotWidth() && extent.Bottom > 0 && extent.Top < GetPlotHeight();
    if (onPage) {
        // Kind 1 is a 6 by 6 circle; every other kind is a 6 by 6 square.
        if (kind == 1) {
            canvas.Ellipse(sx - 3, sy - 3, sx + 3, sy + 3);
        } else {
            canvas.Rectangle(sx - 3, sy - 3, sx + 3, sy + 3);
        }
    }
    canvas.Font().SetColor(clWhite);
    // Kinds 2 and 3 get an LPF or HPF label and the font goes back to the free text's size. The
    // others show the 1-based slot number, so slot 0 shows "1", and the font stays at the number
    // size.
    if (kind == 2 || kind == 3) {
        canvas.Font().SetSize(CaptionFontSize);
        if (onPage) {
            canvas.TextOut(sx - 8, sy - 20, kind == 2 ? "LPF" : "HPF");
        }
        canvas.Font().SetSize(text_.Size);
    } else {
        canvas.Font().SetSize(NumberFontSize);
        if (onPage) {
            canvas.TextOut(sx - 3, sy - 23, std::to_string(n + 1));
        }
    }
}

// X, Y and Color are stored before drawing because DrawMarker reads them from the slot. Kind and
// Hidden are stored afterwards, so this first draw happens whatever hidden says; only BlockPaint
// skips hidden slots.
void CurveDisplay::DrawBlock(double y, double x, TColor color, int n, bool hidden, int kind) {
    if (!InRange(n)) {
        return;
    }
    MarkerSlot& slot = blocks_[static_cast<std::size_t>(n)];
    slot.X = x;
    slot.Y = y;
    slot.Color = color;
    SetBlockPosition(ScreenX(x), ScreenY(y), n);
    DrawMarker(n, kind, 1);
    slot.Kind = kind;
    slot.Hidden = hidden;
}

// Stores the band values without drawing. BlockPaint later passes them to ShowParam for the
// marker's own caption.
void CurveDisplay::SetBlockParameter(int n, double frequency, double gain, double q, double type) {
    if (!InRange(n)) {
        return;
    }
    MarkerSlot& slot = blocks_[static_cast<std::size_t>(n)];
    slot.Frequency = frequency;
    slot.Gain = gain;
    slot.Q = q;
    slot.Type = type;
}

// Keeps the exact screen position and its truncated pixel, which GetBlockPos returns.
void CurveDisplay::SetBlockPosition(double screenX, double screenY, int n) {
    if (!InRange(n)) {
        return;
    }
    MarkerSlot& slot = blocks_[static_cast<std::size_t>(n)];
    slot.ScreenX = screenX;
    slot.ScreenY = screenY;
    slot.Pixel = {TruncPixel(screenX), TruncPixel(screenY)};
}

TPoint CurveDisplay::GetBlockPos(int n) const {
    return Block(n).Pixel;
}

// Repaints every slot not marked hidden with a 5-pixel pen, then puts the pen back to 1. A circle
// marker gets its own caption only while parameterDisplay_ is set and its X and Y do not exactly
// equal the remembered selected caption; the selected band's caption is drawn by DrawParam and
// CuveDisplayPaint instead.
void CurveDisplay::BlockPaint() {
    TCanvas& canvas = CurvePage().Canvas();
    for (int n = 0; n < MarkerCount; ++n) {
        const MarkerSlot& slot = blocks_[static_cast<std::size_t>(n)];
        if (slot.Hidden) {
            continue;
        }
        DrawMarker(n, slot.Kind, 5);
        canvas.Pen().SetWidth(1);
        const bool selected = slot.X == caption_.X && slot.Y == caption_.Gain;
        if (slot.Kind == 1 && parameterDisplay_ && !selected) {
            ShowParam(MarkerCaptionType(slot.Type), slot.Gain, slot.X, static_cast<float>(slot.Frequency),
                      slot.Q, clWhite);
        }
    }
}

// Writes the rows that CaptionRows lays out for the given lines, with a separate layout when the
// gain is at or below 0 dB. The font size then goes back to the free text's size.
void CurveDisplay::DrawCaption(const std::vector<CaptionLine>& lines, double y, double x, float frequency,
                               double q, TColor color) {
    if (!CanDraw()) {
        return;
    }
    TCanvas& canvas = CurvePage().Canvas();
    canvas.Pen().SetColor(color);
    canvas.Pen().SetWidth(1);
    canvas.Font().SetColor(color);
    canvas.Font().SetSize(CaptionFontSize);
    const int sx = TruncPixel(ScreenX(x));
    const int sy = TruncPixel(ScreenY(y));
    for (const CaptionRow& row : CaptionRows(lines, y <= 0.0)) {
        canvas.TextOut(sx + CaptionLeft, sy + row.Top, CaptionText(row.Line, y, frequency, q));
    }
    canvas.Font().SetSize(text_.Size);
}

// The subclass's ShowParamLines decides which rows appear for this type.
void CurveDisplay::ShowParam(int type, double y, double x, float frequency, double q, TColor color) {
    DrawCaption(ShowParamLines(type), y, x, frequency, q, color);
}

// The remembered caption is used by CuveDisplayPaint to repaint it, by BlockPaint to recognise the
// selected marker, and by DrawFill for its type and for which side its gain lies on.
void CurveDisplay::DrawParam(int type, double gain, double x, float frequency, double q, TColor color) {
    caption_ = {type, gain, x, frequency, q, color};
    ShowParam(type, gain, x, frequency, q, color);
}

// A null pointer or a negative count gives zero values, and larger counts are cut to
// CurvePointCount. The version changes only when the values differ, so repeated calls with the
// same curve reuse the cached points.
void CurveDisplay::DrawCurveFill(int type, const double* values, int count) {
    (void)type; // the closing lines follow the remembered caption's type
    const int n = values == nullptr ? 0 : std::clamp(count, 0, CurvePointCount);
    if (!std::equal(values, values + n, fillCurve_.begin())) {
        std::copy(values, values + n, fillCurve_.begin());
        ++fillCurveVersion_;
    }
    DrawFill(n);
}

// Does nothing unless SetCurveDisplay(true) was called. It repaints the remembered caption and the
// shade over all CurvePointCount values.
void CurveDisplay::CuveDisplayPaint() {
    if (!curveDisplay_) {
        return;
    }
    DrawCaption(CurvePaintLines(caption_.Type), caption_.Gain, caption_.X, caption_.Frequency, caption_.Q,
                caption_.Color);
    DrawFill(CurvePointCount);
}

// Shade points are recomputed only when the curve version, count, plot size or scale limits
// change. Value k goes to x = w*(k-XMin)/span. For example, w=500, XMin 0, XMax 1000 and k=100
// give 50; h=250, YMin -20, YMax 20 and value 0 give y=125.
void CurveDisplay::DrawFill(int count) {
    if (!CanDraw()) {
        return;
    }
    TPaintPage& page = CurvePage();
    const int w = GetPlotWidth();
    const int h = GetPlotHeight();
    if (count < 1 || page.Bitmap().Empty()) {
        return;
    }
    // Every value k at x = k on the linear scale, whatever the formats.
    const double xMin = scales_.XMin;
    const double xSpan = scales_.XMax - scales_.XMin;
    const double yMin = scales_.YMin;
    const double ySpan = scales_.YMax - scales_.YMin;
    ShadedAreaShape& shape = fillShape_;
    const FillPointsSource source{fillCurveVersion_, count,        w,           h, scales_.XMin,
                                  scales_.XMax,      scales_.YMin, scales_.YMax};
    if (source != fillPointsSource_) {
        const double* values = fillCurve_.data();
        shape.Points.resize(static_cast<std::size_t>(count));
        for (int k = 0; k < count; ++k) {
            shape.Points[static_cast<std::size_t>(k)] = {TruncPixel(w * (k - xMin) / xSpan),
                                                         TruncPixel(h - h * (values[k] - yMin) / ySpan)};
        }
        fillPointsSource_ = source;
    }
    // The closing lines run between 10 Hz and 20 kHz and along 0 dB. A gain of 0 or more uses the
    // top of the plot, and a negative gain uses the bottom.
    const auto x10 = static_cast<float>(ScreenX(10.0));
    const auto x20k = static_cast<float>(ScreenX(20000.0));
    const auto y0 = static_cast<float>(ScreenY(0.0));
    const auto yTop = static_cast<float>(ScreenY(scales_.YMax));
    const auto yBottom = static_cast<float>(ScreenY(scales_.YMin));
    const float yGain = caption_.Gain >= 0.0 ? yTop : yBottom;
    shape.Lines.clear();
    // A negative type adds no closing lines.
    switch (caption_.Type) {
    case 0: // peak: back along the 0 dB line
        shape.Lines.push_back({x10, y0, x20k, y0});
        break;
    case 1: // low shelf
        shape.Lines.push_back({x20k, y0, x10, y0});
        shape.Lines.push_back({x10, y0, x10, yGain});
        break;
    case 2: // high shelf
        shape.Lines.push_back({x20k, yGain, x20k, y0});
        shape.Lines.push_back({x20k, y0, x10, y0});
        break;
    default:
        if (caption_.Type >= 3) { // pass and all-pass types: down to the bottom
            shape.Lines.push_back({x20k, y0, x20k, yBottom});
            shape.Lines.push_back({x20k, yBottom, x10, yBottom});
        }
        break;
    }
    // Outline and fill are both drawn in translucent grey.
    shadedArea_.Paint(page.Canvas(), shape, FillColor);
}

// The text is stored before the visibility check, so TextPaint still shows it after a paint the
// display skipped.
void CurveDisplay::DrawTextA(int x, int y, int size, TColor color, const std::string& fontName,
                             const std::string& text) {
    text_ = {x, y, size, fontName, color, text};
    if (!CanDraw()) {
        return;
    }
    TCanvas& canvas = CurvePage().Canvas();
    canvas.Font().SetName(fontName);
    canvas.Font().SetSize(size);
    canvas.SetBkMode(TRANSPARENT);
    canvas.TextOut(x, y, text);
}

// The font is set even when there is no text, so later captions that restore text_.Size match it.
void CurveDisplay::TextPaint() {
    TCanvas& canvas = CurvePage().Canvas();
    canvas.Font().SetSize(text_.Size);
    canvas.Font().SetColor(text_.Color);
    canvas.Font().SetName(text_.FontName);
    canvas.SetBkMode(TRANSPARENT);
    if (!text_.Text.empty()) {
        canvas.TextOut(text_.X, text_.Y, text_.Text);
    }
}

// The pen is always red and runs from the top to 10 pixels above the control's bottom. When Mark
// is set, an 8 by 8 yellow square marks where the line crosses -3 dB.
void CurveDisplay::DrawMarkLine(TPenStyle style) {
    if (!CanDraw()) {
        return;
    }
    TCanvas& canvas = CurvePage().Canvas();
    const int sx = TruncPixel(ScreenX(line_.X));
    canvas.Pen().SetWidth(1);
    canvas.Pen().SetColor(clRed);
    canvas.Pen().SetStyle(style);
    canvas.MoveTo(sx, 0);
    canvas.LineTo(sx, Height() - 10);
    canvas.Pen().SetStyle(psSolid);
    if (line_.Mark) {
        const int sy = TruncPixel(ScreenY(-3.0)); // the -3 dB point
        canvas.Pen().SetColor(clYellow);
        canvas.Brush().SetStyle(bsSolid);
        canvas.Brush().SetColor(clYellow);
        canvas.Rectangle(sx - 4, sy - 4, sx + 4, sy + 4);
    }
}

// The first draw is dashed, and every page update redraws the line dotted through LinePaint.
// Nothing here clears Visible.
void CurveDisplay::DrawLine(double x, TColor color, bool mark) {
    line_.X = x;
    line_.Color = color;
    line_.Mark = mark;
    line_.Visible = true;
    DrawMarkLine(psDash);
    line_.ScreenX = TruncPixel(ScreenX(x));
}

void CurveDisplay::LinePaint() {
    DrawMarkLine(psDot);
}

} // namespace korvan::curves
