// How a strip-chart channel paints itself: the preparation before each
// paint, the fill, the bars, the straight-line trace reduced to a few
// segments per pixel column, and the step traces.

#include "controls/plot/axes/XYAxes.h"
#include "controls/plot/channels/StripChannel.h"
#include "controls/plot/core/ChannelTrace.h"
#include "controls/plot/core/Interpolation.h"
#include "controls/plot/core/PlotContainers.h"
#include "platform/gfx/Canvas.h"
#include "platform/text/Exception.h"

#include <algorithm>
#include <exception>
#include <vector>

void TiPlotChannel::PrepareDraw() {
    // Cleared first, so every early return below leaves the channel marked as not drawable; only
    // reaching the end sets it again.
    SetCanDraw(false);
    TiPlotXAxis* xAxis = XAxis();
    if (!xAxis || !YAxis() || !Visible() || Count() == 0)
        return;
    UpdateXIncreasing();
    // Unless out-of-order X values are allowed, a channel whose X range misses the axis is
    // skipped. With rising X on an axis from 0 to 10, data from 12 to 20 has first 12 > Max and
    // returns. With falling X the first value is the largest, so the tests swap ends.
    if (!drawOutOfOrderXValues_) {
        const double first = XFirst(), last = XLast();
        const bool outside = xIncreasing_ ? (last < xAxis->Min() || first > xAxis->Max())
                                          : (first < xAxis->Min() || last > xAxis->Max());
        if (outside)
            return;
    }
    CalcStartIndex();
    CalcStopIndex();
    const bool steps =
        interpolationStyle_ == ipistDifferential || interpolationStyle_ == ipistDifferentialTerminated;
    // Step styles go on even without a start or stop index, because DrawStepTrace then carries the
    // last valid point's level across the plot.
    if ((startIndex_ == -1 || stopIndex_ == -1) && !steps)
        return;
    TiPlotYAxis* yAxis = YAxis();
    // In percent style the references are fractions of the Y span above its Min: Min 0, Span 200
    // and a high reference of 75 give position 150 before conversion to pixels.
    if (digitalReferenceStyle_ == ipdrPercent) {
        pixelsHigh_ = yAxis->PositionToPixels(yAxis->Span() * digitalReferenceHigh_ / 100 + yAxis->Min());
        pixelsLow_ = yAxis->PositionToPixels(yAxis->Span() * digitalReferenceLow_ / 100 + yAxis->Min());
    } else {
        pixelsHigh_ = yAxis->PositionToPixels(digitalReferenceHigh_);
        pixelsLow_ = yAxis->PositionToPixels(digitalReferenceLow_);
    }
    // Axis pixels may run either way, so the cache spans the lower to the higher end inclusive:
    // MinPixels 40 and MaxPixels 10 give columns 10 to 40, 31 entries.
    pixelListStart_ = std::min(xAxis->MinPixels(), xAxis->MaxPixels());
    pixelListStop_ = std::max(xAxis->MinPixels(), xAxis->MaxPixels());
    const std::size_t columns = std::size_t(pixelListStop_ - pixelListStart_ + 1);
    // The cache only grows, and each entry in use is reset to null with its own X pixel, so values
    // from an earlier paint do not survive.
    if (pixelList_.size() < columns)
        pixelList_.resize(columns);
    for (std::size_t c = 0; c < columns; ++c)
        pixelList_[c] = {true, pixelListStart_ + std::int32_t(c), 0.0};
    SetCanDraw(true);
}

// Indexes the cache relative to its first column and throws for a column outside the range
// PrepareDraw set up; DrawCurve clips its columns so its stores stay inside.
void TiPlotChannel::StorePixelValue(std::int32_t xPixel, double yValue) {
    if (xPixel < pixelListStart_ || xPixel > pixelListStop_)
        throw Exception("Pixel List XPixel out of Range");
    TiPlotPixelPoint& p = pixelList_[std::size_t(xPixel - pixelListStart_)];
    p.Null = false;
    p.YValue = yValue;
}

// One failing channel must not stop the plot's paint.
void TiPlotChannel::Draw(TCanvas& canvas, TColor backGroundColor) {
    if (ClipToAxes())
        ClipCanvasToAxes(canvas);
    try {
        // Parts paint in this order, so later ones lie over earlier ones; a throw keeps what was
        // already drawn and skips the rest of this channel.
        DrawFill(canvas, backGroundColor);
        DrawBars(canvas, backGroundColor);
        DrawTrace(canvas, XYAxesReversed(), backGroundColor);
        DrawMarkers(canvas, XYAxesReversed(), backGroundColor);
        if (highLowEnabled_) {
            if (highLowStyle_ == iphlsOpenClose)
                DrawHighLowOpenClose(canvas, backGroundColor);
            else
                DrawCandleSticks(canvas, backGroundColor);
        }
    } catch (const std::exception&) {
    }
}

void TiPlotChannel::DrawFill(TCanvas& canvas, TColor backGroundColor) {
    // Fill is only drawn under straight-line, non-digital traces with at least two indices in the
    // window.
    if (!fillEnabled_ || fillStyle_ == bsClear || interpolationStyle_ != ipistStraightLine ||
        digitalEnabled_ || stopIndex_ <= startIndex_)
        return;
    const TColor color = fillUseChannelColor_ ? Color() : fillColor_;
    canvas.Brush().SetStyle(fillStyle_);
    canvas.Brush().SetColor(color);
    canvas.Pen().SetColor(color);
    canvas.Pen().SetWidth(0);
    canvas.Pen().SetStyle(psClear);
    canvas.SetBkColor(backGroundColor);
    // Each segment between two point indices becomes a quad closed down to the fill reference
    // level at both ends; the clear pen leaves the brush alone to paint it.
    korvan::plot::ForEachTraceSegment(
        List(), startIndex_, stopIndex_, [&](std::int32_t from, std::int32_t to) {
            const double x0 = GetPointX(from), y0 = GetPointY(from), x1 = GetPointX(to), y1 = GetPointY(to);
            FillValueQuad(canvas, XYAxesReversed(),
                          {{x1, fillReference_}, {x1, y1}, {x0, y0}, {x0, fillReference_}});
        });
}

// The bar is centred on the point's X: X 5 with BarWidth 2 spans 4 to 6, from BarReference to the
// point's Y.
TRect TiPlotChannel::GetBarRect(std::int32_t index) {
    const TiPlotPointAttributes a = GetPointAttributes(index);
    const double x = GetPointX(index);
    return GetValueRect(x - a.BarWidth / 2, a.BarReference, x + a.BarWidth / 2, GetPointY(index));
}

void TiPlotChannel::DrawBars(TCanvas& canvas, TColor backGroundColor) {
    if (!barEnabled_ || startIndex_ < 0 || stopIndex_ < 0)
        return;
    // Invalid points and points whose attributes hide the bar are skipped, and pen and brush come
    // from each point's own attributes.
    for (std::int32_t i = startIndex_; i <= stopIndex_; ++i) {
        if (!GetPointValid(i))
            continue;
        const TiPlotPointAttributes a = GetPointAttributes(i);
        if (!a.BarVisible)
            continue;
        canvas.Brush().SetColor(barBrushUseChannelColor_ ? Color() : a.BarBrushColor);
        canvas.Pen().SetColor(barPenUseChannelColor_ ? Color() : a.BarPenColor);
        canvas.Pen().SetWidth(a.BarPenWidth);
        canvas.Pen().SetStyle(a.BarPenStyle);
        canvas.Brush().SetStyle(a.BarBrushStyle);
        canvas.SetBkColor(backGroundColor);
        TRect r = GetBarRect(i);
        // A bar with equal left and right edges is widened to one pixel so it stays visible.
        if (r.Left == r.Right)
            r.Right = r.Left + 1;
        canvas.Rectangle(r);
    }
}

void TiPlotChannel::DrawTrace(TCanvas& canvas, bool xyAxesReversed, TColor backGroundColor) {
    if (!TraceVisible())
        return;
    canvas.Brush().SetStyle(bsClear);
    SetTracePen(canvas, Color(), TraceLineStyle(), TraceLineWidth(), backGroundColor);
    // Digital mode takes precedence over every interpolation style.
    if (digitalEnabled_) {
        DrawDigital(canvas, xyAxesReversed);
        return;
    }
    switch (interpolationStyle_) {
    case ipistDifferential:
    case ipistDifferentialTerminated:
        DrawStepTrace(canvas, xyAxesReversed);
        return;
    case ipistStraightLine:
        if (fastDrawEnabled_) {
            DrawFast(canvas, xyAxesReversed);
            return;
        }
        // Straight lines without fast drawing fall through to the inherited trace drawing below.
        break;
    case ipistCubicSpline:
        DrawCubicSpline(canvas, xyAxesReversed);
        return;
    case ipistPolynomial:
    case ipistRational: {
        // These curves are built from every point index from 0 to Count() - 1, not only the
        // prepared window, and need at least two points.
        const std::int32_t count = Count();
        if (count < 2)
            return;
        std::vector<double> xs(static_cast<std::size_t>(count)), ys(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) {
            xs[std::size_t(i)] = GetPointX(i);
            ys[std::size_t(i)] = GetPointY(i);
        }
        const bool polynomial = interpolationStyle_ == ipistPolynomial;
        DrawCurve(canvas, xyAxesReversed, xs.front(), xs.back(), [&](double x) {
            return polynomial ? korvan::plot::PolynomialInterpolate(xs, ys, x).Y
                              : korvan::plot::RationalInterpolate(xs, ys, x).Y;
        });
        return;
    }
    }
    TiPlotChannelCustom::DrawTrace(canvas, xyAxesReversed, backGroundColor);
}

// Runs of the whole channel: empty points are skipped, a null point ends a
// run; each run of two or more points is one natural spline.
void TiPlotChannel::DrawCubicSpline(TCanvas& canvas, bool xyAxesReversed) {
    std::vector<double> xs, ys;
    const auto drawRun = [&] {
        if (xs.size() > 1) {
            // Second derivatives are recomputed per run, so a curve never depends on points beyond
            // a null.
            const std::vector<double> y2 = korvan::plot::SplineSecondDerivatives(xs, ys, true);
            DrawCurve(canvas, xyAxesReversed, xs.front(), xs.back(),
                      [&](double x) { return korvan::plot::SplineInterpolate(xs, ys, y2, x); });
        }
        xs.clear();
        ys.clear();
    };
    for (std::int32_t i = 0; i < Count(); ++i) {
        if (GetPointEmpty(i))
            continue;
        if (GetPointNull(i)) {
            drawRun();
            continue;
        }
        xs.push_back(GetPointX(i));
        ys.push_back(GetPointY(i));
    }
    // The last run has no null after it, so it is drawn here.
    drawRun();
}

void TiPlotChannel::DrawCurve(TCanvas& canvas, bool xyAxesReversed, double firstX, double lastX,
                              const std::function<double(double)>& valueAt) {
    TiPlotXAxis* axis = XAxis();
    const TColor fill = fillUseChannelColor_ ? Color() : fillColor_;
    canvas.Brush().SetStyle(fillStyle_);
    canvas.Brush().SetColor(fill);
    const bool filled = fillEnabled_ && fillStyle_ != bsClear;
    // A run wholly outside the axis range draws nothing; one reaching past
    // it is clipped to the prepared columns, so every column stored lies in
    // the pixel cache (the rest of the channel, markers and high-low
    // drawing, still follows).
    const double from = std::max(firstX, axis->Min()), to = std::min(lastX, axis->Max());
    // The negated test also returns when either bound is NaN, since any comparison with NaN is
    // false.
    if (!(from <= to))
        return;
    const int p0 = axis->PositionToPixels(from);
    const int p1 = axis->PositionToPixels(to);
    const int c0 = std::max(std::min(p0, p1), pixelListStart_);
    const int c1 = std::min(std::max(p0, p1), pixelListStop_);
    if (c0 > c1)
        return;
    // Each sampled column gets a vertical line in the fill colour from the fill reference to the
    // curve, then the pen returns to the channel colour for the trace.
    const auto fillDown = [&](double x, double y) {
        if (!filled)
            return;
        canvas.Pen().SetColor(fill);
        DrawTraceSegment(canvas, xyAxesReversed, false, x, fillReference_, x, y);
        canvas.Pen().SetColor(Color());
    };
    // The curve is sampled once per pixel column; seeding px and py at c0 makes the first loop
    // pass a zero-length segment, and each later pass joins a column to the one before.
    double px = axis->PixelsToPosition(c0);
    double py = valueAt(px);
    fillDown(px, py);
    StorePixelValue(c0, py);
    for (int c = c0; c <= c1; ++c) {
        const double x = axis->PixelsToPosition(c), y = valueAt(x);
        fillDown(x, y);
        DrawTraceSegment(canvas, xyAxesReversed, false, px, py, x, y);
        StorePixelValue(c, y);
        px = x;
        py = y;
    }
}

// Points sharing a pixel column collapse into that column's vertical range
// and the links to its neighbours: at most a few segments per column, how
// many points there may be.
void TiPlotChannel::DrawFast(TCanvas& canvas, bool xyAxesReversed) {
    // Nothing is drawn without a window or when start and stop are the same index.
    if (startIndex_ < 0 || startIndex_ == stopIndex_)
        return;
    TiPlotXAxis* xAxis = XAxis();
    // a collects the current column's points, b the next column's, and c the first point of a
    // third column. When c is reached, flush draws a's and b's vertical ranges and the links a to
    // b and b to c; then a is assigned from c, and b and c are emptied.
    TiPlotMinMaxPoint a, b, c;
    const auto flush = [&] {
        const auto column = [&](const TiPlotMinMaxPoint& p) {
            if (!p.Empty && p.YMin != p.YMax)
                DrawTraceSegment(canvas, xyAxesReversed, false, p.XValue, p.YMin, p.XValue, p.YMax);
        };
        column(a);
        column(b);
        // Links join a's YLast to b's YFirst and b's YLast to c's YFirst, so neighbouring columns
        // meet at their boundary values.
        if (!a.Empty && !b.Empty)
            DrawTraceSegment(canvas, xyAxesReversed, false, a.XValue, a.YLast, b.XValue, b.YFirst);
        if (!b.Empty && !c.Empty)
            DrawTraceSegment(canvas, xyAxesReversed, false, b.XValue, b.YLast, c.XValue, c.YFirst);
    };
    ForEachDrawnPoint(
        [&](double x, double y) {
            const std::int32_t p = xAxis->PositionToPixels(x);
            if (a.Empty || p == a.XPixels) {
                a.AddData(x, y, p);
            } else if (b.Empty || p == b.XPixels) {
                b.AddData(x, y, p);
            } else {
                c.AddData(x, y, p);
                flush();
                a.AssignDown(c);
                b.Clear();
                c.Clear();
            }
        },
        [&] {
            // Whenever ForEachDrawnPoint calls this second callback, the pending columns are drawn
            // and all three cleared, so no link crosses that point.
            flush();
            a.Clear();
            b.Clear();
            c.Clear();
        });
    flush();
}

void TiPlotChannel::DrawStepTrace(TCanvas& canvas, bool xyAxesReversed) {
    const std::int32_t count = Count();
    if (count == 0)
        return;
    const TColor fill = fillUseChannelColor_ ? Color() : fillColor_;
    canvas.Brush().SetStyle(fillStyle_);
    canvas.Brush().SetColor(fill);
    const bool filled = fillEnabled_ && fillStyle_ != bsClear;
    bool open = false;
    double x0 = 0, y0 = 0;
    // With no start or stop index only the last valid point is found, so an ipistDifferential
    // trace can still carry its level to the axis Max below; the terminated style then draws
    // nothing.
    if (startIndex_ == -1 || stopIndex_ == -1) {
        for (std::int32_t i = count - 1; i >= 0; --i)
            if (GetPointValid(i)) {
                x0 = GetPointX(i);
                y0 = GetPointY(i);
                open = true;
                break;
            }
    } else {
        // Each non-empty point closes the previous step: a horizontal run at the old level to the
        // new X, a fill quad under it when filled, then a riser. For example, (0, 2) then (3, 5)
        // draw 0 to 3 at Y 2 and 2 to 5 at X 3.
        for (std::int32_t i = startIndex_; i <= stopIndex_; ++i) {
            if (GetPointEmpty(i))
                continue;
            const double x1 = GetPointX(i), y1 = GetPointY(i);
            const bool null = GetPointNull(i);
            if (open) {
                if (filled) {
                    canvas.Pen().SetColor(fill);
                    FillValueQuad(canvas, xyAxesReversed,
                                  {{x1, fillReference_}, {x1, y0}, {x0, y0}, {x0, fillReference_}});
                    canvas.Pen().SetColor(Color());
                }
                DrawTraceSegment(canvas, xyAxesReversed, false, x0, y0, x1, y0);
                if (!null)
                    DrawTraceSegment(canvas, xyAxesReversed, false, x1, y0, x1, y1);
            }
            // A null point gets no riser and ends the run, so the next point draws no step from
            // it.
            open = !null;
            x0 = x1;
            y0 = y1;
        }
    }
    // Only the plain differential style extends the last open level to the axis Max; the
    // terminated style stops at its last point.
    if (interpolationStyle_ == ipistDifferential && open) {
        canvas.Pen().SetColor(Color());
        DrawTraceSegment(canvas, xyAxesReversed, false, x0, y0, XAxis()->Max(), y0);
    }
}
