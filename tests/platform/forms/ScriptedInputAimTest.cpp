// The scripted input reaches only what a user can reach: a press or wheel
// aimed at a hidden control, or at one another control covers there, and a
// key meant for a control without the focus fail the test with a message
// naming the control and what stands in its way; the press and the wheel
// reach nothing then.

#include "platform/forms/ExtCtrls.h"
#include "platform/forms/StdCtrls.h"
#include "platform/forms/VirtualKeys.h"
#include "tests/support/gui/GuiHarness.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using korvan::testing::GuiTest;

class ScriptedInputAim : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(100, 100, 320, 240);
        // A page that is hidden, with a button on it.
        page = Place<TPanel>(form.get(), "pnlPage", 10, 10, 140, 100);
        hidden = Place<TButton>(page, "btnOnPage", 10, 10, 80, 24);
        page->SetVisible(false);
        // A button half under a panel laid over it.
        under = Place<TButton>(form.get(), "btnUnder", 170, 10, 100, 30);
        cover = Place<TPanel>(form.get(), "pnlCover", 220, 0, 80, 60);
        edit = Place<TEdit>(form.get(), "edtField", 170, 120, 100, 24);
        other = Place<TEdit>(form.get(), "edtOther", 170, 160, 100, 24);
        for (TButton* b : {hidden, under})
            b->OnClick = [this](TObject*) { ++clicks; };
        ShowForm(form.get());
    }
    void TearDown() override {
        form.reset();
        GuiTest::TearDown();
    }
    template <class T> T* Place(TWinControl* parent, const char* name, int x, int y, int w, int h) {
        auto* c = new T(form.get());
        c->SetName(name);
        c->SetBounds(x, y, w, h);
        c->SetParent(parent);
        return c;
    }
    // The messages of the failures `script` reports.
    static std::string FailuresOf(const std::function<void()>& script) {
        ::testing::TestPartResultArray results;
        {
            ::testing::ScopedFakeTestPartResultReporter reporter(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
            script();
        }
        std::string text;
        for (int i = 0; i < results.size(); ++i)
            text += results.GetTestPartResult(i).message() + std::string("\n");
        return text;
    }

    std::unique_ptr<TForm> form;
    TPanel* page = nullptr;
    TPanel* cover = nullptr;
    TButton* hidden = nullptr;
    TButton* under = nullptr;
    TEdit* edit = nullptr;
    TEdit* other = nullptr;
    int clicks = 0;
};

TEST_F(ScriptedInputAim, APressOrWheelOnAHiddenOrCoveredControlFailsAndReachesNothing) {
    struct Case {
        const char* what;
        std::function<void()> script;
        const char* message;
    };
    const Case cases[] = {
        {"press on a hidden page", [&] { input.Click(hidden); }, "'pnlPage' is hidden"},
        {"wheel on a hidden page", [&] { input.Wheel(hidden, 5, 5, 120); }, "'pnlPage' is hidden"},
        {"press under a panel", [&] { input.Click(under, 80, 15); }, "'pnlCover' covers it there"},
        {"wheel under a panel", [&] { input.Wheel(under, 80, 15, -120); }, "'pnlCover' covers it there"},
    };
    for (const Case& c : cases) {
        const std::string failures = FailuresOf(c.script);
        EXPECT_NE(failures.find(c.message), std::string::npos) << c.what << ": " << failures;
        EXPECT_EQ(clicks, 0) << c.what;
    }
    // The part of the button that shows takes the click.
    EXPECT_EQ(FailuresOf([&] { input.Click(under, 20, 15); }), "");
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScriptedInputAim, KeysGoOnlyToTheControlClickedInto) {
    input.Click(other);
    ASSERT_TRUE(other->Focused());
    const std::string failures = FailuresOf([&] { input.Type(edit, "a"); });
    EXPECT_NE(failures.find("'edtField' goes to 'edtOther'"), std::string::npos) << failures;
    input.Click(edit);
    EXPECT_EQ(FailuresOf([&] { input.Type(edit, "b"); }), "");
    EXPECT_EQ(edit->Text(), "b");
}

} // namespace
