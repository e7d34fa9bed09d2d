// Layout of the pages and everything drawn into them but the decorations:
// grid, ticks, axis, plots, axis labels, titles and the mouse read-out.

#include "ui/curves/CurveDisplay.h"

#include "platform/text/FloatText.h"
#include "ui/curves/AxisLabels.h"
#include "ui/curves/PixelMath.h"
#include "ui/curves/WidestNumber.h"

#include <algorithm>
#include <cmath>

namespace korvan::curves {

namespace {

// Maps the display's label format onto the one FloatToStrF takes; any value not listed falls to
// ffGeneral.
TFloatFormat ToFloatFormat(TStringFloatFormat format) {
    switch (format) {
    case sffExponent:
        return ffExponent;
    case sffFixed:
        return ffFixed;
    case sffNumber:
        return ffNumber;
    case sffCurrency:
        return ffCurrency;
    default:
        return ffGeneral;
    }
}

// These carry a rectangle's edges into the layout's bounds, and the bounds back onto a page; the
// page's bitmap takes that size only at its next use.
PageBounds BoundsOf(const TRect& r) {
    return {r.Left, r.Top, r.Right, r.Bottom};
}

void Place(TPaintPage& page, const PageBounds& b) {
    page.SetBounds(b.Left, b.Top, b.Right, b.Bottom);
}

// Leaves the canvas pen position at (x2, y2).
void Segment(TCanvas& canvas, int x1, int y1, int x2, int y2) {
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}

// The values of the grid lines of a log axis: each decade from
// floor(logMin) below logMax, and `count` lines evenly inside it.
std::vector<double> LogGridValues(double logMin, double logMax, int count) {
    std::vector<double> values;
    // Example: logMin 0.5, logMax 2.3, count 1 gives 1, 5.5, 10, 55, 100, 550. The first decade
    // starts at 10^floor(logMin), which can lie below 10^logMin.
    for (double d = std::floor(logMin); d < logMax; d += 1.0) {
        const double low = std::pow(10.0, d);
        const double high = std::pow(10.0, d + 1.0);
        values.push_back(low);
        for (int i = 1; i <= count; ++i) {
            // The count + 1 equal gaps put `count` lines strictly between one decade line and the
            // next.
            values.push_back(low + i * (high - low) / (count + 1));
        }
    }
    return values;
}

// Caps how many decades LogGridValues may loop over; a wider log range gets no log grid lines or
// log labels.
constexpr int LogGridDecadeLimit = 400; // log10 of the double range, both ways

// How far beyond the curve page plot segments are kept: more than the
// width of the plot pen, so their ends never show.
constexpr int PlotClipMargin = 8;

// Cuts the segment a-b to the rectangle (edges included); false when no
// part of it lies inside. Ends inside stay exactly where they are.
bool ClipSegment(const TRect& r, TPoint& a, TPoint& b) {
    // The segment is taken as a + t * (b - a), with t running from 0 at a to 1 at b.
    const double dx = static_cast<double>(b.X) - a.X;
    const double dy = static_cast<double>(b.Y) - a.Y;
    double t0 = 0.0;
    double t1 = 1.0;
    // Each p/q pair is one edge: left, right, top, bottom. A point at t is inside that edge when t
    // * p <= q.
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {static_cast<double>(a.X) - r.Left, static_cast<double>(r.Right) - a.X,
                        static_cast<double>(a.Y) - r.Top, static_cast<double>(r.Bottom) - a.Y};
    for (int i = 0; i < 4; ++i) {
        // A segment parallel to an edge is either wholly outside it (q < 0) or puts no limit on t.
        if (p[i] == 0.0) {
            if (q[i] < 0.0) {
                return false;
            }
            continue;
        }
        // t is where the line crosses this edge. Entering edges (p < 0) raise the start t0, and
        // leaving edges lower the end t1.
        const double t = q[i] / p[i];
        if (p[i] < 0.0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
    }
    // Example: r {0,0,10,10}, a (-5,5), b (5,5) gives t0 0.5 and t1 1, so a becomes (0,5) and b
    // stays. An empty interval means nothing is inside.
    if (t0 > t1) {
        return false;
    }
    // Both new ends are worked out from the first a, since a itself is changed last.
    const TPoint start = a;
    if (t1 < 1.0) {
        b = {static_cast<int>(std::lround(start.X + t1 * dx)),
             static_cast<int>(std::lround(start.Y + t1 * dy))};
    }
    if (t0 > 0.0) {
        a = {static_cast<int>(std::lround(start.X + t0 * dx)),
             static_cast<int>(std::lround(start.Y + t0 * dy))};
    }
    return true;
}

} // namespace

// Both label texts use their own axis's format, precision and digits. The mouse read-out uses them
// too.
std::string CurveDisplay::XLabelText(double v) const {
    return FloatToStrF(v, ToFloatFormat(xLabelFormat_), xLabelPrecision_, xLabelDigits_);
}

std::string CurveDisplay::YLabelText(double v) const {
    return FloatToStrF(v, ToFloatFormat(yLabelFormat_), yLabelPrecision_, yLabelDigits_);
}

// Sets each shown page's font as a side effect of measuring. A region that is not shown keeps its
// LayoutMeasures default.
LayoutMeasures CurveDisplay::Measure() {
    LayoutMeasures m;
    if (regions_.ShowXLabel) {
        TPaintPage& page = Page(PageRole::XLabel);
        page.SetFont(axisLabelFont_);
        // Only XMin's text is measured, since a label's height does not follow from its digits.
        m.XLabelHeight = page.TextHeight(XLabelText(scales_.XMin));
    }
    if (regions_.ShowXTitle) {
        TPaintPage& page = Page(PageRole::XTitle);
        page.SetFont(axisTitleFont_);
        m.XTitleHeight = page.TextHeight(xTitle_);
    }
    if (regions_.ShowYLabel) {
        TPaintPage& page = Page(PageRole::YLabel);
        page.SetFont(axisLabelFont_);
        // The Y label column is sized for the widest number the larger precision and digit count
        // of the two axes can give.
        const int precision = std::max(xLabelPrecision_, yLabelPrecision_);
        const int digits = std::max(xLabelDigits_, yLabelDigits_);
        m.YLabelWidth =
            WidestNumber(page, axisLabelFont_, "", ToFloatFormat(xLabelFormat_), precision, digits).Width;
    }
    if (regions_.ShowYTitle) {
        Page(PageRole::YTitle).SetFont(axisTitleFont_);
        TPaintPage& buffer = Page(PageRole::YTitleBuffer);
        buffer.SetFont(axisTitleFont_);
        // The title is measured in the buffer page, which holds the same font as the title page.
        m.YTitleWidth = buffer.TextWidth(yTitle_);
        m.YTitleHeight = buffer.TextHeight(yTitle_);
    }
    if (regions_.ShowPlotTitle) {
        TPaintPage& page = Page(PageRole::PlotTitle);
        page.SetFont(plotTitleFont_);
        m.PlotTitleHeight = page.TextHeight(plotTitle_);
    }
    if (regions_.ShowCoordinates) {
        TPaintPage& page = Page(PageRole::Coord);
        page.SetFont(mouseCoordFont_);
        // The read-out is sized by its widest number with the "x = " prefix, and its height is
        // taken from that text.
        const WidestText widest = WidestNumber(page, mouseCoordFont_, "x = ", ToFloatFormat(yLabelFormat_),
                                               yLabelPrecision_, yLabelDigits_);
        m.CoordWidth = widest.Width;
        m.CoordHeight = page.TextHeight(widest.Text);
    }
    return m;
}

void CurveDisplay::ResizePaintPage() {
    const LayoutMeasures measures = Measure();
    DisplayPages b;
    // Only the curve page's present place goes into the layout. Pages are moved only for the parts
    // LayOutPages reports as placed.
    b.Curve = BoundsOf(Page(PageRole::Curve).Rect());
    const LayoutResult r = LayOutPages(Width(), Height(), regions_, measures, b);
    // The layout may change which regions are shown. Every later Draw and RedrawScreen call checks
    // these flags, so a dropped region is no longer drawn.
    regions_ = r.Flags;
    if (r.PagesPlaced) {
        Place(Page(PageRole::Curve), b.Curve);
        Place(Page(PageRole::XLabel), b.XLabel);
        Place(Page(PageRole::XTitle), b.XTitle);
        Place(Page(PageRole::YLabel), b.YLabel);
        Place(Page(PageRole::YTitle), b.YTitle);
        Place(Page(PageRole::PlotTitle), b.PlotTitle);
        Place(Page(PageRole::Margin), b.Margin);
    }
    if (r.BufferPlaced) {
        Place(Page(PageRole::YTitleBuffer), b.YTitleBuffer);
    }
    if (r.CoordPlaced) {
        Place(Page(PageRole::Coord), b.Coord);
    }
    // After the pages move, each marker block is set again from its stored data coordinates
    // through ScreenX and ScreenY.
    for (int n = 0; n < MarkerCount; ++n) {
        const MarkerSlot& slot = blocks_[static_cast<std::size_t>(n)];
        SetBlockPosition(ScreenX(slot.X), ScreenY(slot.Y), n);
    }
}

bool CurveDisplay::HiddenInForm() const {
    // Walks up the parents but stops before the topmost one, the one with no parent. Neither that
    // one nor this control's own visibility is checked.
    for (const TWinControl* p = Parent(); p != nullptr && p->Parent() != nullptr; p = p->Parent()) {
        if (!p->Visible()) {
            return true;
        }
    }
    return false;
}

// Every page goes: the paint that shows the display again draws each of
// them anew, and the label and title pages of the many displays on hidden
// pages would otherwise hold megabytes no one sees.
void CurveDisplay::ReleasePixels() {
    for (auto& page : pages_)
        page->Release();
    ReleaseSurface();
    // The invalidation queues a paint of the control; Paint draws the pages again.
    Invalidate();
}

// Checking has a cost: each call made while hidden frees every page again.
bool CurveDisplay::CanDraw() {
    if (!HiddenInForm()) {
        return true;
    }
    ReleasePixels();
    return false;
}

void CurveDisplay::CopyToControl(TPaintPage& page) {
    if (!CanDraw()) {
        return;
    }
    // Bitmap() here already rebuilds a released or resized page. A zero-size bitmap or control
    // copies nothing.
    if (page.Bitmap().Empty() || Width() <= 0 || Height() <= 0) {
        return;
    }
    Canvas().CopyRect(page.Rect(), page.Canvas(), page.BitmapRect());
}

void CurveDisplay::UpdatePaintPage(TPaintPage& page) {
    if (!CanDraw()) {
        return;
    }
    // The overlays are painted in the same order as in Paint before the page goes to the control.
    BlockPaint();
    if (line_.Visible) {
        LinePaint();
    }
    TextPaint();
    CuveDisplayPaint();
    CopyToControl(page);
}

void CurveDisplay::UpdateCurvePage() {
    UpdatePaintPage(CurvePage());
}

// Only the curve page is left uncopied; each label method still copies its own page.
void CurveDisplay::DrawPlotsAndLabelsNoUpdate() {
    DrawAllPlots();
    DrawXAxisLabels();
    DrawYAxisLabels();
}

void CurveDisplay::DrawPlotsAndLabels() {
    DrawPlotsAndLabelsNoUpdate();
    UpdatePaintPage(CurvePage());
}

void CurveDisplay::Redraw() {
    DrawPlotsAndLabels();
    DrawTitles();
}

// Copies pages as they stand, with no drawing into them. The margin and curve pages go every time;
// the others only when their region is shown.
void CurveDisplay::RedrawScreen() {
    if (regions_.ShowXLabel) {
        UpdatePaintPage(Page(PageRole::XLabel));
    }
    if (regions_.ShowXTitle) {
        UpdatePaintPage(Page(PageRole::XTitle));
    }
    if (regions_.ShowYLabel) {
        UpdatePaintPage(Page(PageRole::YLabel));
    }
    if (regions_.ShowYTitle) {
        UpdatePaintPage(Page(PageRole::YTitle));
    }
    if (regions_.ShowPlotTitle) {
        UpdatePaintPage(Page(PageRole::PlotTitle));
    }
    UpdatePaintPage(Page(PageRole::Margin));
    UpdatePaintPage(CurvePage());
}

// Fills the pages with the control colour without copying them to the control. The Y title buffer
// and read-out pages are left as they are.
void CurveDisplay::ClearPlot() {
    const std::pair<bool, PageRole> shown[] = {{regions_.ShowXLabel, PageRole::XLabel},
                                               {regions_.ShowYLabel, PageRole::YLabel},
                                               {regions_.ShowXTitle, PageRole::XTitle},
                                               {regions_.ShowYTitle, PageRole::YTitle},
                                               {regions_.ShowPlotTitle, PageRole::PlotTitle}};
    for (const auto& [on, role] : shown) {
        if (on) {
            Page(role).Clear(Color());
        }
    }
    Page(PageRole::Margin).Clear(Color());
    CurvePage().Clear(Color());
}

void CurveDisplay::Paint() {
    // The layout is redone only when the control's size differs from the one last painted.
    if (Width() != paintedWidth_ || Height() != paintedHeight_) {
        paintedWidth_ = Width();
        paintedHeight_ = Height();
        ResizePaintPage();
    }
    Redraw();
    BlockPaint();
    if (line_.Visible) {
        LinePaint();
    }
    TextPaint();
    CuveDisplayPaint();
    TPaintBox::Paint();
}

void CurveDisplay::DrawAllPlots() {
    // Unlike CanDraw, a hidden display returns here without freeing its pages.
    if (!Visible() || HiddenInForm()) {
        return;
    }
    // Each step draws over the previous one: grid under ticks, ticks under the axis, and the axis
    // under the plots.
    CurvePage().Clear(Color());
    DrawGrid();
    DrawTicks();
    DrawAxis();
    for (const TPlotListMember* m = plots_->Head(); m != nullptr; m = m->Next.get()) {
        DrawOnePlot(*m);
    }
}

std::vector<double> CurveDisplay::HorizontalGridValues() const {
    if (scales_.YAxisFormat == Log) {
        if (!(scales_.LogYMax - scales_.LogYMin < LogGridDecadeLimit)) {
            return {};
        }
        return LogGridValues(scales_.LogYMin, scales_.LogYMax, numHorzGrid_);
    }
    std::vector<double> values;
    // Example: YMin -20, YMax 20, three lines give -10, 0 and 10. The range's ends get no line.
    for (int i = 1; i <= numHorzGrid_; ++i) {
        values.push_back(scales_.YMin + i * (scales_.YMax - scales_.YMin) / (numHorzGrid_ + 1));
    }
    return values;
}

std::vector<std::pair<int, bool>> CurveDisplay::VerticalGridPositions() const {
    std::vector<std::pair<int, bool>> positions;
    if (scales_.XAxisFormat == Log) {
        if (scales_.LogXMax - scales_.LogXMin < LogGridDecadeLimit) {
            for (double v : LogGridValues(scales_.LogXMin, scales_.LogXMax, numVertGrid_)) {
                // Log-axis lines are never marked as decades, so they all take the grid colour.
                positions.push_back({TruncPixel(ScreenX(v)), false});
            }
        }
        return positions;
    }
    // The frequency grid: 1..10 times every decade from 10 Hz; the decade
    // lines (j = 1) are the axis colour.
    for (int a = 1; a <= 14; ++a) {
        // j = 10 lands on the next decade's j = 1 line, which comes right after it in the list and
        // is drawn over it in the axis colour.
        for (int j = 1; j <= 10; ++j) {
            const double f = j * std::pow(10.0, a);
            // Each frequency goes through FrequencyPosition with fftNumber_ and sampleRate_ before
            // the screen mapping. All 140 positions are returned, whether or not they fall on the
            // page.
            positions.push_back({TruncPixel(ScreenX(FrequencyPosition(f, fftNumber_, sampleRate_))), j == 1});
        }
    }
    return positions;
}

void CurveDisplay::DrawGrid() {
    TCanvas& canvas = CurvePage().Canvas();
    const int w = GetPlotWidth();
    const int h = GetPlotHeight();
    canvas.Pen().SetColor(gridColor_);
    if (showHorzGrid_) {
        for (double v : HorizontalGridValues()) {
            const int y = TruncPixel(ScreenY(v));
            Segment(canvas, 0, y, w, y);
        }
    }
    if (showVertGrid_) {
        for (const auto& [x, decade] : VerticalGridPositions()) {
            // The pen colour is set again for each line, and the grid colour for the next line
            // depends on this.
            canvas.Pen().SetColor(decade ? axisColor_ : gridColor_);
            Segment(canvas, x, 0, x, h);
        }
    }
}

void CurveDisplay::DrawTicks() {
    TCanvas& canvas = CurvePage().Canvas();
    const int h = GetPlotHeight();
    canvas.Pen().SetColor(axisColor_);
    if (showHorzTicks_) {
        for (double v : HorizontalGridValues()) {
            const int y = TruncPixel(ScreenY(v));
            Segment(canvas, 0, y, horzTickLength_, y);
        }
    }
    if (showVertTicks_) {
        // A non-log X axis gets ticks 2 pixels longer. Ticks run up from the bottom edge, and
        // decade lines are not marked out here.
        const int length = scales_.XAxisFormat == Log ? vertTickLength_ : vertTickLength_ + 2;
        for (const auto& [x, decade] : VerticalGridPositions()) {
            (void)decade;
            Segment(canvas, x, h, x, h - length);
        }
    }
}

void CurveDisplay::DrawAxis() {
    if (!Visible()) {
        return;
    }
    TPaintPage& page = CurvePage();
    TCanvas& canvas = page.Canvas();
    const int w = GetPlotWidth();
    const int h = GetPlotHeight();
    canvas.Pen().SetColor(axisColor_);
    // FrameRect draws with the brush, so the brush is set to the axis colour. It stays solid in
    // that colour after this method.
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(axisColor_);
    const bool box = axisStyle_ == Box || axisStyle_ == CenteredBox;
    const bool centred = axisStyle_ == Centered || axisStyle_ == CenteredBox;
    if (box) {
        canvas.FrameRect(page.BitmapRect());
    }
    if (centred) {
        if (scales_.YMax != scales_.YMin) {
            const int y = TruncPixel(ScreenY(0.0));
            Segment(canvas, 0, y, w, y);
        }
        if (scales_.XMax != scales_.XMin) {
            const int x = TruncPixel(ScreenX(0.0));
            Segment(canvas, x, 0, x, h);
        }
    }
    // The bottom line sits on row h - 1, the last row of the page.
    if (axisStyle_ == LB) {
        canvas.MoveTo(0, 0);
        canvas.LineTo(0, h - 1);
        canvas.LineTo(w, h - 1);
    }
}

void CurveDisplay::DrawOnePlot(const TPlotListMember& plot) {
    if (!Visible() || plot.NumPoints < 1) {
        return;
    }
    TCanvas& canvas = CurvePage().Canvas();
    const int w = GetPlotWidth();
    const int h = GetPlotHeight();
    canvas.Pen().SetWidth(2);
    canvas.Pen().SetColor(plot.Color);
    // Hollow squares are filled with the control colour, so they cover whatever lies under them.
    const bool filled = plot.Style == PlotFilledSquares || plot.Style == PlotLineFilledSquares;
    canvas.Brush().SetColor(filled ? plot.Color : Color());
    const bool line =
        plot.Style == PlotLine || plot.Style == PlotLineFilledSquares || plot.Style == PlotLineHollowSquares;
    const bool squares = plot.Style != PlotLine;
    const int s = pointSize_;
    // The segments go to the canvas cut to the page (with a margin wider
    // than the pen) and joined into polylines: the pixels on the page are
    // those of the segments drawn one by one, without handing the canvas
    // lines that run millions of pixels off the page.
    const TRect keep{-PlotClipMargin, -PlotClipMargin, w + PlotClipMargin, h + PlotClipMargin};
    std::vector<TPoint> polyline;
    auto flushLine = [&] {
        if (polyline.size() > 1) {
            canvas.Polyline(polyline);
        }
        polyline.clear();
    };
    // Starting the pen at the first point makes the first segment zero-length; the a == b test
    // drops it.
    TPoint pen{TruncPixel(FFTScreenX(plot.X[0])), TruncPixel(FFTScreenY(plot.Y[0]))};
    for (std::size_t i = 0; i < static_cast<std::size_t>(plot.NumPoints); ++i) {
        const TPoint p{TruncPixel(FFTScreenX(plot.X[i])), TruncPixel(FFTScreenY(plot.Y[i]))};
        // Far outside the page the line breaks: no segment runs to such a
        // point; the next one starts there.
        if (p.X < -2 * w || p.X >= 3 * w || p.Y < -2 * h || p.Y >= 3 * h) {
            pen = p;
            continue;
        }
        if (line) {
            TPoint a = pen;
            TPoint b = p;
            // A segment cut down to nothing, or to one point after rounding, is not kept.
            if (ClipSegment(keep, a, b) && !(a == b)) {
                // A segment continues the polyline only when its clipped start equals the
                // polyline's last point. A clipped or rounded start begins a new polyline.
                if (polyline.empty() || !(polyline.back() == a)) {
                    flushLine();
                    polyline.push_back(a);
                }
                polyline.push_back(b);
            }
        }
        if (squares) {
            // Drawing the pending lines first keeps the one-by-one order: the square covers the
            // line reaching it, and the next segment covers the square.
            flushLine();
            canvas.Rectangle(p.X - s, p.Y - s, p.X + s, p.Y + s);
        }
        pen = p;
    }
    flushLine();
    // The canvas pen ends at the last point handled, whether it was drawn or skipped.
    canvas.MoveTo(pen.X, pen.Y);
}

void CurveDisplay::DrawXAxisLabels() {
    // Hidden, the labels could not be seen; the paint after the window
    // shows draws them.
    if (!regions_.ShowXLabel || !CanDraw()) {
        return;
    }
    TPaintPage& page = Page(PageRole::XLabel);
    page.Clear(Color());
    page.SetFont(axisLabelFont_);
    TCanvas& canvas = page.Canvas();
    // LabelFrequencies picks the label frequencies for the control's width.
    for (double f : LabelFrequencies(Width())) {
        // From 1000 Hz the value is given in thousands: 2000 becomes XLabelText(2) + "KHz".
        const std::string text = f < 1000.0 ? XLabelText(f) + "Hz" : XLabelText(f * 0.001) + "K" + "Hz";
        const double x = ScreenX(FrequencyPosition(f, fftNumber_, sampleRate_));
        // Each label is centred on its frequency's x, one pixel below the page top.
        canvas.TextOut(TruncPixel(x - canvas.TextWidth(text) * 0.5), 1, text);
    }
    UpdatePaintPage(page);
}

void CurveDisplay::DrawYAxisLabels() {
    if (!regions_.ShowYLabel || !CanDraw()) {
        return;
    }
    TPaintPage& page = Page(PageRole::YLabel);
    page.Clear(Color());
    page.SetFont(axisLabelFont_);
    TCanvas& canvas = page.Canvas();
    const int pageWidth = page.Bitmap().Width();
    auto put = [&](const std::string& text, double top) {
        // Labels are right-aligned with 2 pixels to spare at the page's right edge.
        canvas.TextOut(pageWidth - canvas.TextWidth(text) - 2, TruncPixel(top), text);
    };
    if (scales_.YAxisFormat == Log) {
        if (scales_.LogYMax - scales_.LogYMin < LogGridDecadeLimit) {
            // Example: LogYMin -1.5 and LogYMax 1.2 give d = -1, 0 and 1. The text shows 10^(d *
            // yLabelScale_), but the label sits at 10^d.
            for (double d = std::floor(scales_.LogYMin) + 1.0; d < scales_.LogYMax; d += 1.0) {
                const std::string text = YLabelText(std::pow(10.0, d * yLabelScale_)) + yLabel_;
                put(text, ScreenY(std::pow(10.0, d)) - canvas.TextHeight(text) * 0.5);
            }
        }
    } else {
        for (const LevelLabel& label : LinearLevelLabels(scales_.YMin, scales_.YMax, numHorzGrid_)) {
            std::string text = label.Plus ? "+" : "";
            text += YLabelText(label.Value * yLabelScale_);
            text += yLabel_;
            const int height = canvas.TextHeight(text);
            switch (label.Where) {
            // Top labels start at the page top, bottom labels end at YMin's row, and grid labels
            // are centred on their line.
            case LevelLabel::Top:
                put(text, 0.0);
                break;
            case LevelLabel::Bottom:
                put(text, ScreenY(scales_.YMin) - height);
                break;
            case LevelLabel::Grid:
                put(text, ScreenY(label.Value) - height * 0.5);
                break;
            }
        }
    }
    UpdatePaintPage(page);
}

void CurveDisplay::DrawTitles() {
    if (!CanDraw()) {
        return;
    }
    TPaintPage& title = Page(PageRole::PlotTitle);
    title.Clear(Color());
    // The plot title page is cleared and copied even when its region is off.
    if (regions_.ShowPlotTitle) {
        title.SetFont(plotTitleFont_);
        TCanvas& canvas = title.Canvas();
        const int w = canvas.TextWidth(plotTitle_);
        const int h = canvas.TextHeight(plotTitle_);
        // Centred over the plot width and shifted by the curve page's left edge. The text top sits
        // one and a half text heights above the page bottom.
        canvas.TextOut((GetPlotWidth() - w) / 2 + CurvePage().Rect().Left,
                       title.Bitmap().Height() - 3 * h / 2, plotTitle_);
    }
    UpdatePaintPage(title);
    if (regions_.ShowXTitle) {
        TPaintPage& page = Page(PageRole::XTitle);
        page.Clear(Color());
        page.SetFont(axisTitleFont_);
        TCanvas& canvas = page.Canvas();
        const int w = canvas.TextWidth(xTitle_);
        const int h = canvas.TextHeight(xTitle_);
        canvas.TextOut((page.Bitmap().Width() - w) / 2, page.Bitmap().Height() - 3 * h / 2, xTitle_);
        UpdatePaintPage(page);
    }
    if (regions_.ShowYTitle) {
        TPaintPage& page = Page(PageRole::YTitle);
        TPaintPage& buffer = Page(PageRole::YTitleBuffer);
        page.Clear(Color());
        buffer.Clear(Color());
        page.SetFont(axisTitleFont_);
        buffer.SetFont(axisTitleFont_);
        // The title goes to the buffer at its origin and to the title page with its width centred
        // on the plot height.
        buffer.Canvas().TextOut(0, 0, yTitle_);
        TCanvas& canvas = page.Canvas();
        const int w = canvas.TextWidth(yTitle_);
        const int h = canvas.TextHeight(yTitle_);
        canvas.TextOut(h / 2, (GetPlotHeight() - w) / 2, yTitle_);
        UpdatePaintPage(page);
    }
    TPaintPage& margin = Page(PageRole::Margin);
    // The margin page is cleared and copied on every call.
    margin.Clear(Color());
    UpdatePaintPage(margin);
}

void CurveDisplay::DrawMouseCoord() {
    if (!regions_.ShowCoordinates || !Visible()) {
        return;
    }
    TPaintPage& page = Page(PageRole::Coord);
    page.SetFont(mouseCoordFont_);
    page.Clear(Color());
    TCanvas& canvas = page.Canvas();
    const std::string x = "x = " + XLabelText(mouseX_);
    const std::string y = "y = " + YLabelText(mouseY_);
    // The second line starts 3 pixels below the height of the y text.
    const int h = canvas.TextHeight(y);
    canvas.TextOut(0, 0, x);
    canvas.TextOut(0, h + 3, y);
    UpdatePaintPage(page);
}

} // namespace korvan::curves
