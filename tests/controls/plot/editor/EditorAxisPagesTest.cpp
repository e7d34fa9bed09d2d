// The "X-Axes" and "Y-Axes" pages: every row edited through its control as
// a user does and read back from the axis, the precision steps and their
// limits, the axis name lists, Copy Default, typed date-time formats, and
// the pictures.

#include "controls/plot/editor/EditorChoices.h"
#include "controls/plot/editor/EditorEdit.h"
#include "controls/plot/editor/EditorForm.h"
#include "controls/plot/editor/EditorListBox.h"
#include "controls/plot/editor/EditorObjectValues.h"
#include "controls/plot/editor/EditorPageBuilder.h"
#include "controls/plot/editor/EditorPages.h"
#include "controls/plot/editor/EditorPickers.h"
#include "controls/plot/editor/EditorUpDown.h"
#include "controls/plot/editor/EditorValues.h"
#include "controls/plot/master/MasterManager.h"
#include "controls/plot/plots/StripChartPlot.h"
#include "platform/forms/ComCtrls.h"
#include "platform/forms/VirtualKeys.h"
#include "tests/support/gui/GuiHarness.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using namespace korvan::plot::editor;
using korvan::plot::PropertyTextByPath;
namespace kind = korvan::plot::kind;

// Answers the colour and font dialogs as the test says.
class ScriptedDialogs : public korvan::testing::FakeDialogService {
public:
    // The colour answer ignores the starting colour and is the same on every call, so the colour
    // rows can expect the decimal text of this value after any click.
    std::optional<int> PickColor(int) override { return 0x00FF00; }
    // Every font dialog is confirmed with this choice; the row checks below read back only its
    // Name, "Courier".
    std::optional<korvan::forms::FontChoice> PickFont(const korvan::forms::FontChoice&) override {
        return korvan::forms::FontChoice{"Courier", 12, true};
    }
};

// The fixture is also the pages' host: each EditorPage gets *this, so the pages reach the plot
// through PageMaster and ask for reloads through LoadAllPages, which allLoads counts.
class EditorAxisPages : public korvan::testing::GuiTest, public IiEditorPageHost {
protected:
    // The dialog scope comes first so that any dialog opened later reaches ScriptedDialogs. One
    // extra X and Y axis leaves two of each kind, which the name-list test expects exactly.
    void SetUp() override {
        GuiTest::SetUp();
        dialogScope =
            std::make_unique<korvan::forms::ScopedDialogService>(std::make_unique<ScriptedDialogs>());
        plot = std::make_unique<TiPlot>(nullptr);
        plot->Master()->AddXAxis();
        plot->Master()->AddYAxis();
        form = std::make_unique<TiCustomEditorForm>(nullptr);
        form->SetClientWidth(576);
        form->SetClientHeight(272);
        // The page control is owned by the form and fills its client area, so both pages lay out
        // inside the 576 by 272 client size set above.
        auto* pages = new TPageControl(form.get());
        pages->SetParent(form.get());
        pages->SetAlign(alClient);
        xPage = Build(*pages, XAxisPage());
        yPage = Build(*pages, YAxisPage());
        // Fills every control from the first axes once, then zeroes the counter so each test
        // counts only the reloads its own edits cause.
        LoadAllPages();
        allLoads = 0;
    }
    // Pages go before the form because they hold references to the form and its sheets; the plot
    // goes after them, and the dialog scope last.
    void TearDown() override {
        xPage.reset();
        yPage.reset();
        form.reset();
        plot.reset();
        dialogScope.reset();
        GuiTest::TearDown();
    }
    TiPlotMasterManager* PageMaster() override { return plot->Master(); }
    // Runs when a page asks for a reload, which the tests expect once per user change; both pages
    // reload, not only the one that changed.
    void LoadAllPages() override {
        ++allLoads;
        xPage->Load();
        yPage->Load();
    }
    // Adds a sheet for one page description, builds the page on it, and fills the page's list with
    // one entry per object of that kind, each carrying the object and empty text.
    std::unique_ptr<EditorPage> Build(TPageControl& pages, KindPage description) {
        auto* sheet = new TTabSheet(form.get());
        sheet->SetPageControl(&pages);
        // The page sets its controls out in the sheet's area, which only the
        // front sheet has yet.
        pages.SetActivePage(sheet);
        auto page = std::make_unique<EditorPage>(*form, *sheet, std::move(description), *this);
        auto* manager = plot->Master()->KindManager(page->Description().kind);
        for (int i = 0; i < manager->Count(); ++i)
            page->List()->Items()->AddObject("", manager->Items(i));
        // Selecting the first line makes the page edit the axis at index 0, which is what Axis()
        // returns by default.
        page->List()->SetItemIndex(0);
        return page;
    }
    TiPlotObject* Axis(std::string_view kindName, int index = 0) { return plot->KindObject(kindName, index); }
    // Finds a control by its component name on the form. A miss only records a failure and returns
    // nullptr, so callers that use the result must check it themselves.
    template <class T> T* Control(std::string_view name) {
        auto* found = dynamic_cast<T*>(form->FindComponent(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Brings the control's sub-pages to the front, as the user's clicks on
    // their tabs do.
    void Reveal(TControl* control) {
        // Walks every enclosing parent and activates each tab sheet on the way, so a control
        // nested several sub-pages deep ends up visible; ProcessEvents lets the layout settle
        // before any input is sent.
        for (TWinControl* parent = control->Parent(); parent; parent = parent->Parent())
            if (auto* sheet = dynamic_cast<TTabSheet*>(parent); sheet && sheet->PageControl())
                sheet->PageControl()->SetActivePage(sheet);
        ProcessEvents();
    }
    // The user picks a neighbouring entry of a combo box from the keyboard.
    void ChooseNext(TiComponentEditorComboBox* combo, std::uint16_t key) {
        Reveal(combo);
        combo->SetFocus();
        input.Key(combo, key);
    }
    // The user opens the list (which may fill it) and takes the entry.
    void ChooseFromList(TiComponentEditorComboBox* combo, const std::string& entry) {
        Reveal(combo);
        combo->SetFocus();
        combo->SetDroppedDown(true);
        auto* native = qobject_cast<QComboBox*>(combo->Widget());
        ASSERT_NE(native, nullptr);
        const int index = combo->Items()->IndexOf(entry);
        ASSERT_GE(index, 0) << entry;
        native->view()->setCurrentIndex(native->model()->index(index, 0));
        // The open list has the keyboard: Return takes the entry.
        input.Key(combo, VK_RETURN);
        ProcessEvents();
    }
    // Clicks the middle of the up button once per step; at the up-down's maximum further clicks
    // leave the value where it is.
    void StepUp(TiUpDown* upDown, int times) {
        Reveal(upDown);
        const TRect up = upDown->UpButtonRect();
        for (int i = 0; i < times; ++i)
            input.Click(upDown, (up.Left + up.Right) / 2, (up.Top + up.Bottom) / 2);
    }

    std::unique_ptr<korvan::forms::ScopedDialogService> dialogScope;
    std::unique_ptr<TiPlot> plot;
    std::unique_ptr<TiCustomEditorForm> form;
    std::unique_ptr<EditorPage> xPage, yPage;
    int allLoads = 0;
};

// What a control shows, in the terms of the property's text.
std::string Shown(const PageRow& row, TControl* control) {
    // Both combo kinds named here are compared by their text, every other control by its
    // property-text value.
    if (row.kind == RowKind::NameComboBox || row.kind == RowKind::DateTimeFormatCombo)
        return static_cast<TiComponentEditorComboBox*>(control)->AsString();
    return korvan::plot::EditorValueText(control);
}

// For each row bound to a property: the control must show the axis's current text, the user's edit
// must write the expected text, and each edit must cause exactly one reload.
TEST_F(EditorAxisPages, EveryRowLoadsFromTheAxisAndTheUsersEditReachesIt) {
    ShowForm(form.get());
    for (const KindPage& description : {XAxisPage(), YAxisPage()}) {
        TiPlotObject* axis = Axis(description.kind);
        for (const PageRow& row : description.rows) {
            // Rows without a property have nothing to load or read back and are skipped.
            if (row.property.empty())
                continue;
            SCOPED_TRACE(std::string(row.name));
            auto* control = Control<TControl>(row.name);
            ASSERT_NE(control, nullptr);
            const std::string before = PropertyTextByPath(axis, row.property);
            // The font row's shown value is not compared; only its dialog result is checked below.
            if (row.kind != RowKind::FontPicker) {
                EXPECT_EQ(Shown(row, control), before);
            }
            const int loads = allLoads;
            std::string expected;
            switch (row.kind) {
            case RowKind::CheckBox:
                Reveal(control);
                input.Click(control, 5, 5);
                expected = before == "True" ? "False" : "True";
                break;
            case RowKind::RadioGroup:
                Reveal(control);
                static_cast<TWinControl*>(control)->SetFocus();
                // Down moves one item on from the loaded one, so expecting "1" needs every radio
                // row to load at index 0.
                input.Key(control, VK_DOWN);
                expected = "1";
                break;
            case RowKind::ComboBox:
            case RowKind::NameComboBox:
            case RowKind::DateTimeFormatCombo: {
                auto* combo = static_cast<TiComponentEditorComboBox*>(control);
                // Steps Down unless the current item is the last one, and Up otherwise, so the
                // choice always differs from what was loaded. For example, with 3 items at index 2
                // this sends Up and lands on index 1.
                ChooseNext(combo, combo->AsInteger() + 1 < combo->Items()->Count() ? VK_DOWN : VK_UP);
                // The expected text is read back from the combo after the choice, which puts it in
                // the same form as the property text.
                expected = Shown(row, combo);
                EXPECT_NE(expected, before);
                break;
            }
            case RowKind::UpDownEdit:
                // The up-down's name is the row name plus "UpDown". One click adds one to the
                // integer text, so "4" becomes "5".
                StepUp(Control<TiUpDown>(std::string(row.name) + "UpDown"), 1);
                expected = std::to_string(std::stoi(before) + 1);
                break;
            case RowKind::Edit:
            case RowKind::ConverterEdit:
                // Name and Title get words; every other edit row gets "2.5", so each such property
                // must accept that number.
                expected = row.property == "Name" ? "Axis A" : row.property == "Title" ? "Time (s)" : "2.5";
                static_cast<TiComponentEditorEdit*>(control)->SetStringWithEvent(expected);
                break;
            case RowKind::ColorPicker:
                Reveal(control);
                input.Click(static_cast<TiComponentEditorColorPicker*>(control)->Button());
                // std::to_string writes the scripted value in decimal, "65280", which is the text
                // the property should now hold.
                expected = std::to_string(0x00FF00);
                break;
            case RowKind::FontPicker:
                Reveal(control);
                input.Click(control);
                // Only the picked font's Name is checked; continue skips the reload check below.
                EXPECT_EQ(PropertyTextByPath(axis, std::string(row.property) + ".Name"), "Courier");
                continue;
            default:
                // Any row kind without a case here fails the test, so every new kind needs a user
                // edit in this switch.
                ADD_FAILURE() << "no user edit for this row";
                continue;
            }
            EXPECT_EQ(PropertyTextByPath(axis, row.property), expected);
            // Every change loads all pages again.
            EXPECT_EQ(allLoads, loads + 1);
        }
    }
}

// One precision row: which page it is on, the control's name, the axis property it edits, and the
// highest value its up-down steps to.
struct PrecisionLimit {
    bool yPage;
    const char* row;
    const char* property;
    int max;
};

// Puts each property one below its limit and clicks up three times: the first click reaches the
// limit and the other two stay there. A typed value then passes the limit.
TEST_F(EditorAxisPages, PrecisionStepsStopAtTheirLimitButTypedValuesReachTheAxisUnclamped) {
    const PrecisionLimit limits[] = {
        {false, "XAxisLabelPrecisionEdit", "LabelsPrecision", 1000},
        {true, "YAxisLabelPrecisionEdit", "LabelsPrecision", 20},
        {false, "XAxisLegendPrecisionEdit", "LegendPrecision", 1000},
        {true, "YAxisLegendPrecisionEdit", "LegendPrecision", 20},
        {false, "XAxisCursorPrecisionEdit", "CursorPrecision", 20},
        {true, "YAxisCursorPrecisionEdit", "CursorPrecision", 20},
    };
    ShowForm(form.get());
    for (const PrecisionLimit& limit : limits) {
        SCOPED_TRACE(limit.row);
        EditorPage& page = limit.yPage ? *yPage : *xPage;
        const std::string property = limit.property;
        TiPlotObject* axis = Axis(page.Description().kind);
        // The value is written to the axis and then loaded, so the control shows it; for a limit
        // of 20 it shows "19".
        korvan::plot::WritePropertyTextByPath(axis, property, std::to_string(limit.max - 1));
        page.Load();
        StepUp(Control<TiUpDown>(std::string(limit.row) + "UpDown"), 3);
        EXPECT_EQ(PropertyTextByPath(axis, property), std::to_string(limit.max));
        // Setting the text with its event acts as typing. "5000" lands on the axis as it stands,
        // so only the up-down's steps are bounded.
        Control<TiComponentEditorEdit>(limit.row)->SetStringWithEvent("5000");
        EXPECT_EQ(PropertyTextByPath(axis, property), "5000");
    }
}

TEST_F(EditorAxisPages, CartesianReferencesListTheOtherDirectionAndAlignmentTheOwn) {
    ShowForm(form.get());
    auto* xCartesian = Control<TiComponentEditorComboBox>("XAxisCartesianChildRefAxisNameComboBox");
    auto* yCartesian = Control<TiComponentEditorComboBox>("YAxisCartesianChildRefAxisNameComboBox");
    // The expected lists start with "<None>" and then name both axes of one kind in index order.
    const std::string xNames =
        "<None>\n" + Axis(kind::XAxis, 0)->Name() + "\n" + Axis(kind::XAxis, 1)->Name();
    const std::string yNames =
        "<None>\n" + Axis(kind::YAxis, 0)->Name() + "\n" + Axis(kind::YAxis, 1)->Name();
    // Joins the combo's items with newlines, so the whole list can be compared with the expected
    // text in one check.
    const auto lines = [](TiComponentEditorComboBox* combo) {
        std::string text;
        for (int i = 0; i < combo->Items()->Count(); ++i)
            text += (i ? "\n" : "") + combo->Items()->Get(i);
        return text;
    };
    EXPECT_EQ(lines(xCartesian), yNames);
    EXPECT_EQ(lines(yCartesian), xNames);
    EXPECT_EQ(lines(Control<TiComponentEditorComboBox>("XAxisAlignRefAxisNameComboBox")), xNames);
    EXPECT_EQ(lines(Control<TiComponentEditorComboBox>("YAxisAlignRefAxisNameComboBox")), yNames);

    // A Y axis made while the page is open is offered when the list drops
    // down, and choosing it writes its name.
    TiPlotObject* newY = Axis(kind::YAxis, plot->Master()->AddYAxis());
    ChooseFromList(xCartesian, newY->Name());
    EXPECT_EQ(PropertyTextByPath(Axis(kind::XAxis), "CartesianChildRefAxisName"), newY->Name());

    // The Y axis's list is filled when its page loads, not when it drops.
    TiPlotObject* newX = Axis(kind::XAxis, plot->Master()->AddXAxis());
    yPage->Load();
    const int loaded = yCartesian->Items()->Count();
    // This second new X axis comes after the load. The unchanged count after a drop and close
    // shows that dropping the Y list does not refill it.
    Axis(kind::XAxis, plot->Master()->AddXAxis());
    Reveal(yCartesian);
    yCartesian->SetDroppedDown(true);
    yCartesian->SetDroppedDown(false);
    ProcessEvents();
    EXPECT_EQ(yCartesian->Items()->Count(), loaded);
    ChooseFromList(yCartesian, newX->Name());
    EXPECT_EQ(PropertyTextByPath(Axis(kind::YAxis), "CartesianChildRefAxisName"), newX->Name());
}

TEST_F(EditorAxisPages, CopyDefaultGivesTheCursorAndLegendTheDefaultLabelFormat) {
    ShowForm(form.get());
    // Each pair maps a default label property to the name that follows "Cursor" or "Legend"; for
    // example, LabelsPrecision is copied to CursorPrecision.
    const char* copied[][2] = {
        {"LabelsFormatStyle", "FormatStyle"},       {"DateTimeFormat", "DateTimeFormat"},
        {"LabelsPrecisionStyle", "PrecisionStyle"}, {"LabelsPrecision", "Precision"},
        {"LabelsMinLength", "MinLength"},           {"LabelsMinLengthAutoAdjust", "MinLengthAutoAdjust"},
    };
    for (const char* prefix : {"XAxis", "YAxis"})
        for (const char* section : {"Cursor", "Legend"}) {
            SCOPED_TRACE(std::string(prefix) + section);
            TiPlotObject* axis = Axis(std::string_view(prefix) == "XAxis" ? kind::XAxis : kind::YAxis);
            // These values go into the default label properties before each click, and the check
            // then compares every section property with whatever the label property holds.
            const char* defaults[][2] = {
                {"LabelsFormatStyle", "3"},    {"DateTimeFormat", "yyyy-mm-dd"},
                {"LabelsPrecisionStyle", "1"}, {"LabelsPrecision", "17"},
                {"LabelsMinLength", "4.5"},    {"LabelsMinLengthAutoAdjust", "True"},
            };
            for (const auto& value : defaults)
                korvan::plot::WritePropertyTextByPath(axis, value[0], value[1]);
            // The reload makes the pages show the values just written before the button is
            // clicked.
            LoadAllPages();
            auto* button = Control<TButton>(std::string(prefix) + section + "CopyDefaultButton");
            Reveal(button);
            const int loads = allLoads;
            input.Click(button);
            for (const auto& pair : copied)
                EXPECT_EQ(PropertyTextByPath(axis, std::string(section) + pair[1]),
                          PropertyTextByPath(axis, pair[0]))
                    << pair[1];
            EXPECT_EQ(allLoads, loads + 1);
        }
}

TEST_F(EditorAxisPages, ATypedDateTimeFormatReachesTheAxisAtEveryCharacter) {
    ShowForm(form.get());
    auto* combo = Control<TiComponentEditorComboBox>("XAxisCursorDateTimeFormatComboBox");
    Reveal(combo);
    combo->SetFocus();
    const int loads = allLoads;
    // Ctrl+A selects the whole text, so the typed "h" replaces it.
    input.Key(combo, 'A', ssCtrl);
    input.Type(combo, "h");
    auto* native = qobject_cast<QComboBox*>(combo->Widget());
    EXPECT_EQ(native->lineEdit()->text().toStdString(), "h");
    EXPECT_EQ(PropertyTextByPath(Axis(kind::XAxis), "CursorDateTimeFormat"), "h");
    input.Type(combo, "h-mm");
    EXPECT_EQ(PropertyTextByPath(Axis(kind::XAxis), "CursorDateTimeFormat"), "hh-mm");
    EXPECT_EQ(combo->AsString(), "hh-mm");
    EXPECT_EQ(native->lineEdit()->text().toStdString(), "hh-mm");
    // One reload for "h" and four for "h-mm" make five, and the field still reads "hh-mm", so the
    // reloads made while typing do not reset the text being typed.
    EXPECT_EQ(allLoads, loads + 5);
    // Typing inside the text goes on where the user types.
    input.Key(combo, VK_HOME);
    input.Type(combo, "yy");
    EXPECT_EQ(PropertyTextByPath(Axis(kind::XAxis), "CursorDateTimeFormat"), "yyhh-mm");
}

TEST_F(EditorAxisPages, TheListShowsEachAxisInTheColourOfItsLabels) {
    // The second Y axis is used, so the list must look up its entry by index rather than by
    // selection. The form is never shown, because OnGetData is called directly.
    TiPlotObject* axis = Axis(kind::YAxis, 1);
    korvan::plot::FontByPath(axis, "LabelsFont")->SetColor(clAqua);
    bool box = false;
    TColor color = clBlack;
    std::string text;
    yPage->List()->OnGetData(1, box, color, text);
    EXPECT_TRUE(box);
    EXPECT_EQ(color, clAqua);
    EXPECT_EQ(text, axis->Name());
}

TEST_F(EditorAxisPages, Pictures) {
    ShowForm(form.get());
    const std::pair<const char*, const char*> shots[] = {
        {"XAxisNameEdit", "plot_editor_x_axes_general"},
        {"XAxisTitleTextEdit", "plot_editor_x_axes_title"},
        {"XAxisLabelPrecisionEdit", "plot_editor_x_axes_labels_default"},
        {"XAxisCursorCopyDefaultButton", "plot_editor_x_axes_labels_cursor"},
        {"XAxisTrackingStyleComboBox", "plot_editor_x_axes_tracking"},
        {"XAxisMajorLengthEdit", "plot_editor_x_axes_scale"},
        {"XAxisCartesianStyleComboBox", "plot_editor_x_axes_cartesian"},
        {"YAxisLegendCopyDefaultButton", "plot_editor_y_axes_labels_legend"},
        {"YAxisNameEdit", "plot_editor_y_axes_general"},
    };
    // Each control's sheets are brought to the front before the whole form is grabbed and saved
    // under the paired file name.
    for (const auto& [control, file] : shots) {
        Reveal(Control<TControl>(control));
        korvan::testing::SavePng(korvan::testing::Grab(form.get()), file);
    }
}

} // namespace
