// The plot component's published properties with their stored defaults.

#include "controls/plot/component/PlotComponent.h"

#include "platform/forms/GraphicsProperties.h"

using korvan::forms::ClassBuilder;

using korvan::forms::BrushStyleNames;
using korvan::forms::PenStyleNames;

namespace {

using C = TiPlotComponent;

// Pairs a name suffix with a pointer-to-member that picks one of the component's TiPlotKindEvents
// members. One entry gives PublishFamily both the published name and the handler set to reach on a
// given plot.
struct KindEventsOf {
    // Appended to the family name as it stands: "OnClick" with "XAxis" gives "OnClickXAxis". It is
    // only read during the PublishFamily call, and every entry here points at a string literal.
    const char* kind;
    // A pointer to a data member of the component: applied to a plot, &C::XAxisEvents yields that
    // plot's XAxisEvents. It is not tied to any particular instance.
    TiPlotKindEvents C::*events;
};

// One event family ("OnClick") for each of its kinds: "OnClickXAxis", ...
template <class E>
void PublishFamily(ClassBuilder<C>& builder, const std::string& family, E TiPlotKindEvents::*event,
                   const char* typeName, std::initializer_list<KindEventsOf> kinds) {
    // Publishes one event per kind, in list order, named family plus suffix. The accessor goes
    // through two member pointers: first to the kind's TiPlotKindEvents on the plot, then to the
    // field of type E inside it. It returns a reference, so the same accessor serves both reading
    // and assigning the handler. Both pointers are captured by value, so the accessor does not
    // depend on the list or the descriptors outliving this call. An empty list publishes nothing.
    // For example, "OnMouseWheel" with {"Legend", &C::LegendEvents} yields "OnMouseWheelLegend",
    // which reaches plot.LegendEvents.OnMouseWheel.
    for (const KindEventsOf& k : kinds)
        builder.Event(
            family + k.kind, [events = k.events, event](C& plot) -> E& { return (plot.*events).*event; },
            typeName);
}

// Adds every event of the component to the builder, in the order the calls appear. Per-kind
// families go through PublishFamily; events that exist only once on the component are added
// directly with Event.
void PublishEvents(ClassBuilder<C>& b) {
    using K = TiPlotKindEvents;
    // Nine kind descriptors are built once and reused across several family lists. Because of
    // that, each kind's suffix and member stay paired identically everywhere: OnClickChannel and
    // OnAddChannel both reach ChannelEvents.
    const KindEventsOf xAxis{"XAxis", &C::XAxisEvents}, yAxis{"YAxis", &C::YAxisEvents},
        dataView{"DataView", &C::DataViewEvents}, legend{"Legend", &C::LegendEvents},
        channel{"Channel", &C::ChannelEvents}, limit{"Limit", &C::LimitEvents},
        dataCursor{"DataCursor", &C::DataCursorEvents}, annotation{"Annotation", &C::AnnotationEvents},
        table{"Table", &C::TableEvents};
    // The mouse list holds eight kinds and leaves out table, so none of the mouse or click
    // families below is published for tables.
    const std::initializer_list<KindEventsOf> mouse{xAxis,   yAxis, dataView,   legend,
                                                    channel, limit, dataCursor, annotation};
    // Down and up share the TiPlotObjectMouseEvent type name, while move has its own. The type
    // name is passed through as a plain string, and nothing here checks it against the field type
    // E.
    PublishFamily(b, "OnMouseDown", &K::OnMouseDown, "TiPlotObjectMouseEvent", mouse);
    PublishFamily(b, "OnMouseMove", &K::OnMouseMove, "TiPlotObjectMouseMoveEvent", mouse);
    PublishFamily(b, "OnMouseUp", &K::OnMouseUp, "TiPlotObjectMouseEvent", mouse);
    // Click and double click carry the plain TiPlotObjectEvent type name, with no mouse-specific
    // type.
    PublishFamily(b, "OnClick", &K::OnClick, "TiPlotObjectEvent", mouse);
    PublishFamily(b, "OnDblClick", &K::OnDblClick, "TiPlotObjectEvent", mouse);
    // After this line the six mouse families over eight kinds have published 48 per-kind events.
    PublishFamily(b, "OnMouseWheel", &K::OnMouseWheel, "TiPlotObjectMouseWheelEvent", mouse);
    // These handlers are fields directly on the component, not inside a TiPlotKindEvents, so each
    // is published once under a single name. Event returns the builder, which lets the calls
    // chain.
    b.Event("OnMouseDownDataPoint", &C::OnMouseDownDataPoint, "TiPlotDataPointMouseEvent")
        .Event("OnMouseMoveDataPoint", &C::OnMouseMoveDataPoint, "TiPlotDataPointMouseMoveEvent")
        .Event("OnMouseUpDataPoint", &C::OnMouseUpDataPoint, "TiPlotDataPointMouseEvent")
        .Event("OnClickDataPoint", &C::OnClickDataPoint, "TiPlotClickDataPointEvent")
        .Event("OnDblClickDataPoint", &C::OnDblClickDataPoint, "TiPlotClickDataPointEvent")
        .Event("OnDataPointMoved", &C::OnDataPointMoved, "TiPlotDataPointMovedEvent")
        .Event("OnDataCursorChange", &C::OnDataCursorChange, "TiPlotObjectEvent")
        .Event("OnBeforeDataCursorUpdate", &C::OnBeforeDataCursorUpdate, "TiPlotObjectEvent")
        .Event("OnXAxisMinChange", &C::OnXAxisMinChange, "TiPlotObjectDoubleValueChangeEvent")
        .Event("OnYAxisMinChange", &C::OnYAxisMinChange, "TiPlotObjectDoubleValueChangeEvent")
        .Event("OnXAxisSpanChange", &C::OnXAxisSpanChange, "TiPlotObjectDoubleValueChangeEvent")
        .Event("OnYAxisSpanChange", &C::OnYAxisSpanChange, "TiPlotObjectDoubleValueChangeEvent")
        .Event("OnXAxisMinSpanChange", &C::OnXAxisMinSpanChange, "TiPlotAxesMinSpanChangeEvent")
        .Event("OnYAxisMinSpanChange", &C::OnYAxisMinSpanChange, "TiPlotAxesMinSpanChangeEvent")
        .Event("OnXAxisMinSpanChangeFinished", &C::OnXAxisMinSpanChangeFinished,
               "TiPlotAxesMinSpanChangeEvent")
        .Event("OnYAxisMinSpanChangeFinished", &C::OnYAxisMinSpanChangeFinished,
               "TiPlotAxesMinSpanChangeEvent")
        .Event("OnXAxisCustomizeLabel", &C::OnXAxisCustomizeLabel, "TiPlotAxesCustomizeLabelEvent")
        .Event("OnYAxisCustomizeLabel", &C::OnYAxisCustomizeLabel, "TiPlotAxesCustomizeLabelEvent")
        .Event("OnXAxisCustomizeHint", &C::OnXAxisCustomizeHint, "TiPlotObjectCustomizeTextEvent")
        .Event("OnYAxisCustomizeHint", &C::OnYAxisCustomizeHint, "TiPlotObjectCustomizeTextEvent")
        .Event("OnDataCursorCustomizeHint", &C::OnDataCursorCustomizeHint, "TiPlotObjectCustomizeTextEvent")
        .Event("OnToolBarCustomizeHint", &C::OnToolBarCustomizeHint, "TiPlotObjectCustomizeTextEvent")
        .Event("OnDataPointCustomizeHint", &C::OnDataPointCustomizeHint, "TiPlotDataPointCustomizeTextEvent")
        .Event("OnToolBarButtonClick", &C::OnToolBarButtonClick, "TiPlotToolBarButtonEvent")
        .Event("OnBeforeToolBarButtonClick", &C::OnBeforeToolBarButtonClick, "TiPlotToolBarButtonBeforeEvent")
        .Event("OnLimitLine1PositionChange", &C::OnLimitLine1PositionChange,
               "TiPlotObjectDoubleValueChangeEvent")
        .Event("OnLimitLine2PositionChange", &C::OnLimitLine2PositionChange,
               "TiPlotObjectDoubleValueChangeEvent")
        .Event("OnAnnotationCoordinatesChange", &C::OnAnnotationCoordinatesChange, "TiPlotObjectEvent")
        .Event("OnAnnotationMoveUser", &C::OnAnnotationMoveUser, "TiPlotObjectEvent")
        .Event("OnAnnotationResizeUser", &C::OnAnnotationResizeUser, "TiPlotObjectEvent")
        .Event("OnAnnotationCoordinatesChangeFinished", &C::OnAnnotationCoordinatesChangeFinished,
               "TiPlotObjectEvent");
    // The focus families use seven kinds, with neither limit nor table. The kinds are listed in a
    // different order from the mouse list, starting with channel.
    PublishFamily(b, "OnGotFocus", &K::OnGotFocus, "TiPlotObjectEvent",
                  {channel, xAxis, yAxis, dataCursor, dataView, legend, annotation});
    // Uses the same seven kinds as OnGotFocus, so each kind that publishes a got-focus event also
    // publishes a lost-focus event.
    PublishFamily(b, "OnLostFocus", &K::OnLostFocus, "TiPlotObjectEvent",
                  {channel, xAxis, yAxis, dataCursor, dataView, legend, annotation});
    // The listed set covers all nine kinds, including limit and table, which the mouse and focus
    // families leave out.
    const std::initializer_list<KindEventsOf> listed{channel, xAxis, yAxis, dataCursor, dataView,
                                                     legend,  limit, table, annotation};
    // Produces nine events, from OnAddChannel through OnAddAnnotation, in the order of the listed
    // set.
    PublishFamily(b, "OnAdd", &K::OnAdd, "TiPlotObjectEvent", listed);
    // Mirrors OnAdd over the same nine kinds, so every kind that publishes an add event also
    // publishes a remove event.
    PublishFamily(b, "OnRemove", &K::OnRemove, "TiPlotObjectEvent", listed);
    // Tables publish theirs too, though no table asks for a cursor.
    PublishFamily(b, "OnGetMouseCursor", &K::OnGetMouseCursor, "TiPlotObjectGetMouseCursorEvent",
                  {channel, xAxis, yAxis, dataCursor, dataView, legend, limit, annotation, table});
    // The popup menu family uses eight kinds, the same set as mouse but in the order channel
    // first, and again without table.
    PublishFamily(b, "OnPopupMenu", &K::OnPopupMenu, "TiPlotPopupMenuEvent",
                  {channel, xAxis, yAxis, dataCursor, dataView, legend, limit, annotation});
    // Component-wide notifications for zoom, printing, property and data load/save, painting and
    // the editor. All of these except the zoom box and print page events use the TNotifyEvent type
    // name.
    b.Event("OnBeforeZoomBox", &C::OnBeforeZoomBox, "TiPlotZoomBoxEvent")
        .Event("OnBeforePrint", &C::OnBeforePrint, "TNotifyEvent")
        .Event("OnAfterPrint", &C::OnAfterPrint, "TNotifyEvent")
        .Event("OnBeforePrintPage", &C::OnBeforePrintPage, "TiPlotPrintPageEvent")
        .Event("OnBeforeLoadProperties", &C::OnBeforeLoadProperties, "TNotifyEvent")
        .Event("OnAfterLoadProperties", &C::OnAfterLoadProperties, "TNotifyEvent")
        .Event("OnAfterSaveProperties", &C::OnAfterSaveProperties, "TNotifyEvent")
        .Event("OnAfterLoadData", &C::OnAfterLoadData, "TNotifyEvent")
        .Event("OnAfterSaveData", &C::OnAfterSaveData, "TNotifyEvent")
        .Event("OnAfterPaint", &C::OnAfterPaint, "TNotifyEvent")
        .Event("OnAfterOpenEditor", &C::OnAfterOpenEditor, "TNotifyEvent")
        .Event("OnAfterCloseEditor", &C::OnAfterCloseEditor, "TNotifyEvent");
}

} // namespace

// Builds the class description on the first call and keeps it in a function-local static. Every
// later call returns the same object without rebuilding it. C++ runs that initialization once,
// even if the first calls come from several threads at the same time.
const TClassInfo& TiPlotComponent::StaticClassInfo() {
    using namespace korvan::plot;
    // The immediately invoked lambda lets the builder be filled step by step, while the result can
    // still initialize a const static.
    static const TClassInfo info = [] {
        // The base description comes from TiCustomComponent::StaticClassInfo. That call happens
        // inside this initializer, so the base description is ready before this one is built.
        ClassBuilder<C> b("TiPlotComponent", &TiCustomComponent::StaticClassInfo());
        // Each Property or Enum call is followed by modifiers (Default, Stored, TypeName) for the
        // entry just added. Entries marked Stored(false) are streamed elsewhere: DataViewZ by
        // defined properties, Title by label 0. Entries with no Default or Stored, such as the
        // print margins, directories and fonts, declare no default. LoggingActive has only a
        // getter, so it has no setter. Enum entries carry a value name table and a type name.
        // Color properties are registered with Property and get the "TColor" type name through
        // TypeName. Numeric defaults are the margins at 5, HintsPause at 500, HintsHidePause at
        // 2500, LogBufferSize at 0 and AnnotationDefaultPenWidth at 1.
        b
            // Streamed as defined properties, always written.
            .Property("DataViewZHorz", &C::DataViewZHorz, &C::SetDataViewZHorz)
            .Stored(false)
            .Property("DataViewZVert", &C::DataViewZVert, &C::SetDataViewZVert)
            .Stored(false)
            .Property("XYAxesReverse", &C::XYAxesReverse, &C::SetXYAxesReverse)
            .Default(false)
            .Property("UserCanEditObjects", &C::UserCanEditObjects, &C::SetUserCanEditObjects)
            .Default(true)
            .Property("UserCanAddRemoveChannels", &C::UserCanAddRemoveChannels,
                      &C::SetUserCanAddRemoveChannels)
            .Default(false)
            .Property("OuterMarginLeft", &C::OuterMarginLeft, &C::SetOuterMarginLeft)
            .Default(5)
            .Property("OuterMarginTop", &C::OuterMarginTop, &C::SetOuterMarginTop)
            .Default(5)
            .Property("OuterMarginRight", &C::OuterMarginRight, &C::SetOuterMarginRight)
            .Default(5)
            .Property("OuterMarginBottom", &C::OuterMarginBottom, &C::SetOuterMarginBottom)
            .Default(5)
            .Enum("PrintOrientation", &C::PrintOrientation, &C::SetPrintOrientation,
                  PrinterOrientationNames(), "TPrinterOrientation")
            .Default(poLandscape)
            .Property("PrintMarginLeft", &C::PrintMarginLeft, &C::SetPrintMarginLeft)
            .Property("PrintMarginTop", &C::PrintMarginTop, &C::SetPrintMarginTop)
            .Property("PrintMarginRight", &C::PrintMarginRight, &C::SetPrintMarginRight)
            .Property("PrintMarginBottom", &C::PrintMarginBottom, &C::SetPrintMarginBottom)
            .Property("PrintShowDialog", &C::PrintShowDialog, &C::SetPrintShowDialog)
            .Default(true)
            .Property("PrintDocumentName", &C::PrintDocumentName, &C::SetPrintDocumentName)
            .Property("PrinterName", &C::PrinterName, &C::SetPrinterName)
            .Property("HintsPause", &C::HintsPause, &C::SetHintsPause)
            .Default(500)
            .Property("HintsHidePause", &C::HintsHidePause, &C::SetHintsHidePause)
            .Default(2500)
            .Property("HintsShow", &C::HintsShow, &C::SetHintsShow)
            .Default(true)
            .Property("HintsFont", &C::HintsFont, &C::SetHintsFont)
            .Enum("EditorFormStyle", &C::EditorFormStyle, &C::SetEditorFormStyle, FormStyleNames(),
                  "TiPlotFormStyle")
            .Default(ipfsModal)
            .Enum("CopyToClipBoardFormat", &C::CopyToClipBoardFormat, &C::SetCopyToClipBoardFormat,
                  ExportFormatNames(), "TiPlotExportFormat")
            .Default(ipefMetaFile)
            // Label 0 streams these itself.
            .Property("TitleVisible", &C::TitleVisible, &C::SetTitleVisible)
            .Stored(false)
            .Property("TitleText", &C::TitleText, &C::SetTitleText)
            .Stored(false)
            .Property("TitleFont", &C::TitleFont, &C::SetTitleFont)
            .Stored(false)
            .Property("TitleMargin", &C::TitleMargin, &C::SetTitleMargin)
            .Stored(false)
            .Property("LogFileName", &C::LogFileName, &C::SetLogFileName)
            .Property("LogBufferSize", &C::LogBufferSize, &C::SetLogBufferSize)
            .Default(0)
            .Property("LoggingActive", &C::LoggingActive)
            .Property("AnnotationDefaultFont", &C::AnnotationDefaultFont, &C::SetAnnotationDefaultFont)
            .Enum("AnnotationDefaultBrushStlye", &C::AnnotationDefaultBrushStlye,
                  &C::SetAnnotationDefaultBrushStlye, BrushStyleNames(), "TBrushStyle")
            .Default(bsSolid)
            .Property("AnnotationDefaultBrushColor", &C::AnnotationDefaultBrushColor,
                      &C::SetAnnotationDefaultBrushColor)
            .TypeName("TColor")
            .Default(clWhite)
            .Enum("AnnotationDefaultPenStlye", &C::AnnotationDefaultPenStlye,
                  &C::SetAnnotationDefaultPenStlye, PenStyleNames(), "TPenStyle")
            .Default(psSolid)
            .Property("AnnotationDefaultPenColor", &C::AnnotationDefaultPenColor,
                      &C::SetAnnotationDefaultPenColor)
            .TypeName("TColor")
            .Default(clWhite)
            .Property("AnnotationDefaultPenWidth", &C::AnnotationDefaultPenWidth,
                      &C::SetAnnotationDefaultPenWidth)
            .Default(1)
            .Enum("AnnotationDefaultReference", &C::AnnotationDefaultReference,
                  &C::SetAnnotationDefaultReference, ReferenceTypeNames(), "TiPlotReferenceType")
            .Default(iprtDataView)
            .Enum("AnnotationDefaultReferencePositionX", &C::AnnotationDefaultReferencePositionX,
                  &C::SetAnnotationDefaultReferencePositionX, ReferenceIndividualNames(),
                  "TiPlotReferenceIndividual")
            .Default(ipriAuto)
            .Enum("AnnotationDefaultReferencePositionY", &C::AnnotationDefaultReferencePositionY,
                  &C::SetAnnotationDefaultReferencePositionY, ReferenceIndividualNames(),
                  "TiPlotReferenceIndividual")
            .Default(ipriAuto)
            .Enum("AnnotationDefaultReferenceSizeX", &C::AnnotationDefaultReferenceSizeX,
                  &C::SetAnnotationDefaultReferenceSizeX, ReferenceIndividualNames(),
                  "TiPlotReferenceIndividual")
            .Default(ipriAuto)
            .Enum("AnnotationDefaultReferenceSizeY", &C::AnnotationDefaultReferenceSizeY,
                  &C::SetAnnotationDefaultReferenceSizeY, ReferenceIndividualNames(),
                  "TiPlotReferenceIndividual")
            .Default(ipriAuto)
            .Property("ClipAnnotationsToAxes", &C::ClipAnnotationsToAxes, &C::SetClipAnnotationsToAxes)
            .Default(true)
            .Property("BackGroundGradientEnabled", &C::BackGroundGradientEnabled,
                      &C::SetBackGroundGradientEnabled)
            .Default(false)
            .Enum("BackGroundGradientDirection", &C::BackGroundGradientDirection,
                  &C::SetBackGroundGradientDirection, FillDirectionNames(), "TiFillDirection")
            .Default(ifdTopBottom)
            .Property("BackGroundGradientStartColor", &C::BackGroundGradientStartColor,
                      &C::SetBackGroundGradientStartColor)
            .TypeName("TColor")
            .Default(clBlue)
            .Property("BackGroundGradientStopColor", &C::BackGroundGradientStopColor,
                      &C::SetBackGroundGradientStopColor)
            .TypeName("TColor")
            .Default(clBlack)
            .Enum("DataFileColumnSeparator", &C::DataFileColumnSeparator, &C::SetDataFileColumnSeparator,
                  DataFileColumnSeparatorNames(), "TiPlotDataFileColumnSeparator")
            .Default(ipdfcsTab)
            .Enum("DataFileFormat", &C::DataFileFormat, &C::SetDataFileFormat, DataFileFormatNames(),
                  "TiPlotDataFileFormat")
            .Default(ipdffText)
            .Property("DefaultSaveImageDirectory", &C::DefaultSaveImageDirectory,
                      &C::SetDefaultSaveImageDirectory)
            .Property("DefaultPropertyDirectory", &C::DefaultPropertyDirectory,
                      &C::SetDefaultPropertyDirectory)
            .Property("DefaultDataDirectory", &C::DefaultDataDirectory, &C::SetDefaultDataDirectory)
            .Property("DefaultAnnotationDirectory", &C::DefaultAnnotationDirectory,
                      &C::SetDefaultAnnotationDirectory)
            .Enum("DefaultSaveImageFormat", &C::DefaultSaveImageFormat, &C::SetDefaultSaveImageFormat,
                  ImageFormatStyleNames(), "TiPlotImageFormatStyle")
            .Default(ipifBitmap)
            .Property("DifferentialPropertySave", &C::DifferentialPropertySave,
                      &C::SetDifferentialPropertySave)
            .Default(false)
            .Property("BackGroundColor", &C::BackGroundColor, &C::SetBackGroundColor)
            .TypeName("TColor")
            .Default(clBlack)
            .Enum("BorderStyle", &C::BorderStyle, &C::SetBorderStyle, BevelStyleNames(), "TiBevelStyle")
            .Default(ibsLowered);
        // Events are added after all properties, on the same builder.
        PublishEvents(b);
        // The result of Build initializes the static, so the builder itself does not outlive this
        // lambda.
        return b.Build();
    }();
    // The reference points at a function-local static, so it stays valid after the function
    // returns.
    return info;
}
