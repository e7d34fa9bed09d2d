// The value converter: one value loaded on the interval, date-time and
// price pages; edits on each page; out-of-range time fields; "Now" with an
// injected clock; and the "..." picker beside a field, confirmed and
// cancelled, with pictures of the three pages.

#include "controls/plot/editor/EditorEdit.h"
#include "controls/plot/editor/EditorFrames.h"
#include "controls/plot/editor/EditorValueConverterForm.h"
#include "controls/plot/editor/EditorValueConverterPicker.h"
#include "platform/forms/ComCtrls.h"
#include "platform/forms/DateTimePicker.h"
#include "platform/forms/FormText.h"
#include "platform/forms/GuiThread.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/text/Exception.h"
#include "tests/support/gui/GuiHarness.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using korvan::testing::Find;

class ValueConverter : public korvan::testing::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        // The base setup runs first so the GUI harness exists before the form is built, and the
        // form is created with a null owner so the fixture's unique_ptr alone frees it.
        form = std::make_unique<TiValueConverterEditForm>(nullptr);
    }
    void TearDown() override {
        // Releasing the form before the base teardown destroys its widgets while the harness is
        // still running.
        form.reset();
        GuiTest::TearDown();
    }
    // Comparisons go through the displayed text, so each check covers the formatting as well as
    // the number.
    std::string Text(TiComponentEditorEdit* edit) const { return edit->AsString(); }
    std::unique_ptr<TiValueConverterEditForm> form;
};

TEST_F(ValueConverter, LoadingAValueFillsEveryPage) {
    struct Case {
        double value;
        std::string days, weeks, hours, minutes, priceInteger, price32nds, price256ths;
        double date, time;
    };
    // Worked case 2.1015625: day 2, fraction 0.1015625 × 24 = 2.4375 gives 2 hours, 0.4375 × 60 =
    // 26.25 gives 26 minutes; on the price page 0.1015625 × 32 = 3.25 gives 3 32nds, and the
    // remaining quarter of a 32nd is 2 256ths. For 17.75, weeks are 17 / 7 rounded down to 2. In
    // the negative case the hours stay positive while the price fraction carries the sign.
    const std::vector<Case> cases{
        {1.5, "1", "0", "12", "0", "1", "16", "0", 1, 0.5},
        {2.1015625, "2", "0", "2", "26", "2", "3", "2", 2, 0.1015625},
        {17.75, "17", "2", "18", "0", "17", "24", "0", 17, 0.75},
        // Beyond 1e14 days only the fraction is an interval or a date.
        {3e14 + 0.25, "0", "0", "6", "0", "300000000000000", "8", "0", 0, 0.25},
        {-3e14 - 0.25, "0", "0", "6", "0", "-300000000000000", "-8", "0", 0, -0.25},
        // Counts beyond the integer range are shown whole.
        {1e13 + 0.5, "10000000000000", "1428571428571", "12", "0", "10000000000000", "16", "0", 1e13, 0.5},
    };
    for (const Case& c : cases) {
        form->SetValue(c.value);
        EXPECT_EQ(Text(form->DaysEdit), c.days) << c.value;
        EXPECT_EQ(Text(form->WeeksEdit), c.weeks) << c.value;
        EXPECT_EQ(Text(form->HoursEdit), c.hours) << c.value;
        EXPECT_EQ(Text(form->MinutesEdit), c.minutes) << c.value;
        EXPECT_EQ(Text(form->PriceIntegerEdit), c.priceInteger) << c.value;
        EXPECT_EQ(Text(form->Price32ndsEdit), c.price32nds) << c.value;
        EXPECT_EQ(Text(form->Price256thsEdit), c.price256ths) << c.value;
        EXPECT_EQ(form->DatePicker()->DateTime(), c.date) << c.value;
        EXPECT_EQ(form->TimePicker()->DateTime(), c.time) << c.value;
        // The tolerance of one lets the huge cases pass, since near 3e14 adjacent doubles are 1/16
        // apart.
        EXPECT_NEAR(form->Value(), c.value, 1) << c.value;
    }
}

TEST_F(ValueConverter, EachPageWritesTheValue) {
    // From 3.25, ten weeks give 70 days plus the kept 0.25, and 18 hours then make the fraction
    // 0.75.
    form->SetValue(3.25);
    // Weeks replace the days and keep the time of day.
    form->WeeksEdit->SetStringWithEvent("10");
    EXPECT_EQ(form->Value(), 70.25);
    EXPECT_EQ(Text(form->DaysEdit), "70");
    form->HoursEdit->SetStringWithEvent("18");
    EXPECT_EQ(form->Value(), 70.75);
    EXPECT_EQ(form->TimePicker()->DateTime(), 0.75);

    form->DatePicker()->SetDateTime(45000);
    // The change handler is called directly after SetDateTime, and the value is pushed from the
    // picker only through that call.
    form->DateTimePickerChange(form->DatePicker());
    EXPECT_EQ(form->Value(), 45000.75);
    // 45000 / 7 = 6428.57, so the weeks page shows the whole weeks only.
    EXPECT_EQ(Text(form->WeeksEdit), "6428");

    // The price refreshes the value only.
    form->PriceIntegerEdit->SetStringWithEvent("2");
    form->Price32ndsEdit->SetStringWithEvent("3");
    form->Price256thsEdit->SetStringWithEvent("2");
    EXPECT_EQ(form->Value(), 2.1015625);
    // The days page still shows 45000 after the price edits, because price edits do not refresh
    // the other pages.
    EXPECT_EQ(Text(form->DaysEdit), "45000");
}

TEST_F(ValueConverter, ATypedTimeFieldOutOfRangeRaisesAndKeepsTheValue) {
    // Each entry is one past the top of its field (24 hours, 60 minutes or seconds, 1000 ms) or a
    // negative hour.
    const std::vector<std::pair<TiComponentEditorEdit*, std::string>> cases{{form->HoursEdit, "24"},
                                                                            {form->MinutesEdit, "60"},
                                                                            {form->SecondsEdit, "60"},
                                                                            {form->MilliSecondsEdit, "1000"},
                                                                            {form->HoursEdit, "-1"}};
    for (const auto& [edit, text] : cases) {
        // The value is reloaded on every pass so that each case starts from 1 day 12 hours. The
        // checks after the throw show that the value, the days page and the time picker are
        // untouched.
        form->SetValue(1.5);
        EXPECT_THROW(edit->SetStringWithEvent(text), EConvertError) << edit->Name() << " " << text;
        EXPECT_EQ(form->Value(), 1.5);
        EXPECT_EQ(Text(form->DaysEdit), "1");
        EXPECT_EQ(form->TimePicker()->DateTime(), 0.5);
    }
}

TEST_F(ValueConverter, NowReadsTheInjectedClockAndSetAllToZeroClears) {
    const TDateTime now = EncodeDate(2026, 12, 11) + EncodeTime(8, 30, 15, 250);
    // The clock comes from NowSource, so the result does not depend on the machine's time.
    form->NowSource = [now] { return now; };
    form->SetNowButtonClick(form->SetNowButton);
    EXPECT_NEAR(form->Value(), now, 1e-9);
    EXPECT_EQ(form->DatePicker()->DateTime(), EncodeDate(2026, 12, 11));
    // Hours appear without a leading zero, while milliseconds keep three digits ("250").
    EXPECT_EQ(Text(form->HoursEdit) + ":" + Text(form->MinutesEdit) + ":" + Text(form->SecondsEdit) + "." +
                  Text(form->MilliSecondsEdit),
              "8:30:15.250");

    // Per the checks below, this button's handler zeroes the value, every edit shown and the date
    // picker.
    form->iComponentEditorButton1Click(form->iComponentEditorButton1);
    EXPECT_EQ(form->Value(), 0);
    for (auto* edit :
         {form->DaysEdit, form->WeeksEdit, form->HoursEdit, form->MilliSecondsEdit, form->PriceIntegerEdit})
        EXPECT_EQ(Text(edit), "0") << edit->Name();
    EXPECT_EQ(form->DatePicker()->DateTime(), 0);
}

TEST_F(ValueConverter, PicturesOfTheThreePages) {
    form->SetValue(EncodeDate(2026, 12, 11) + EncodeTime(8, 30, 15, 250));
    ShowForm(form.get());
    // The client size is fixed, so the saved pictures have stable dimensions.
    EXPECT_EQ(form->ClientWidth(), 269);
    EXPECT_EQ(form->ClientHeight(), 264);
    EXPECT_EQ(form->Caption(), "Value Converter");
    // After loading a date-like value and showing the form, the date-time page is active.
    EXPECT_EQ(form->PageControl->ActivePage(), form->DateTimeTabSheet);
    const std::vector<std::pair<TiValueConverterPageType, std::string>> pages{
        {ivcptInterval, "interval"}, {ivcptDateTime, "date_time"}, {ivcptPrice32nd, "price"}};
    for (const auto& [page, name] : pages) {
        form->ShowPage(page);
        // Events are processed before each grab so the newly shown page is painted.
        ProcessEvents();
        korvan::testing::SavePng(korvan::testing::Grab(form.get()), "value_converter_" + name);
    }
    // Tab goes down the left column of the interval page, then the right.
    form->ShowPage(ivcptInterval);
    form->WeeksEdit->SetFocus();
    // A real Tab key goes through the harness. Weeks is the last field of the left column, so
    // focus moves to Hours, the first field of the right column.
    input.Key(form->WeeksEdit, VK_TAB, 0, "\t");
    EXPECT_EQ(form->ActiveControl(), form->HoursEdit)
        << (form->ActiveControl() ? form->ActiveControl()->Name() : "none");
}

// The picker beside a field on an editor page, as the editor's pages place it.
class ValueConverterPicker : public korvan::testing::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        // The owner holds the page control, tab sheet, edit and picker as components, so resetting
        // it in TearDown frees them all.
        owner = std::make_unique<TiCustomEditorForm>(nullptr);
        owner->SetBounds(0, 0, 300, 200);
        auto* pages = new TiComponentEditorPageControl(owner.get());
        pages->SetParent(owner.get());
        pages->SetBounds(8, 8, 280, 150);
        auto* sheet = new TTabSheet(owner.get());
        sheet->SetPageControl(pages);
        sheet->SetCaption("General");
        edit = new TiComponentEditorEdit(owner.get());
        edit->SetParent(sheet);
        edit->SetBounds(10, 10, 80, 21);
        // The handlers append to `events`, and the tests compare the order in which translate,
        // update and change fire.
        edit->OnUpdate = [this](TObject*) { events.push_back("update"); };
        picker = new TiComponentEditorValueConverterPicker(owner.get());
        picker->SetParent(sheet);
        picker->SetAssociate(edit);
        // With this default page, the converter opens on its 32nds price page.
        picker->SetDefaultPage(ivcptPrice32nd);
        picker->OnChange = [this](TObject*) { events.push_back("change"); };
        // The translation hook receives the converter form before it runs. Renaming the caption
        // lets the test confirm the hook was applied.
        picker->TranslationMethod = [this](TCustomForm* f) {
            events.push_back("translate");
            f->SetCaption("Umrechner");
        };
    }
    void TearDown() override {
        owner.reset();
        GuiTest::TearDown();
    }
    // Clicks the picker; `script` runs inside the converter's modal loop.
    void Pick(std::function<void(TiValueConverterEditForm&)> script) {
        // The event loop also turns while the pointer moves to the picker:
        // the script is posted once the converter's window shows, so it
        // runs inside the converter's modal loop.
        WindowShown shown([this, &script] {
            // Posting defers the script until the show event has been handled. Capturing `script`
            // by reference relies on the posted call running before Pick returns, that is, inside
            // the modal loop that input.Click enters.
            korvan::forms::Gui().Post([this, &script] {
                // The converter is found through the edit named "ValueEdit" among the picker's
                // components. Its owner is the converter form itself.
                auto* form = dynamic_cast<TiValueConverterEditForm*>(
                    Find<TiComponentEditorEdit>(picker, "ValueEdit")->Owner());
                ASSERT_NE(form, nullptr);
                script(*form);
            });
        });
        input.Click(picker);
    }
    // Calls `onShow` when a top-level window shows.
    class WindowShown : public QObject {
    public:
        explicit WindowShown(std::function<void()> onShow) : onShow_(std::move(onShow)) {
            // The filter is installed on the whole application, so it sees Show events for every
            // object, not just one window.
            qApp->installEventFilter(this);
        }
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Show && watched->isWidgetType() &&
                static_cast<QWidget*>(watched)->isWindow() && onShow_) {
                // The callback is moved out and cleared before it is called, so it fires for the
                // first window only, even if the callback shows another window.
                auto onShow = std::move(onShow_);
                onShow_ = nullptr;
                onShow();
            }
            // Returning false lets the Show event continue to its normal handlers.
            return false;
        }

    private:
        std::function<void()> onShow_;
    };
    std::unique_ptr<TiCustomEditorForm> owner;
    TiComponentEditorEdit* edit = nullptr;
    TiComponentEditorValueConverterPicker* picker = nullptr;
    std::vector<std::string> events;
};

TEST_F(ValueConverterPicker, ConfirmedValueReachesTheFieldCancelledChangesNothing) {
    ShowForm(owner.get());
    EXPECT_EQ(picker->Left(), edit->Left() + edit->Width());
    EXPECT_EQ(picker->Caption(), "...");
    edit->SetAsString("1.5");
    // The cancel pass runs first, so the confirm pass still starts from 1.5. With 1.5 the price
    // page shows 1 and 16/32, and setting the integer to 4 makes 4.5.
    for (const bool confirm : {false, true}) {
        events.clear();
        Pick([&](TiValueConverterEditForm& form) {
            EXPECT_EQ(form.PageControl->ActivePage(), form.Price32TabSheet);
            EXPECT_EQ(form.Caption(), "Umrechner");
            EXPECT_EQ(form.PriceIntegerEdit->AsString(), "1");
            EXPECT_EQ(form.Price32ndsEdit->AsString(), "16");
            form.PriceIntegerEdit->SetStringWithEvent("4");
            (confirm ? form.OkButton : form.CancelButton)->Click();
        });
        if (confirm) {
            EXPECT_EQ(edit->AsFloat(), 4.5);
            EXPECT_EQ(picker->DateTime(), 4.5);
            // On confirm, the field's update fires before the picker's change, and both come after
            // the translation hook.
            EXPECT_EQ(events, (std::vector<std::string>{"translate", "update", "change"}));
        } else {
            EXPECT_EQ(edit->AsString(), "1.5");
            // The picker's own value stays 0 when the dialog is cancelled.
            EXPECT_EQ(picker->DateTime(), 0);
            EXPECT_EQ(events, std::vector<std::string>{"translate"});
        }
    }
    // The converter is freed in every case.
    EXPECT_EQ(picker->ComponentCount(), 0);
}

TEST_F(ValueConverterPicker, WithoutItsFieldThePickerConvertsItsOwnValue) {
    ShowForm(owner.get());
    // Deleting the edit clears the picker's associate, so the picker becomes the source and target
    // of the value.
    delete edit;
    EXPECT_EQ(picker->Associate(), nullptr);
    picker->SetDateTime(2.25);
    Pick([](TiValueConverterEditForm& form) {
        EXPECT_EQ(form.Value(), 2.25);
        form.WeeksEdit->SetStringWithEvent("1");
        form.OkButton->Click();
    });
    // One week replaces the two days and keeps the quarter day: 7 + 0.25. No "update" event fires
    // because there is no field.
    EXPECT_EQ(picker->DateTime(), 7.25);
    EXPECT_EQ(events, (std::vector<std::string>{"translate", "change"}));
}

} // namespace

namespace {

TEST(ValueConverterPickerStream, StoredSettingsReadBack) {
    TiComponentEditorValueConverterPicker stored(nullptr);
    stored.SetName("Picker");
    stored.SetDefaultPage(ivcptPrice32nd);
    stored.SetDateTime(2.5);
    // The stored text names the page by its identifier. Reading it back restores both the page and
    // the value.
    const std::string text = korvan::forms::WriteComponentText(&stored);
    EXPECT_NE(text.find("DefaultPage = ivcptPrice32nd"), std::string::npos) << text;
    TiComponentEditorValueConverterPicker read(nullptr);
    korvan::forms::ReadComponentText(text, &read);
    EXPECT_EQ(read.DefaultPage(), ivcptPrice32nd);
    EXPECT_EQ(read.DateTime(), 2.5);
    // The caption is not set in either picker, yet it reads back as "...".
    EXPECT_EQ(read.Caption(), "...");
}

} // namespace
