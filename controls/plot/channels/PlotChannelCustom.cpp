/*
 * A plot channel that holds its points in points_ and publishes its settings with their defaults
 * through the class info. Trace and marker styles are stored as defaults in the point list. The
 * channel finds its axis and channel hosts from its owner on first use and binds to axes by name,
 * caching the found axis until a rename, removal or name change. Every added point passes through
 * AddDataPoint, which updates axis tracking, writes to an active log and calls DoChange. Each
 * point setter also calls DoChange.
 */
#include "controls/plot/channels/PlotChannelCustom.h"

#include "controls/plot/axes/AxisHost.h"
#include "controls/plot/axes/XYAxes.h"
#include "platform/forms/GraphicsProperties.h"
#include "platform/text/Exception.h"

#include <cmath>

using korvan::forms::ClassBuilder;

const TClassInfo& TiPlotChannelCustom::StaticClassInfo() {
    using C = TiPlotChannelCustom;
    using namespace korvan::plot;
    using korvan::forms::BrushStyleNames;
    using korvan::forms::PenStyleNames;
    // The defaults registered here match what the constructor stores in the list, for example
    // Color clRed, TraceLineWidth 1, MarkersSize 3 and MarkersStyle ipmsCircle. A change to one
    // needs the other changed as well. LoggingActive has no setter, so it is read-only.
    static const TClassInfo info =
        ClassBuilder<C>("TiPlotChannelCustom", &TiPlotManagerObject::StaticClassInfo())
            .Property("TitleText", &C::TitleText, &C::SetTitleText)
            .Property("VisibleInLegend", &C::VisibleInLegend, &C::SetVisibleInLegend)
            .Default(true)
            .Property("ClipToAxes", &C::ClipToAxes, &C::SetClipToAxes)
            .Default(false)
            .Property("ShowDataPointHints", &C::ShowDataPointHints, &C::SetShowDataPointHints)
            .Default(false)
            .Property("UserCanMoveDataPoints", &C::UserCanMoveDataPoints, &C::SetUserCanMoveDataPoints)
            .Default(false)
            .Enum("UserCanMoveDataPointsStyle", &C::UserCanMoveDataPointsStyle,
                  &C::SetUserCanMoveDataPointsStyle, DataPointMoveStyleNames(),
                  "TiPlotChannelDataPointMoveStyle")
            .Default(ipcdpmsXandY)
            .Property("RingBufferSize", &C::RingBufferSize, &C::SetRingBufferSize)
            .Default(0)
            .Property("TraceVisible", &C::TraceVisible, &C::SetTraceVisible)
            .Default(true)
            .Property("Color", &C::Color, &C::SetColor)
            .TypeName("TColor")
            .Default(clRed)
            .Enum("TraceLineStyle", &C::TraceLineStyle, &C::SetTraceLineStyle, LineStyleNames(),
                  "TiPlotLineStyle")
            .Default(iplsSolid)
            .Property("TraceLineWidth", &C::TraceLineWidth, &C::SetTraceLineWidth)
            .Default(1)
            .Property("MarkersAllowIndividual", &C::MarkersAllowIndividual, &C::SetMarkersAllowIndividual)
            .Default(false)
            .Property("MarkersPenUseChannelColor", &C::MarkersPenUseChannelColor,
                      &C::SetMarkersPenUseChannelColor)
            .Default(true)
            .Property("MarkersBrushUseChannelColor", &C::MarkersBrushUseChannelColor,
                      &C::SetMarkersBrushUseChannelColor)
            .Default(true)
            .Property("MarkersTurnOffLimit", &C::MarkersTurnOffLimit, &C::SetMarkersTurnOffLimit)
            .Property("MarkersVisible", &C::MarkersVisible, &C::SetMarkersVisible)
            .Default(false)
            .Property("MarkersSize", &C::MarkersSize, &C::SetMarkersSize)
            .Default(3)
            .Enum("MarkersStyle", &C::MarkersStyle, &C::SetMarkersStyle, MarkerStyleNames(),
                  "TiPlotMarkerStyle")
            .Default(ipmsCircle)
            .Property("MarkersPenColor", &C::MarkersPenColor, &C::SetMarkersPenColor)
            .TypeName("TColor")
            .Default(clRed)
            .Enum("MarkersPenStyle", &C::MarkersPenStyle, &C::SetMarkersPenStyle, PenStyleNames(),
                  "TPenStyle")
            .Default(psSolid)
            .Property("MarkersPenWidth", &C::MarkersPenWidth, &C::SetMarkersPenWidth)
            .Default(0)
            .Property("MarkersBrushColor", &C::MarkersBrushColor, &C::SetMarkersBrushColor)
            .TypeName("TColor")
            .Default(clRed)
            .Enum("MarkersBrushStyle", &C::MarkersBrushStyle, &C::SetMarkersBrushStyle, BrushStyleNames(),
                  "TBrushStyle")
            .Default(bsSolid)
            .Property("MarkersFont", &C::MarkersFont, &C::SetMarkersFont)
            .Property("XAxisName", &C::XAxisName, &C::SetXAxisName)
            .Property("YAxisName", &C::YAxisName, &C::SetYAxisName)
            .Property("XAxisTrackingEnabled", &C::XAxisTrackingEnabled, &C::SetXAxisTrackingEnabled)
            .Default(true)
            .Property("YAxisTrackingEnabled", &C::YAxisTrackingEnabled, &C::SetYAxisTrackingEnabled)
            .Default(true)
            .Property("LogFileName", &C::LogFileName, &C::SetLogFileName)
            .Property("LogBufferSize", &C::LogBufferSize, &C::SetLogBufferSize)
            .Default(0)
            .Property("LoggingActive", &C::LoggingActive)
            .Enum("DataStyle", &C::DataStyle, &C::SetDataStyle, DataStyleNames(), "TiPlotDataStyle")
            .Property("Tag", &C::Tag, &C::SetTag)
            .Build();
    return info;
}

TiPlotChannelCustom::TiPlotChannelCustom(TComponent* owner, TNotifyEvent onChange, TNotifyEvent onInsert,
                                         TNotifyEvent onRemove, TNotifyEvent onRename)
    : TiPlotManagerObject(owner, std::move(onChange), std::move(onInsert), std::move(onRemove),
                          std::move(onRename)),
      log_([this](const std::string& text) { return GetTranslation(text); }),
      markersFont_(std::make_unique<TFont>()) {
    // These stored values seed the list to the same defaults the class info advertises.
    auto& list = MutableList();
    list.SetStoredTraceLineColor(clRed);
    list.SetStoredTraceLineWidth(1);
    list.SetStoredTraceLineStyle(iplsSolid);
    list.SetStoredMarkerSize(3);
    list.SetStoredMarkerPenColor(clRed);
    list.SetStoredMarkerBrushColor(clRed);
    list.SetStoredMarkerPenStyle(psSolid);
    list.SetStoredMarkerBrushStyle(bsSolid);
    list.SetStoredMarkerStyle(ipmsCircle);
    markersFont_->SetColor(clWhite);
    markersFont_->SetStyle(fsBold);
    // Any change to the markers font fires DoChange on this channel.
    markersFont_->OnChange = [this] { DoChange(); };
}

TiPlotChannelCustom::~TiPlotChannelCustom() = default;

// The lookup runs once, and the hosts are remembered even when they come back null. A host that
// appears after the first call is therefore never picked up.
void TiPlotChannelCustom::LookUpHosts() const {
    if (hostsLooked_)
        return;
    axisHost_ = korvan::plot::AxisHostOf(Owner());
    channelHost_ = korvan::plot::ChannelHostOf(Owner());
    hostsLooked_ = true;
}

IiPlotChannelHost* TiPlotChannelCustom::ChannelHost() const {
    LookUpHosts();
    return channelHost_;
}

IiPlotAxisHost* TiPlotChannelCustom::AxisHost() const {
    LookUpHosts();
    return axisHost_;
}

// ---------------------------------------------------------------- settings

void TiPlotChannelCustom::SetRingBufferSize(std::int32_t value) {
    // The size goes straight to the point list, followed by a change notification.
    MutableList().SetRingBufferSize(value);
    DoChange();
}

void TiPlotChannelCustom::SetColor(TColor value) {
    SetListDefault([value](TiPlotDataCustomList& l) { l.SetStoredTraceLineColor(value); });
}
void TiPlotChannelCustom::SetTraceLineStyle(TiPlotLineStyle value) {
    SetListDefault([value](TiPlotDataCustomList& l) { l.SetStoredTraceLineStyle(value); });
}
void TiPlotChannelCustom::SetTraceLineWidth(std::int32_t value) {
    SetListDefault([value](TiPlotDataCustomList& l) { l.SetStoredTraceLineWidth(value); });
}
void TiPlotChannelCustom::SetMarkersVisible(bool value) {
    SetListDefault([value](TiPlotDataCustomList& l) { l.SetStoredMarkerVisible(value); });
}
void TiPlotChannelCustom::SetMarkersSize(std::int32_t value) {
    SetListDefault([value](TiPlotDataCustomList& l) { l.SetStoredMarkerSize(value); });
}
void TiPlotChannelCustom::SetMarkersStyle(TiPlotMarkerStyle value) {
    SetListDefault([value](TiPlotDataCustomList& l) { l.SetStoredMarkerStyle(value); });
}
void TiPlotChannelCustom::SetMarkersPenColor(TColor value) {
    SetListDefault([value](TiPlotDataCustomList& l) { l.SetStoredMarkerPenColor(value); });
}
void TiPlotChannelCustom::SetMarkersPenStyle(TPenStyle value) {
    SetListDefault([value](TiPlotDataCustomList& l) { l.SetStoredMarkerPenStyle(value); });
}
void TiPlotChannelCustom::SetMarkersPenWidth(std::int32_t value) {
    SetListDefault([value](TiPlotDataCustomList& l) { l.SetStoredMarkerPenWidth(value); });
}
void TiPlotChannelCustom::SetMarkersBrushColor(TColor value) {
    SetListDefault([value](TiPlotDataCustomList& l) { l.SetStoredMarkerBrushColor(value); });
}
void TiPlotChannelCustom::SetMarkersBrushStyle(TBrushStyle value) {
    SetListDefault([value](TiPlotDataCustomList& l) { l.SetStoredMarkerBrushStyle(value); });
}

void TiPlotChannelCustom::SetMarkersFont(TFont* value) {
    // A null font is ignored. Otherwise the font's settings are copied into the channel's own
    // font, which stays owned by the channel.
    if (value)
        markersFont_->Assign(*value);
}

void TiPlotChannelCustom::SetXAxisName(const std::string& value) {
    // Setting the same name does nothing. A new name drops the cached axis, so the next lookup
    // resolves the new name.
    if (value == xAxisName_)
        return;
    xAxisName_ = value;
    xAxis_ = nullptr;
    DoChange();
}

void TiPlotChannelCustom::SetYAxisName(const std::string& value) {
    if (value == yAxisName_)
        return;
    yAxisName_ = value;
    yAxis_ = nullptr;
    DoChange();
}

void TiPlotChannelCustom::SetDataStyle(TiPlotDataStyle value) {
    // DoChange runs only when points_ reports that the style actually changed.
    if (points_.SetDataStyle(value))
        DoChange();
}

void TiPlotChannelCustom::SetCount(std::int32_t value) {
    points_.SetCount(value);
    DoChange();
}

// ---------------------------------------------------------------- axes

// A failed lookup is not remembered, so an axis added later is found.
TiPlotXAxis* TiPlotChannelCustom::FindXAxis() {
    // With a host, the cache is overwritten, and it becomes null when the named axis is missing or
    // is not a TiPlotXAxis. With no host, the previous cache is returned.
    if (IiPlotAxisHost* host = AxisHost())
        xAxis_ = dynamic_cast<TiPlotXAxis*>(host->GetXAxisByName(xAxisName_));
    return xAxis_;
}

TiPlotYAxis* TiPlotChannelCustom::FindYAxis() {
    if (IiPlotAxisHost* host = AxisHost())
        yAxis_ = dynamic_cast<TiPlotYAxis*>(host->GetYAxisByName(yAxisName_));
    return yAxis_;
}

// Only the cached pointers are cleared. The names stay, so an axis re-added under the same name is
// found again.
void TiPlotChannelCustom::NotifyRemove(TObject* sender) {
    if (sender == xAxis_)
        xAxis_ = nullptr;
    if (sender == yAxis_)
        yAxis_ = nullptr;
}

// The stored name follows a rename of the bound axis, which keeps later lookups working. No change
// notification is sent.
void TiPlotChannelCustom::NotifyRename(TObject* sender) {
    if (xAxis_ && sender == xAxis_)
        xAxisName_ = xAxis_->Name();
    if (yAxis_ && sender == yAxis_)
        yAxisName_ = yAxis_->Name();
}

// ---------------------------------------------------------------- adding points

std::int32_t TiPlotChannelCustom::AddXY(double x, double y) {
    return AddDataPoint(x, y, false, false);
}

std::int32_t TiPlotChannelCustom::AddDataPoint(double x, double y, bool null, bool empty) {
    const std::int32_t index = points_.Add(x, y, null, empty);
    // When both axes have tracking off, no tracking work is done at all.
    if (xAxisTrackingEnabled_ || yAxisTrackingEnabled_)
        TrackNewPoint(index, x, y, null, empty);
    if (log_.Active())
        FlushLogFor(x, y);
    DoChange();
    return index;
}

void TiPlotChannelCustom::FlushLogFor(double x, double y) {
    IiPlotChannelHost* host = ChannelHost();
    log_.PointAdded(x, y, host ? host->GetDataFileColumnSeparatorChar() : '\t');
}

// Every appended point passes here: the plain case stays small, so that it
// costs no more than the two axis checks.
void TiPlotChannelCustom::TrackNewPoint(std::int32_t index, double x, double y, bool null, bool empty) {
    // With markers shown, the marker path handles both axes and the plain path below is skipped.
    if (MarkersVisible()) [[unlikely]] {
        TrackNewMarkers(index, null);
        return;
    }
    if (xAxisTrackingEnabled_)
        if (TiPlotXAxis* xAxis = XAxis())
            xAxis->NewTrackingData(x);
    // The X axis tracks every point, but the Y axis skips null and empty points.
    if (yAxisTrackingEnabled_ && !null && !empty)
        if (TiPlotYAxis* yAxis = YAxis())
            yAxis->NewTrackingData(y);
}

// With markers shown, the axes take in a point's markers on both sides.
void TiPlotChannelCustom::TrackNewMarkers(std::int32_t index, bool null) {
    // A null point feeds neither axis. This check also avoids MarkerPaddedValue, which throws on
    // null points.
    if (null)
        return;
    // XAxis() is looked up only when X tracking is enabled.
    if (TiPlotXAxis* xAxis = xAxisTrackingEnabled_ ? XAxis() : nullptr) {
        xAxis->NewTrackingData(GetXPlusMarker(index));
        xAxis->NewTrackingData(GetXMinusMarker(index));
    }
    if (TiPlotYAxis* yAxis = yAxisTrackingEnabled_ ? YAxis() : nullptr) {
        yAxis->NewTrackingData(GetYPlusMarker(index));
        yAxis->NewTrackingData(GetYMinusMarker(index));
    }
}

// Each x/y pair is added as a plain point through AddDataPoint, so tracking, logging and
// notification run per pair.
void TiPlotChannelCustom::AddXYArrays(const TiPlotValueArray& xData, const TiPlotValueArray& yData) {
    ::AddXYArrays(xData, yData, [this](double x, double y) { AddDataPoint(x, y, false, false); });
}

void TiPlotChannelCustom::AddXYArray(const TiPlotValueArray& data) {
    ::AddXYArray(data, [this](double x, double y) { AddDataPoint(x, y, false, false); });
}

void TiPlotChannelCustom::Clear() {
    // Both indices go back to -1 together with the data.
    startIndex_ = stopIndex_ = -1;
    // An active log is stopped before the points are dropped.
    if (log_.Active())
        log_.Deactivate();
    points_.Clear();
    DoChange();
}

void TiPlotChannelCustom::DeletePoints(std::int32_t size) {
    // Deleting exactly Count points goes through Clear, which also resets the indices and stops
    // logging. Any other size is handed to the list.
    if (size == Count()) {
        Clear();
        return;
    }
    MutableList().DeletePoints(size);
    DoChange();
}

// ---------------------------------------------------------------- statistics

void TiPlotChannelCustom::ReCalcRunningMinMaxMean() {
    // The running statistics are recomputed over the whole current list.
    points_.Running().Recalculate(List());
}
double TiPlotChannelCustom::GetXMin() {
    return points_.Running().ScanXMin(List());
}
double TiPlotChannelCustom::GetXMax() {
    return points_.Running().ScanXMax(List());
}
double TiPlotChannelCustom::GetXMean() {
    return points_.Running().ScanXMean(List());
}
double TiPlotChannelCustom::GetYMin() {
    return points_.Running().ScanYMin(List());
}
double TiPlotChannelCustom::GetYMax() {
    return points_.Running().ScanYMax(List());
}
double TiPlotChannelCustom::GetYMean() {
    return points_.Running().ScanYMean(List());
}

// Marker padding, in axis units, is the span that MarkersSize pixels cover when measured from the
// axis minimum. For example, if MinPixels maps to Min 0 and 100 pixels span 10 units, MarkersSize
// 3 gives 3 + MinPixels, which maps to 0.3, so the pad is 0.3. A null point throws. With markers
// hidden, the raw value is returned.
double TiPlotChannelCustom::MarkerPaddedValue(std::int32_t index, bool xAxis, int sign) {
    if (GetPointNull(index))
        throw Exception("Data Point Null");
    const double value = xAxis ? GetPointX(index) : GetPointY(index);
    if (!MarkersVisible())
        return value;
    // Both getters return derived axis types, so they are cast to the shared base before one code
    // path uses them.
    TiPlotAxis* axis = xAxis ? static_cast<TiPlotAxis*>(XAxis()) : static_cast<TiPlotAxis*>(YAxis());
    if (!axis)
        throw Exception(xAxis ? "X-Axis not assigned" : "Y-Axis not assigned");
    // fabs keeps the pad positive on an axis that runs in reverse, so sign alone decides the
    // direction.
    const double pad =
        std::fabs(axis->PixelsToPosition(double(MarkersSize()) + axis->MinPixels()) - axis->Min());
    return value + sign * pad;
}

double TiPlotChannelCustom::GetXPlusMarker(std::int32_t index) {
    return MarkerPaddedValue(index, true, 1);
}
double TiPlotChannelCustom::GetXMinusMarker(std::int32_t index) {
    return MarkerPaddedValue(index, true, -1);
}
double TiPlotChannelCustom::GetYPlusMarker(std::int32_t index) {
    return MarkerPaddedValue(index, false, 1);
}
double TiPlotChannelCustom::GetYMinusMarker(std::int32_t index) {
    return MarkerPaddedValue(index, false, -1);
}

// ---------------------------------------------------------------- points

void TiPlotChannelCustom::SetPointX(std::int32_t index, double value) {
    // Each point setter edits the list at that index and then sends one change notification.
    MutableList().SetX(index, value);
    DoChange();
}
void TiPlotChannelCustom::SetPointY(std::int32_t index, double value) {
    MutableList().SetY(index, value);
    DoChange();
}
void TiPlotChannelCustom::SetPointNull(std::int32_t index, bool value) {
    MutableList().SetNull(index, value);
    DoChange();
}
void TiPlotChannelCustom::SetPointEmpty(std::int32_t index, bool value) {
    MutableList().SetEmpty(index, value);
    DoChange();
}
// Attributes are replaced for the single point at that index, followed by a change notification.
void TiPlotChannelCustom::SetPointAttributes(std::int32_t index, const TiPlotPointAttributes& value) {
    MutableList().SetPointAttributes(index, value);
    DoChange();
}
