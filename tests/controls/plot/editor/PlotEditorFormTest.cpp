// The plot editor form on a live plot: object pages following the lists,
// adding, removing and renaming, the layout page's menu, the master's
// upkeep of the open form, showing modally or on top, and the general
// page's way into the plot and back.

#include "controls/plot/editor/PlotEditorForm.h"
#include "controls/plot/axes/XYAxes.h"
#include "controls/plot/core/ObjectManager.h"
#include "controls/plot/editor/EditorChoices.h"
#include "controls/plot/editor/EditorEdit.h"
#include "controls/plot/editor/EditorFrames.h"
#include "controls/plot/editor/EditorListBox.h"
#include "controls/plot/editor/EditorObjectValues.h"
#include "controls/plot/editor/EditorPickers.h"
#include "controls/plot/editor/EditorValueConverterPicker.h"
#include "controls/plot/editor/EditorValues.h"
#include "controls/plot/editor/LayoutViewer.h"
#include "controls/plot/editor/PlotEditorGeneralPage.h"
#include "controls/plot/master/MasterManager.h"
#include "controls/plot/master/PlotKinds.h"
#include "controls/plot/plots/StripChartPlot.h"
#include "platform/forms/ComCtrls.h"
#include "platform/forms/GuiThread.h"
#include "platform/forms/Menus.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/gfx/Bitmap.h"
#include "platform/text/Exception.h"
#include "tests/controls/plot/PlotTestSupport.h"
#include "tests/support/gui/GuiHarness.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

namespace kind = korvan::plot::kind;
using korvan::plot::editor::EditorPage;

// Exercises the plot editor form on a live 400 x 300 plot, always reaching the form through the
// plot's master manager: Open creates it there and binds it to the plot, and Form re-reads the
// master on each call, so a form that is closed or freed shows up as nullptr. Controls are looked
// up by component name and driven by typed input, by their handlers called directly, or by text
// loaded with LoadEditorValue; results are read back from the plot and from the pages' lists. The
// layout page's viewer is painted before its objects' rects are used. Modal runs are steered by
// work posted into the GUI loop.
TPoint Centre(const TRect& r) {
    return Point((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
}

class PlotEditorFormTest : public korvan::testing::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        plot = std::make_unique<TiPlot>(nullptr);
        plot->SetBounds(0, 0, 400, 300);
    }
    void TearDown() override {
        plot.reset();
        GuiTest::TearDown();
    }
    TiPlotMasterManager& Master() { return *plot->Master(); }
    // dynamic_cast gives nullptr both when the master holds no form and when it holds another kind
    // of form.
    TiPlotEditorForm* Form() { return dynamic_cast<TiPlotEditorForm*>(Master().EditorForm()); }
    TiPlotEditorForm& Open() {
        Master().CreateEditorForm();
        // The form is created first and only then bound to the plot whose objects its pages list.
        Form()->SetPlotComponent(plot.get());
        return *Form();
    }
    template <class T> T* Find(std::string_view name) {
        // nullptr when no component has that name or it is not a T, which is why tests check with
        // ASSERT_NE before use.
        return dynamic_cast<T*>(Form()->FindComponent(name));
    }
    // The text the list shows on a line.
    std::string ListText(std::string_view kindName, int index) {
        bool box = false;
        TColor color = clBlack;
        std::string text;
        // Calls the list's own data callback with throwaway box and colour outputs and keeps only
        // the text.
        Form()->Page(kindName)->List()->OnGetData(index, box, color, text);
        return text;
    }
    // Lays the layout page's diagram out and presses on the object there.
    void PressOn(TiPlotLayoutObject* object) {
        TiPlotLayoutViewer* viewer = Form()->LayoutViewer();
        // Painting is what lays the viewer out, so it comes before LayoutRect is read.
        TBitmap bitmap(viewer->Width(), viewer->Height());
        viewer->PaintImageTo(bitmap.Canvas());
        const TPoint p = Centre(object->LayoutRect());
        // The form's mouse-down handler takes the object under the point as its right-click
        // object, which the popup and its commands then act on.
        Form()->LayoutViewerMouseDown(p.X, p.Y);
    }
    std::unique_ptr<TiPlot> plot;
};

TEST_F(PlotEditorFormTest, EnterOnANewChannelNameRenamesItAndTheListShowsIt) {
    TiPlotEditorForm& form = Open();
    ShowForm(&form);
    // The channel page is made active so its name edit can take focus.
    form.PageControl()->SetActivePage(&form.Page(kind::Channel)->Sheet());
    auto* name = Find<TiComponentEditorEdit>("ChannelNameEdit");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->AsString(), plot->Channel(0)->Name());
    name->SetFocus();
    name->SelectAll();
    input.Type(name, "Pressure");
    // Enter commits the typed name to the channel, and the list then shows the new name.
    input.Key(name, VK_RETURN);
    EXPECT_EQ(plot->Channel(0)->Name(), "Pressure");
    EXPECT_EQ(ListText(kind::Channel, 0), "Pressure");
}

TEST_F(PlotEditorFormTest, AnEmptyListDisablesThePrefixedControlsButNotAdd) {
    Open();
    plot->RemoveAllChannels();
    EXPECT_EQ(Form()->Page(kind::Channel)->List()->Items()->Count(), 0);
    // Controls named with the Channel prefix are disabled and the name edit is emptied, while the
    // add button, named with a leading i, stays enabled.
    for (const char* name : {"ChannelNameEdit", "ChannelListBox", "ChannelRemoveButton"})
        EXPECT_FALSE(Find<TControl>(name)->Enabled()) << name;
    EXPECT_EQ(Find<TiComponentEditorEdit>("ChannelNameEdit")->AsString(), "");
    EXPECT_TRUE(Find<TControl>("iChannelAddButton")->Enabled());
    // Add brings the page back with the new channel selected.
    Form()->AddClick(kind::Channel);
    EXPECT_EQ(plot->ChannelCount(), 1);
    EXPECT_EQ(Form()->Page(kind::Channel)->List()->ItemIndex(), 0);
    EXPECT_TRUE(Find<TControl>("ChannelNameEdit")->Enabled());
}

TEST_F(PlotEditorFormTest, RemovingTheSelectedLastOfThreeSelectsTheSecond) {
    // The plot starts with one channel, so two adds make three at indices 0 to 2.
    plot->AddChannel();
    plot->AddChannel();
    Open();
    EditorPage& page = *Form()->Page(kind::Channel);
    page.List()->SetItemIndex(2);
    // Load shows the selected third channel on the page before it is removed.
    page.Load();
    TiPlotObject* second = plot->Channel(1);
    Form()->RemoveClick(kind::Channel);
    EXPECT_EQ(plot->ChannelCount(), 2);
    EXPECT_EQ(page.List()->Items()->Count(), 2);
    // Removing the last of three leaves indices 0 and 1, and the selection falls back to index 1,
    // the old second.
    EXPECT_EQ(page.Selected(), second);
    EXPECT_EQ(Find<TiComponentEditorEdit>("ChannelNameEdit")->AsString(), second->Name());
}

TEST_F(PlotEditorFormTest, LayoutEditOnAYAxisOpensItsPageWithItSelected) {
    // The plot starts with one y axis, so the added one is YAxis(1).
    plot->AddYAxis();
    Open();
    ShowForm(Form());
    // Page index 1 is made active before its layout diagram is painted and pressed.
    Form()->PageControl()->SetActivePageIndex(1);
    TiPlotLayoutObject* axis = plot->YAxis(1);
    PressOn(axis);
    // The popup handler enables its items from the right-click object the press set.
    Form()->LayoutPopupMenuPopup();
    EXPECT_TRUE(Form()->LayoutMenuItem("EditMenuItem")->Enabled());
    Form()->EditClick();
    // Edit switches to the object's own page, captioned Y-Axes, with it selected and loaded.
    EXPECT_EQ(Form()->PageControl()->ActivePage()->Text(), "Y-Axes");
    EXPECT_EQ(Form()->Page(kind::YAxis)->Selected(), axis);
    EXPECT_EQ(Find<TiComponentEditorEdit>("YAxisNameEdit")->AsString(), axis->Name());
}

TEST_F(PlotEditorFormTest, AfterAPopupDeleteThePopupOffersOnlyReverseAndAdd) {
    plot->AddXAxis();
    Open();
    ShowForm(Form());
    Form()->PageControl()->SetActivePageIndex(1);
    PressOn(plot->XAxis(1));
    Form()->LayoutPopupMenuPopup();
    EXPECT_TRUE(Form()->LayoutMenuItem("DeleteMenuItem")->Enabled());
    // Deleting frees the second x axis, leaving one, and the x axis list follows.
    Form()->DeleteClick();
    EXPECT_EQ(plot->XAxisCount(), 1);
    EXPECT_EQ(Form()->Page(kind::XAxis)->List()->Items()->Count(), 1);
    Form()->LayoutPopupMenuPopup();
    // With the right-click object gone, items that act on an object are disabled while those
    // needing none stay enabled.
    for (const char* name : {"DeleteMenuItem", "VisibleMenuItem", "EditMenuItem"})
        EXPECT_FALSE(Form()->LayoutMenuItem(name)->Enabled()) << name;
    for (const char* name :
         {"XYAxesReverseMenuItem", "AddXAxisMenuItem", "AddYAxisMenuItem", "AddLabelMenuItem"})
        EXPECT_TRUE(Form()->LayoutMenuItem(name)->Enabled()) << name;
}

TEST_F(PlotEditorFormTest, ARightClickedObjectRemovedByItsRemoveButtonIsNeverUsed) {
    plot->AddYAxis();
    Open();
    ShowForm(Form());
    Form()->PageControl()->SetActivePageIndex(1);
    PressOn(plot->YAxis(1));
    EXPECT_EQ(Form()->RightClickObject(), plot->YAxis(1));
    EditorPage& page = *Form()->Page(kind::YAxis);
    // The same axis is selected on its own page and removed from there rather than from the popup.
    page.List()->SetItemIndex(1);
    Form()->RemoveClick(kind::YAxis);
    ASSERT_EQ(plot->YAxisCount(), 1);
    // The form drops its right-click object once that object is removed.
    EXPECT_EQ(Form()->RightClickObject(), nullptr);
    Form()->LayoutPopupMenuPopup();
    EXPECT_FALSE(Form()->LayoutMenuItem("VisibleMenuItem")->Enabled());
    // The commands find nothing to act on.
    Form()->VisibleClick();
    Form()->DeleteClick();
    Form()->EditClick();
    EXPECT_EQ(plot->YAxisCount(), 1);
    EXPECT_TRUE(plot->YAxis(0)->Visible());
}

TEST_F(PlotEditorFormTest, TheMasterKeepsTheOpenFormsListsCurrent) {
    // Closed editor: nothing to keep.
    plot->AddLimit();
    EXPECT_EQ(Form(), nullptr);
    Open();
    EditorPage& limits = *Form()->Page(kind::Limit);
    EXPECT_EQ(limits.List()->Items()->Count(), 1);
    // Adding through the plot grows the open page's list and selects the new limit.
    plot->AddLimit();
    EXPECT_EQ(limits.List()->Items()->Count(), 2);
    EXPECT_EQ(limits.List()->ItemIndex(), 1);
    EXPECT_EQ(limits.Selected(), plot->KindObject(kind::Limit, 1));
    // Deleting the selected second limit moves the selection to the first.
    plot->DeleteLimit(1);
    EXPECT_EQ(limits.List()->Items()->Count(), 1);
    EXPECT_EQ(limits.Selected(), plot->KindObject(kind::Limit, 0));
}

TEST_F(PlotEditorFormTest, EditPropertiesShowsModallyAndFreesTheFormAfterwardsAndOnFailure) {
    plot->SetEditorFormStyle(ipfsModal);
    int opened = 0, closed = 0;
    plot->OnAfterCloseEditor = [&](TObject*) { ++closed; };
    plot->OnAfterOpenEditor = [&](TObject* sender) {
        ++opened;
        EXPECT_EQ(sender, plot->Master());
        // The close is posted because EditProperties does not return until the modal form ends;
        // the posted work runs inside that modal loop, checks the form is modal, picks page 4 and
        // ends the run with mrOk.
        korvan::forms::Gui().Post([this] {
            ASSERT_NE(Form(), nullptr);
            EXPECT_TRUE(Form()->Modal());
            Form()->PageControl()->SetActivePageIndex(4);
            Form()->SetModalResult(mrOk);
        });
    };
    // Returns only after the modal run, by which time the form is freed and both handlers have run
    // once.
    Master().EditProperties();
    EXPECT_EQ(Form(), nullptr);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);
    // The page shown last comes back with the next form.
    EXPECT_EQ(Master().RememberedPageIndex(0), 4);
    // A new form made directly by the master starts on the remembered page.
    Master().CreateEditorForm();
    EXPECT_EQ(Form()->PageControl()->ActivePageIndex(), 4);
    // Opened outside EditProperties, this form is freed by hand and the master's pointer cleared
    // so Form reads nullptr again.
    delete Form();
    Master().SetEditorForm(nullptr);

    // An open handler that throws makes EditProperties raise the same message, yet the form is
    // still freed and the close handler still runs, bringing closed to 2.
    plot->OnAfterOpenEditor = [](TObject*) { throw Exception("open failed"); };
    EXPECT_EQ(korvan::testing::RaisedMessage([&] { Master().EditProperties(); }), "open failed");
    EXPECT_EQ(Form(), nullptr);
    EXPECT_EQ(closed, 2);
}

TEST_F(PlotEditorFormTest, AStayOnTopFormStaysUntilItCloses) {
    plot->SetEditorFormStyle(ipfsStayOnTop);
    int closed = 0;
    plot->OnAfterCloseEditor = [&](TObject*) { ++closed; };
    // In stay-on-top style EditProperties returns with the form still open and visible.
    Master().EditProperties();
    TiPlotEditorForm* form = Form();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->Visible());
    EXPECT_EQ(form->FormStyle(), fsStayOnTop);
    // Changes made meanwhile show on the next activation.
    plot->Channel(0)->SetName("Flow");
    // Activation reloads the page, so the rename made while the form was open appears.
    form->ActivationChanged();
    EXPECT_EQ(Find<TiComponentEditorEdit>("ChannelNameEdit")->AsString(), "Flow");
    // Closing clears the master's form at once, with IsClosing reporting the close in progress.
    form->Close();
    EXPECT_TRUE(form->IsClosing());
    EXPECT_EQ(Form(), nullptr);
    // No upkeep for a closed form.
    plot->AddChannel();
    ProcessEvents();
    // The channel added after the close reaches no form, and the close handler ran once only.
    EXPECT_EQ(closed, 1);
}

TEST_F(PlotEditorFormTest, TheGeneralPageFillsFromThePlotAndCopiesBack) {
    TiPlotEditorForm& form = Open();
    plot->SetHintsPause(700);
    plot->SetPrintDocumentName("Report");
    // Fill copies the plot's general values into the page's controls.
    form.General().Fill(*plot);
    EXPECT_EQ(Find<TiComponentEditorEdit>("HintsPauseEdit")->AsInteger(), 700);
    EXPECT_EQ(Find<TiComponentEditorEdit>("PrintDocumentNameEdit")->AsString(), "Report");
    struct Case {
        const char* control;
        const char* value;
        const char* property;
    };
    // Each case names a control, the text it is loaded with and the plot property path that text
    // must reach; choices and colours go as numbers, booleans as True or False.
    const Case cases[] = {
        {"AutoFrameRateCheckBox", "True", "AutoFrameRate"},
        {"UpdateFrameRateEdit", "40", "UpdateFrameRate"},
        {"BorderStyleRadioGroup", "2", "BorderStyle"},
        {"CopyToClipBoardFormatComboBox", "1", "CopyToClipBoardFormat"},
        {"FileColumnSeparatorComboBox", "1", "DataFileColumnSeparator"},
        {"BackGroundColorPicker", "255", "BackGroundColor"},
        {"BackGroundGradientDirectionComboBox", "11", "BackGroundGradientDirection"},
        {"OuterMarginBottomEdit", "17", "OuterMarginBottom"},
        {"TitleTextEdit", "Flow rates", "TitleText"},
        {"ControlLogBufferSizeEdit", "12", "LogBufferSize"},
        {"HintsHidePauseEdit", "900", "HintsHidePause"},
        {"AnnotationDefaultPenStyleComboBox", "6", "AnnotationDefaultPenStlye"},
        {"AnnotationDefaultReferenceComboBox", "3", "AnnotationDefaultReference"},
        {"AnnotationDefaultReferenceSizeYComboBox", "1", "AnnotationDefaultReferenceSizeY"},
        {"PrintOrientationRadioGroup", "0", "PrintOrientation"},
        {"PrintMarginLeftEdit", "0.5", "PrintMarginLeft"},
        {"PrintDocumentNameEdit", "Daily", "PrintDocumentName"},
    };
    for (const Case& c : cases)
        korvan::plot::LoadEditorValue(Find<TControl>(c.control), c.value);
    // One change notification copies every general control into the plot.
    form.GeneralChanged();
    for (const Case& c : cases)
        EXPECT_EQ(korvan::plot::PropertyTextByPath(plot.get(), c.property), c.value) << c.control;
    // And back: a fresh fill shows what the plot now holds.
    for (const Case& c : cases)
        korvan::plot::LoadEditorValue(Find<TControl>(c.control), "");
    form.General().Fill(*plot);
    for (const Case& c : cases)
        EXPECT_EQ(korvan::plot::EditorValueText(Find<TControl>(c.control)), c.value) << c.control;
}

// A change on the general page gives the log file name of its edit to the
// log file picker too, which then starts from that name.
TEST_F(PlotEditorFormTest, TheLogFileNameEditedGoesToItsPicker) {
    TiPlotEditorForm& form = Open();
    form.General().Fill(*plot);
    auto* picker = Find<TiComponentEditorFilePicker>("ControlLogFileNamePicker");
    // A name and then the empty name are given, so clearing the edit reaches the plot and the
    // picker as well.
    for (const char* name : {"trend.log", ""}) {
        korvan::plot::LoadEditorValue(Find<TControl>("ControlLogFileNameEdit"), name);
        form.GeneralChanged();
        EXPECT_EQ(plot->LogFileName(), name);
        EXPECT_EQ(picker->FileName(), name);
    }
}

TEST_F(PlotEditorFormTest, WhileThePlotLogsTheGeneralPageLeavesTheLogNameAlone) {
    korvan::testing::ScratchDir dir;
    TiPlotEditorForm& form = Open();
    plot->SetLogFileName(dir.Path("plot.log"));
    plot->LogActivate(false);
    form.General().Fill(*plot);
    // In its logging state the page disables the name edit and the activate button and enables
    // deactivate.
    form.General().FollowLogging(true);
    auto* name = Find<TiComponentEditorEdit>("ControlLogFileNameEdit");
    EXPECT_FALSE(name->Enabled());
    EXPECT_EQ(name->AsString(), dir.Path("plot.log"));
    EXPECT_FALSE(Find<TControl>("ControlLogActivateButton")->Enabled());
    EXPECT_TRUE(Find<TControl>("ControlLogDeactivateButton")->Enabled());
    korvan::plot::LoadEditorValue(Find<TControl>("HintsShowCheckBox"), "False");
    // A general change while logging still applies the other fields, here HintsShow.
    EXPECT_NO_THROW(form.GeneralChanged());
    EXPECT_FALSE(plot->HintsShow());
    // Logging is stopped before the test ends and dir goes out of scope.
    plot->LogDeactivate();
}

TEST_F(PlotEditorFormTest, Pictures) {
    TiPlotEditorForm& form = Open();
    form.General().Fill(*plot);
    ShowForm(&form);
    // One picture per editor page, events processed before each grab so the page is painted.
    for (int page = 0; page < form.PageControl()->PageCount(); ++page) {
        form.PageControl()->SetActivePageIndex(page);
        ProcessEvents();
        korvan::testing::SavePng(korvan::testing::Grab(&form), "plot_editor_page_" + std::to_string(page));
    }
    auto* control = Find<TPageControl>("ControlPageControl");
    // Sub-pages of ControlPageControl from index 1, with editor page 0 made active each round.
    for (int sub = 1; sub < control->PageCount(); ++sub) {
        form.PageControl()->SetActivePageIndex(0);
        control->SetActivePageIndex(sub);
        ProcessEvents();
        korvan::testing::SavePng(korvan::testing::Grab(&form), "plot_editor_control_" + std::to_string(sub));
    }
}

} // namespace

namespace {

// A number field given text that is no number writes 0, as the fields read
// such text; each value-converter field has its picker, opening on the
// date-time page only for an axis minimum.
TEST_F(PlotEditorFormTest, NumberFieldsAndTheirConverters) {
    Open();
    plot->XAxis(0)->SetMin(5);
    // UpdateAll loads the new minimum of 5 into the x axis page.
    Form()->UpdateAll();
    auto* min = Find<TiComponentEditorEdit>("XAxisMinEdit");
    ASSERT_NE(min, nullptr);
    // Text that is no number is taken without an exception and writes 0 into the axis minimum.
    EXPECT_NO_THROW(min->SetStringWithEvent("abc"));
    EXPECT_EQ(plot->XAxis(0)->Min(), 0.0);
    // Pickers are named after their edit with Picker appended.
    auto* minPicker = Find<TiComponentEditorValueConverterPicker>("XAxisMinEditPicker");
    auto* spanPicker = Find<TiComponentEditorValueConverterPicker>("XAxisSpanEditPicker");
    ASSERT_NE(minPicker, nullptr);
    ASSERT_NE(spanPicker, nullptr);
    // The minimum's picker opens on the date-time page, the span's on the interval page.
    EXPECT_EQ(minPicker->DefaultPage(), ivcptDateTime);
    EXPECT_EQ(spanPicker->DefaultPage(), ivcptInterval);
    EXPECT_EQ(minPicker->Associate(), Find<TiComponentEditorEdit>("XAxisMinEdit"));
    // Channel fields carry converter pickers as well.
    EXPECT_NE(Find<TiComponentEditorValueConverterPicker>("ChannelBarWidthEditPicker"), nullptr);
}

} // namespace
