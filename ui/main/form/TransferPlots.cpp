/*
 * Sets up transfer plots: one routine strips a TiXYPlot of its toolbar, legend and user
 * interaction. It configures both axes from a per-axis value table, and styles channel 0 as a
 * white curve and channel 1 as a marker. A separate step finds plots by component name under a
 * root and appends starting points to those two channels. Seeding writes to channel 1, which
 * SetTransferPlot adds when the plot has fewer than two channels, so a plot should be set up
 * before it is seeded.
 */
#include "ui/main/form/TransferPlots.h"

#include "controls/plot/axes/XYAxes.h"
#include "controls/plot/master/PlotKinds.h"
#include "controls/plot/plots/XYPlot.h"

#include <initializer_list>
#include <utility>

namespace korvan::mainform {

namespace {

// Red 255, green 127, blue 128.
constexpr TColor MarkerColour = TColor(8421631);
// The X axis's scale-line colour: red 255, green 255, blue 128.
constexpr TColor PaleYellow = TColor(8454143);

// The stored values of a transfer plot's axis that differ between the two.
struct AxisValues {
    bool horizontal;
    const char* title;
    double desiredIncrement;
    int majorLength, minorLength, minorCount;
    double labelSeparation, labelsMinLength;
    TColor scaleLinesColor;
    double stackingEndsMargin;
    TiPlotTrackingIncrementStyle trackingIncrementStyle;
    TiPlotAlignFirstStyle trackingAlignFirstStyle;
    int cursorPrecision;
    double cursorMinLength;
    int legendPrecision;
    double legendMinLength;
};

// Labels and grid lines every 20 dB across, every 10 dB up; the axes draw
// only their yellow labels (no scale lines, no title), their ticks feed the
// data view's grid.
constexpr AxisValues XValues = {true,       "X-Axis 1", 20,         9,         13, 4,   0.0, 5.0,
                                PaleYellow, 1.0,        iptisMajor, ipafsAuto, 3,  5.0, 3,   5.0};
// Y differs from X in its 10-unit increment, shorter ticks with a minor count of 1, a white
// scale-line colour, and one digit fewer for cursor and legend values.
constexpr AxisValues YValues = {false,   "Y-Axis 1", 10,           7,         8, 1,   1.0, 3.0,
                                clWhite, 0.5,        iptisMinimum, ipafsNone, 2, 1.0, 2,   1.0};

// Edits a copy and assigns it back with one Assign, so the target font takes all four changes in
// one step while its other attributes carry over.
void SetFont(TFont& font, const char* name, int height, TColor colour, bool bold) {
    TFont next;
    next.Assign(font);
    next.SetName(name);
    next.SetHeight(height);
    next.SetColor(colour);
    next.SetStyle(bold ? TFontStyles{fsBold} : TFontStyles{});
    font.Assign(next);
}

// Everything both axes share is fixed here; only the fields of v vary between X and Y.
void SetTransferAxis(TiPlotAxis& axis, const AxisValues& v) {
    axis.SetEnabled(false);
    axis.SetPopupEnabled(false);
    axis.SetCanFocus(false);
    axis.SetHorizontal(v.horizontal);
    axis.SetZOrder(0);
    axis.SetStopPercent(100);
    // Minimum and span: the scale runs from -100 to -100 + 120 = 20, the top point of every seeded
    // curve.
    axis.SetMinSpan(-100, 120);
    axis.SetDesiredStart(20);
    axis.SetDesiredIncrement(v.desiredIncrement);
    axis.SetTitle(v.title);
    axis.SetTitleMargin(1);
    SetFont(*axis.TitleFont(), "Arial", -13, clWhite, true);
    axis.SetMajorLength(v.majorLength);
    axis.SetMinorLength(v.minorLength);
    axis.SetMinorCount(v.minorCount);
    axis.SetLabelsMargin(0.25);
    axis.SetLabelSeparation(v.labelSeparation);
    SetFont(*axis.LabelsFont(), "MS Sans Serif", -11, clYellow, false);
    axis.SetLabelsPrecision(2);
    axis.SetLabelsMinLength(v.labelsMinLength);
    axis.SetScaleLineShow(true);
    axis.SetScaleLinesShow(false);
    axis.SetScaleLinesColor(v.scaleLinesColor);
    axis.SetStackingEndsMargin(v.stackingEndsMargin);
    axis.SetTrackingEnabled(false);
    axis.SetTrackingStyle(iptsScaleMinMax);
    axis.SetTrackingIncrementStyle(v.trackingIncrementStyle);
    axis.SetTrackingAlignFirstStyle(v.trackingAlignFirstStyle);
    axis.SetCursorPrecision(v.cursorPrecision);
    axis.SetCursorMinLength(v.cursorMinLength);
    axis.SetLegendPrecision(v.legendPrecision);
    axis.SetLegendMinLength(v.legendMinLength);
    axis.SetRestoreValuesOnResume(false);
    axis.SetMasterUIInput(false);
    axis.SetScrollMinMaxEnabled(false);
    axis.SetScrollMax(100);
    axis.SetCursorScaler(1);
    axis.SetCartesianStyle(ipcsNone);
    axis.SetCartesianChildRefAxisName("<None>");
    // Its own name ("X-Axis 1", "Y-Axis 1"): each axis aligns on itself.
    axis.SetAlignRefAxisName(axis.Name());
    axis.SetGridLinesVisible(true);
    axis.SetForceStacking(false);
}

using Points = std::initializer_list<std::pair<double, double>>;

// Does nothing when no component under root has this name or it is not a TiXYPlot. Curve points go
// to channel 0 and marker points to channel 1, appended in list order.
void Seed(TComponent& root, const char* name, Points curve, Points marker) {
    auto* plot = dynamic_cast<TiXYPlot*>(root.FindComponent(name));
    if (!plot)
        return;
    // Duplicates are kept: the repeated (-10, -10) in the seed becomes two points.
    for (const auto& [x, y] : curve)
        plot->Channel(0)->AddXY(x, y);
    for (const auto& [x, y] : marker)
        plot->Channel(1)->AddXY(x, y);
}

} // namespace

void SetTransferPlot(TiXYPlot& plot) {
    plot.SetUserCanEditObjects(false);
    plot.SetTitleVisible(false);
    plot.SetBorderStyle(ibsNone);
    // The toolbar and legend are there but hidden: they take no room.
    plot.KindObject(korvan::plot::kind::ToolBar, 0)->SetVisible(false);
    TiPlotObject* legend = plot.KindObject(korvan::plot::kind::Legend, 0);
    legend->SetVisible(false);
    legend->SetEnabled(false);
    TiPlotObject* dataView = plot.KindObject(korvan::plot::kind::DataView, 0);
    dataView->SetPopupEnabled(false);
    dataView->SetCanFocus(false);
    SetTransferAxis(*plot.XAxis(0), XValues);
    SetTransferAxis(*plot.YAxis(0), YValues);
    // Only one channel is added, enough for a plot that starts with one.
    if (plot.ChannelCount() < 2)
        plot.AddChannel();
    TiXYPlotChannel& curve = *plot.Channel(0);
    curve.SetColor(clWhite);
    curve.SetTraceLineWidth(2);
    TiXYPlotChannel& marker = *plot.Channel(1);
    marker.SetColor(MarkerColour);
    marker.SetMarkersVisible(true);
    // Each point keeps the marker it was added with.
    marker.SetMarkersAllowIndividual(true);
    marker.SetMarkersSize(5);
    marker.SetMarkersPenWidth(3);
    marker.SetTraceLineStyle(iplsDot);
    marker.SetTraceLineWidth(5);
}

void SeedTransferPlots(TComponent& root) {
    // Both plots get the same curve along y = x from (20, 20) down to (-100, -100), with one
    // marker just off its top end.
    for (const char* name : {"ipComp", "ipLimit"})
        Seed(root, name, {{20, 20}, {-10, -10}, {-10, -10}, {-100, -100}}, {{19.8, 20.4}});
    // The gate curve follows y = x down to -90, then drops straight to (-90, -100); its marker
    // sits beside the corner at (-90, -90).
    Seed(root, "ipGate", {{20, 20}, {-90, -90}, {-90, -100}}, {{-89.8, -90.4}});
}

} // namespace korvan::mainform
