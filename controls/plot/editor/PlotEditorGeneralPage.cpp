/*
 * Builds the plot editor's "Control" page from one table of row descriptions, each naming a
 * control, its caption, the plot property it edits and the place path it sits under. The
 * constructor makes each control and lays it out through EditorPageLayout. It gathers the eight
 * margin edits into two four-armed crosses and binds each property row to either the general or
 * the title change callback. Fill then reads every row from the plot, CopyInto writes rows back in
 * kCopyOrder, and LoadTitle and WriteTitle move the title controls to and from a label. Controls
 * are looked up by name on the form on every access.
 */
#include "controls/plot/editor/PlotEditorGeneralPage.h"

#include "controls/plot/component/PlotComponent.h"
#include "controls/plot/editor/EditorChoices.h"
#include "controls/plot/editor/EditorEdit.h"
#include "controls/plot/editor/EditorPageLayout.h"
#include "controls/plot/editor/EditorPickers.h"
#include "controls/plot/editor/EditorRowControls.h"
#include "controls/plot/editor/EditorValues.h"
#include "controls/plot/objects/PlotLabel.h"
#include "platform/forms/ComCtrls.h"
#include "platform/forms/Form.h"

#include <array>

namespace korvan::plot::editor {

namespace {

// File dialog filters, written as alternating description and pattern fields separated by '|'.
constexpr std::string_view kPropertiesFilter = "Config (*.cfg)|*.cfg|All Files (*.*)|*.*";
constexpr std::string_view kDataOpenFilter = "Data (*.dat)|*.dat|Log (*.log)|*.log|All Files (*.*)|*.*";
constexpr std::string_view kDataSaveFilter = "Data (*.dat)|*.dat|All Files (*.*)|*.*";
constexpr std::string_view kLogFilter = "Log (*.log)|*.log|All Files (*.*)|*.*";
constexpr std::string_view kAnnotationFilter = "Annotations (*.ano)|*.ano|All Files (*.*)|*.*";

// The four margin edits of each cross: left, top, right, bottom.
constexpr std::array<std::string_view, 4> kOuterMargin{"OuterMarginLeftEdit", "OuterMarginTopEdit",
                                                       "OuterMarginRightEdit", "OuterMarginBottomEdit"};
// Index i of both arrays names the same arm. The rows list bottom before right, so arms are
// matched by name, not by row order.
constexpr std::array<std::string_view, 4> kPrintMargin{"PrintMarginLeftEdit", "PrintMarginTopEdit",
                                                       "PrintMarginRightEdit", "PrintMarginBottomEdit"};

// Written by the title handler rather than the general one.
constexpr std::array<std::string_view, 4> kTitleControls{"TitleTextEdit", "TitleVisibleCheckBox",
                                                         "TitleFontPicker", "TitleMarginEdit"};

// The order the plot receives the page in.
constexpr std::array<std::string_view, 43> kCopyOrder{
    "AutoFrameRateCheckBox",
    "UpdateFrameRateEdit",
    "ClipAnnotationsToAxesCheckBox",
    "BorderStyleRadioGroup",
    "CopyToClipBoardFormatComboBox",
    "FileColumnSeparatorComboBox",
    "BackGroundColorPicker",
    "BackGroundGradientDirectionComboBox",
    "BackGroundGradientEnabledCheckBox",
    "BackGroundGradientStartColorPicker",
    "BackGroundGradientStopColorPicker",
    "OuterMarginLeftEdit",
    "OuterMarginTopEdit",
    "OuterMarginRightEdit",
    "OuterMarginBottomEdit",
    "TitleVisibleCheckBox",
    "TitleMarginEdit",
    "TitleTextEdit",
    "TitleFontPicker",
    "ControlLogFileNameEdit",
    "ControlLogBufferSizeEdit",
    "HintsShowCheckBox",
    "HintsPauseEdit",
    "HintsHidePauseEdit",
    "HintsFontPicker",
    "AnnotationDefaultPenColorPicker",
    "AnnotationDefaultPenStyleComboBox",
    "AnnotationDefaultPenWidthEdit",
    "AnnotationDefaultBrushColorPicker",
    "AnnotationDefaultBrushStyleComboBox",
    "AnnotationDefaultReferenceComboBox",
    "AnnotationDefaultReferencePositionXComboBox",
    "AnnotationDefaultReferencePositionYComboBox",
    "AnnotationDefaultReferenceSizeXComboBox",
    "AnnotationDefaultReferenceSizeYComboBox",
    "AnnotationDefaultFontPicker",
    "PrintShowDialogCheckBox",
    "PrintOrientationRadioGroup",
    "PrintMarginLeftEdit",
    "PrintMarginTopEdit",
    "PrintMarginRightEdit",
    "PrintMarginBottomEdit",
    "PrintDocumentNameEdit",
};

// Describes the page: tab sheet name and caption, the seven places and every row. Rows with no
// plot property, which are the file pickers and the log buttons, get no change handler and are not
// in kCopyOrder.
KindPage Description() {
    KindPage page;
    page.caption = "Control";
    page.tabSheet = "GeneralTabSheet";
    page.pageControl = "ControlPageControl";
    // Seven sub-pages; each row's place path starts with one of these names.
    page.places = {{"General"}, {"Title"},    {"Background"},         {"Print"},
                   {"Hints"},   {"File I/O"}, {"Annotation Defaults"}};
    page.rows = {
        UpDown("OuterMarginLeftEdit", "", "OuterMarginLeft", "General/Outer Margin", 0, 0),
        UpDown("OuterMarginTopEdit", "", "OuterMarginTop", "General/Outer Margin", 0, 0),
        UpDown("OuterMarginBottomEdit", "", "OuterMarginBottom", "General/Outer Margin", 0, 0),
        UpDown("OuterMarginRightEdit", "", "OuterMarginRight", "General/Outer Margin", 0, 0),
        Radio("BorderStyleRadioGroup", "Border Style", "BorderStyle", "General", BorderStyleItems),
        UpDown("UpdateFrameRateEdit", "Update Frame Rate", "UpdateFrameRate", "General", 0, 100),
        Check("AutoFrameRateCheckBox", "Auto Frame Rate", "AutoFrameRate", "General"),
        Combo("CopyToClipBoardFormatComboBox", "Copy To ClipBoard Format", "CopyToClipBoardFormat", "General",
              ClipboardFormatItems),
        Check("ClipAnnotationsToAxesCheckBox", "Clip Annotations To Axes", "ClipAnnotationsToAxes",
              "General"),
        Combo("FileColumnSeparatorComboBox", "File Column Separator", "DataFileColumnSeparator", "General",
              ColumnSeparatorItems),

        Edit("TitleTextEdit", "Text", "TitleText", "Title"),
        Check("TitleVisibleCheckBox", "Visible", "TitleVisible", "Title"),
        FontPick("TitleFontPicker", "TitleFont", "Title"),
        Edit("TitleMarginEdit", "Margin", "TitleMargin", "Title"),

        ColorPick("BackGroundColorPicker", "Color", "BackGroundColor", "Background"),
        Check("BackGroundGradientEnabledCheckBox", "Enabled", "BackGroundGradientEnabled",
              "Background/Gradient"),
        ColorPick("BackGroundGradientStartColorPicker", "Start Color", "BackGroundGradientStartColor",
                  "Background/Gradient"),
        ColorPick("BackGroundGradientStopColorPicker", "Stop Color", "BackGroundGradientStopColor",
                  "Background/Gradient"),
        Combo("BackGroundGradientDirectionComboBox", "Direction", "BackGroundGradientDirection",
              "Background/Gradient", GradientDirectionItems),

        Edit("PrintMarginLeftEdit", "", "PrintMarginLeft", "Print/Margin"),
        Edit("PrintMarginTopEdit", "", "PrintMarginTop", "Print/Margin"),
        Edit("PrintMarginBottomEdit", "", "PrintMarginBottom", "Print/Margin"),
        Edit("PrintMarginRightEdit", "", "PrintMarginRight", "Print/Margin"),
        Radio("PrintOrientationRadioGroup", "Orientation", "PrintOrientation", "Print", OrientationItems),
        Check("PrintShowDialogCheckBox", "Show Dialog", "PrintShowDialog", "Print"),
        Edit("PrintDocumentNameEdit", "Document Name", "PrintDocumentName", "Print"),

        Check("HintsShowCheckBox", "Show", "HintsShow", "Hints"),
        UpDown("HintsPauseEdit", "Pause", "HintsPause", "Hints", 0, 0),
        UpDown("HintsHidePauseEdit", "Hide Pause", "HintsHidePause", "Hints", 0, 0),
        FontPick("HintsFontPicker", "HintsFont", "Hints"),

        OpenFile("ControlPropertiesOpenPicker", "Open", "File I/O/Properties", kPropertiesFilter, "cfg"),
        SaveFile("ControlPropertiesSavePicker", "Save", "File I/O/Properties", kPropertiesFilter, "cfg"),
        OpenFile("ControlDataOpenPicker", "Open", "File I/O/Data", kDataOpenFilter, "dat"),
        SaveFile("ControlDataSavePicker", "Save", "File I/O/Data", kDataSaveFilter, "dat"),
        Edit("ControlLogFileNameEdit", "File Name", "LogFileName", "File I/O/Log"),
        SaveFile("ControlLogFileNamePicker", "Browse", "File I/O/Log", kLogFilter, "log"),
        UpDown("ControlLogBufferSizeEdit", "Buffer Size", "LogBufferSize", "File I/O/Log", 0, 0),
        Button("ControlLogActivateButton", "Activate", "File I/O/Log"),
        Button("ControlLogDeactivateButton", "Deactivate", "File I/O/Log"),
        OpenFile("ControlAnnotationOpenPicker", "Open", "File I/O/Annotations", kAnnotationFilter, "ano"),
        SaveFile("ControlAnnotationSavePicker", "Save", "File I/O/Annotations", kAnnotationFilter, "ano"),

        FontPick("AnnotationDefaultFontPicker", "AnnotationDefaultFont", "Annotation Defaults"),
        Combo("AnnotationDefaultReferenceComboBox", "Reference", "AnnotationDefaultReference",
              "Annotation Defaults", ReferenceItems),
        Combo("AnnotationDefaultReferencePositionXComboBox", "Reference Position-X",
              "AnnotationDefaultReferencePositionX", "Annotation Defaults", ReferencePartItems),
        Combo("AnnotationDefaultReferencePositionYComboBox", "Reference Position-Y",
              "AnnotationDefaultReferencePositionY", "Annotation Defaults", ReferencePartItems),
        Combo("AnnotationDefaultReferenceSizeXComboBox", "Reference Size-X",
              "AnnotationDefaultReferenceSizeX", "Annotation Defaults", ReferencePartItems),
        Combo("AnnotationDefaultReferenceSizeYComboBox", "Reference Size-Y",
              "AnnotationDefaultReferenceSizeY", "Annotation Defaults", ReferencePartItems),
        ColorPick("AnnotationDefaultBrushColorPicker", "Color", "AnnotationDefaultBrushColor",
                  "Annotation Defaults/Brush"),
        Combo("AnnotationDefaultBrushStyleComboBox", "Style", "AnnotationDefaultBrushStlye",
              "Annotation Defaults/Brush", BrushStyleItems),
        ColorPick("AnnotationDefaultPenColorPicker", "Color", "AnnotationDefaultPenColor",
                  "Annotation Defaults/Pen"),
        Combo("AnnotationDefaultPenStyleComboBox", "Style", "AnnotationDefaultPenStlye",
              "Annotation Defaults/Pen", PenStyleItems),
        UpDown("AnnotationDefaultPenWidthEdit", "Width", "AnnotationDefaultPenWidth",
               "Annotation Defaults/Pen", 0, 100),
    };
    return page;
}

// Linear membership test over any fixed-size name array.
template <size_t N> bool Holds(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::string_view n : names)
        if (n == name)
            return true;
    return false;
}

} // namespace

// Order matters: places become containers first, then rows are made and laid out. The two crosses
// are added once all eight arms exist, and Arrange runs last.
GeneralPage::GeneralPage(TCustomForm& form, TTabSheet& sheet, std::function<void()> changed,
                         std::function<void()> titleChanged)
    : form_(form), description_(Description()),
      layout_(std::make_unique<EditorPageLayout>(form, sheet, description_)) {
    sheet.SetName(std::string(description_.tabSheet));
    sheet.SetText(std::string(description_.caption));
    // Containers are created in the order of places, before any row refers to them.
    for (const PlaceSpec& place : description_.places)
        layout_->Container(place.path);
    // Value-initialised, so an arm that no row fills stays empty.
    std::array<EditorPageLayout::CrossArm, 4> outer{}, print{};
    for (const PageRow& row : description_.rows) {
        // Gives the control plus its caption and partner, which go either to the layout or into a
        // cross arm.
        const RowControl made = MakeRowControl(form, row);
        // Matches the row against each arm name; "OuterMarginTopEdit" sets outer[1] and
        // "PrintMarginBottomEdit" sets print[3].
        for (size_t i = 0; i < 4; ++i) {
            if (row.name == kOuterMargin[i])
                outer[i] = {made.control, made.partner};
            if (row.name == kPrintMargin[i])
                print[i] = {made.control, made.partner};
        }
        // Margin arms are kept out of the row layout because AddCross places them later.
        if (!Holds(kOuterMargin, row.name) && !Holds(kPrintMargin, row.name))
            layout_->Add(row.place, made.control, made.caption, made.partner);
        else
            layout_->Container(row.place); // the cross stands where its first arm is listed
        if (row.property.empty())
            continue;
        // Title rows run titleChanged and all others run changed. The lambda keeps its own copy of
        // the chosen std::function and skips an empty one.
        const std::function<void()>& handler = Holds(kTitleControls, row.name) ? titleChanged : changed;
        BindUserEdit(made.control, [handler](TObject*) {
            if (handler)
                handler();
        });
    }
    // Added after the loop, when all four arms of each cross have been collected.
    layout_->AddCross("General/Outer Margin", outer[0], outer[1], outer[2], outer[3]);
    layout_->AddCross("Print/Margin", print[0], print[1], print[2], print[3]);
    // Only the properties open picker demands an existing file; a missing or differently typed
    // control is skipped.
    if (auto* open = dynamic_cast<TiComponentEditorOpenPicker*>(Control("ControlPropertiesOpenPicker")))
        open->SetFileMustExist(true);
    // Positions everything only after all rows and both crosses are in the layout.
    layout_->Arrange();
}

GeneralPage::~GeneralPage() = default;

// Finds the component by name on the form at each call; null when it is absent or not a TControl.
TControl* GeneralPage::Control(std::string_view name) const {
    return dynamic_cast<TControl*>(form_.FindComponent(name));
}

// Loads every row, including the title rows and those without a property. It then points each open
// and save picker at the plot's default folder for its file type, so the two pickers of a file
// type share one folder.
void GeneralPage::Fill(TiPlotComponent& plot) {
    for (const PageRow& row : description_.rows)
        LoadRowValue(row, Control(row.name), &plot);
    const std::pair<std::string_view, const std::string*> folders[] = {
        {"ControlPropertiesSavePicker", &plot.DefaultPropertyDirectory()},
        {"ControlPropertiesOpenPicker", &plot.DefaultPropertyDirectory()},
        {"ControlDataSavePicker", &plot.DefaultDataDirectory()},
        {"ControlDataOpenPicker", &plot.DefaultDataDirectory()},
        {"ControlAnnotationSavePicker", &plot.DefaultAnnotationDirectory()},
        {"ControlAnnotationOpenPicker", &plot.DefaultAnnotationDirectory()},
    };
    // Controls that are not found as file pickers are skipped.
    for (const auto& [name, folder] : folders)
        if (auto* picker = dynamic_cast<TiComponentEditorFilePicker*>(Control(name)))
            picker->SetDefaultDir(*folder);
}

// Writes in kCopyOrder, not in row order, searching the rows for each name. A name that no row has
// writes nothing, and rows missing from kCopyOrder, such as the file pickers, are never written.
void GeneralPage::CopyInto(TiPlotComponent& plot) {
    for (std::string_view name : kCopyOrder) {
        if (name == "ControlLogFileNameEdit" && plot.LoggingActive())
            continue;
        for (const PageRow& row : description_.rows)
            if (row.name == name)
                WriteRowValue(row, Control(name), &plot);
    }
}

// Activate is enabled only while the plot is not logging and Deactivate only while it is; the log
// file picker follows Activate.
void GeneralPage::FollowLogging(bool loggingActive) {
    if (auto* activate = dynamic_cast<TiComponentEditorButton*>(Control("ControlLogActivateButton")))
        activate->SetEnabled(!loggingActive);
    if (auto* deactivate = dynamic_cast<TiComponentEditorButton*>(Control("ControlLogDeactivateButton")))
        deactivate->SetEnabled(loggingActive);
    // The name stays readable while it cannot change.
    if (auto* edit = dynamic_cast<TiComponentEditorEdit*>(Control("ControlLogFileNameEdit"))) {
        if (loggingActive)
            edit->DisableNoClear();
        else
            edit->Enable();
    }
    if (TControl* picker = Control("ControlLogFileNamePicker"))
        picker->SetEnabled(!loggingActive);
}

// Copies the edit's text into the picker as its file name; nothing happens if either control is
// missing or of another type.
void GeneralPage::FollowLogFileName() {
    auto* edit = dynamic_cast<TiComponentEditorEdit*>(Control("ControlLogFileNameEdit"));
    auto* picker = dynamic_cast<TiComponentEditorFilePicker*>(Control("ControlLogFileNamePicker"));
    if (edit && picker)
        picker->SetFileName(edit->AsString());
}

// The margin control maps to the label's bottom margin; each control is set only if it is found
// with the expected type.
void GeneralPage::LoadTitle(TiPlotLabel& title) {
    if (auto* visible = dynamic_cast<TiComponentEditorCheckBox*>(Control("TitleVisibleCheckBox")))
        visible->SetAsBoolean(title.Visible());
    if (auto* text = dynamic_cast<TiComponentEditorEdit*>(Control("TitleTextEdit")))
        text->SetAsString(title.Caption());
    if (auto* margin = dynamic_cast<TiComponentEditorEdit*>(Control("TitleMarginEdit")))
        margin->SetAsFloat(title.MarginBottom());
    if (auto* font = dynamic_cast<TiComponentEditorFontPicker*>(Control("TitleFontPicker")))
        font->SetPickedFont(title.Font());
}

// The picked font is assigned into the label's own font object; controls that are not found leave
// their field unchanged.
void GeneralPage::WriteTitle(TiPlotLabel& title) {
    if (auto* visible = dynamic_cast<TiComponentEditorCheckBox*>(Control("TitleVisibleCheckBox")))
        title.SetVisible(visible->AsBoolean());
    if (auto* text = dynamic_cast<TiComponentEditorEdit*>(Control("TitleTextEdit")))
        title.SetCaption(text->AsString());
    if (auto* margin = dynamic_cast<TiComponentEditorEdit*>(Control("TitleMarginEdit")))
        title.SetMarginBottom(margin->AsFloat());
    if (auto* font = dynamic_cast<TiComponentEditorFontPicker*>(Control("TitleFontPicker")))
        title.Font()->Assign(*font->PickedFont());
}

} // namespace korvan::plot::editor
