// The menu bar shows where its keyboard is: the title that holds it (F10,
// Alt alone, the arrow keys) or the title under the pointer is drawn
// marked, in the colour the dropped-down menus mark their items with, and
// Escape, a choice or a click elsewhere leaves the bar as it looks idle.
// Read from the bar's pixels.

#include "tests/e2e/UserRoadsFixture.h"

#include <QImage>
#include <QPalette>

#include <functional>
#include <string>

using namespace korvan;
using namespace korvan::test;

namespace {

class MenuBarMark : public UserRoadsTest {
protected:
    static QMenuBar* Bar() { return fmMain->MainMenu->Bar(); }

    // The bar as it is drawn now, also written to a PNG.
    static QImage Shot(const std::string& name) {
        korvan::testing::windowsystem::Flush();
        QMenuBar* bar = Bar();
        QImage image(bar->size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        bar->render(&image);
        EXPECT_FALSE(korvan::testing::SavePng(image, "menu-bar-" + name).empty());
        return image;
    }

    // The pointer comes to rest on a point of the bar.
    void PointAt(QPoint point) {
        QWidget* top = Bar()->window();
        const QPoint local = Bar()->mapTo(top, point);
        time_ += 50;
        korvan::testing::windowsystem::Mouse(top->windowHandle(), local, top->mapToGlobal(local),
                                             Qt::NoButton, Qt::NoButton, QEvent::MouseMove, Qt::NoModifier,
                                             time_);
    }
    void PointAt(TMenuItem* title) { PointAt(Bar()->actionGeometry(title->Action()).center()); }

    // The colour the dropped-down menus mark their item with.
    static QRgb MarkColour() { return QApplication::palette("QMenu").color(QPalette::Highlight).rgb(); }

    // Whether the picture is the idle bar with exactly `title` marked (none:
    // the idle bar itself): every pixel outside the title's rectangle is
    // the idle bar's, and inside it the menus' mark colour fills most of
    // the title.
    static ::testing::AssertionResult Marks(const QImage& shot, const QImage& idle, TMenuItem* title) {
        if (shot.size() != idle.size())
            return ::testing::AssertionFailure() << "the bar changed its size";
        const QRect at = title ? Bar()->actionGeometry(title->Action()) : QRect();
        if (title && at.isEmpty())
            return ::testing::AssertionFailure() << title->Caption() << " is not on the bar";
        const QRgb mark = MarkColour();
        int changedOutside = 0, marked = 0, changedInside = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const bool inside = at.contains(x, y);
                const bool changed = shot.pixel(x, y) != idle.pixel(x, y);
                changedOutside += !inside && changed;
                changedInside += inside && changed;
                marked += inside && shot.pixel(x, y) == mark;
            }
        if (changedOutside > 0)
            return ::testing::AssertionFailure()
                   << changedOutside << " pixels outside "
                   << (title ? title->Caption() : std::string("every title")) << " differ from the idle bar";
        if (title && (changedInside == 0 || marked * 2 < at.width() * at.height()))
            return ::testing::AssertionFailure()
                   << title->Caption() << " is not marked: " << changedInside << " pixels changed, " << marked
                   << " of " << at.width() * at.height() << " in the mark colour";
        return ::testing::AssertionSuccess();
    }

    unsigned long time_ = 60000000;
};

// Each road starts at the idle bar with the keyboard in a control of the
// main window, and marks one title; a road that then clears the mark ends
// at the idle bar again with the keyboard back in that control.
TEST_F(MenuBarMark, TheTitleWithTheKeyboardOrUnderThePointerIsMarkedUntilEscapeAChoiceOrAClickElsewhere) {
    ASSERT_TRUE(ConnectToUnit());
    ASSERT_NE(Bar(), nullptr);
    Focus(fmMain);
    input.MoveOutside();
    const QImage idle = Shot("idle");
    // The whole window once, bar and client, to look at.
    QImage window(fmMain->Window()->size(), QImage::Format_RGB32);
    fmMain->Window()->render(&window);
    EXPECT_FALSE(korvan::testing::SavePng(window, "menu-bar-main-window").empty());

    using Steps = std::function<void()>;
    auto press = [](int key) -> Steps { return [key] { PressKey(key, {}); }; };
    auto then = [](std::vector<Steps> steps) -> Steps {
        return [steps] {
            for (const auto& step : steps)
                step();
        };
    };
    auto clickElsewhere = [&]() -> Steps { return [&] { input.Click(fmMain->lbPstNum); }; };
    // About, a title of the bar itself, chosen with Return: its box shows
    // over a bar that marks nothing and is closed with OK.
    bool aboutShown = false;
    auto chooseAbout = [&]() -> Steps {
        return [&] {
            When([] { return Up(fmAbout); },
                 [&] {
                     aboutShown = true;
                     EXPECT_TRUE(Marks(Shot("under-about"), idle, nullptr)) << "while About shows";
                     input.Click(fmAbout->btnOK);
                 });
            PressKey(Qt::Key_Return, "\r");
        };
    };
    // The code table, the first item of Help's menu, chosen with Down and
    // Return; its window is closed by its close box.
    bool helpShown = false;
    auto chooseCodeTable = [&]() -> Steps {
        return [&] {
            When([] { return Up(fmRs232CodeEnglish); },
                 [&] {
                     helpShown = true;
                     input.CloseRequest(fmRs232CodeEnglish);
                 });
            PressKey(Qt::Key_Down, {});
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            ASSERT_EQ(menu->activeAction(), fmMain->Rs232Code->Action());
            // The menu marks its item in the colour the bar marks titles in.
            QImage shown(menu->size(), QImage::Format_RGB32);
            menu->render(&shown);
            EXPECT_FALSE(korvan::testing::SavePng(shown, "menu-bar-help-menu").empty());
            const QRect item = menu->actionGeometry(fmMain->Rs232Code->Action());
            int marked = 0;
            for (int y = item.top(); y <= item.bottom(); ++y)
                for (int x = item.left(); x <= item.right(); ++x)
                    marked += shown.pixel(x, y) == MarkColour();
            EXPECT_GE(marked * 2, item.width() * item.height());
            PressKey(Qt::Key_Return, "\r");
        };
    };
    auto toTitle = [](TMenuItem* title) -> Steps {
        return [title] {
            PressKey(Qt::Key_F10, {});
            for (int i = 0; i < 12 && Bar()->activeAction() != title->Action(); ++i)
                PressKey(Qt::Key_Right, {});
        };
    };

    struct Case {
        const char* name;
        Steps mark;
        TMenuItem* marked;
        Steps clear; // none: the road ends marked
    };
    const Case cases[] = {
        {"f10", press(Qt::Key_F10), fmMain->File, {}},
        {"f10-right", then({press(Qt::Key_F10), press(Qt::Key_Right)}), fmMain->Link, {}},
        {"f10-right-right",
         then({press(Qt::Key_F10), press(Qt::Key_Right), press(Qt::Key_Right)}),
         fmMain->Copy,
         {}},
        {"f10-left", then({press(Qt::Key_F10), press(Qt::Key_Left)}), fmMain->About, {}},
        {"alt", press(Qt::Key_Alt), fmMain->File, {}},
        {"alt-right", then({press(Qt::Key_Alt), press(Qt::Key_Right)}), fmMain->Link, {}},
        {"pointer-on-lock", [&] { PointAt(fmMain->Lock); }, fmMain->Lock, {}},
        {"pointer-on-file-then-off-the-bar", [&] { PointAt(fmMain->File); }, fmMain->File,
         [&] { input.MouseMove(fmMain->lbPstNum, 2, 2); }},
        {"pointer-on-lock-then-off-the-window", [&] { PointAt(fmMain->Lock); }, fmMain->Lock,
         [&] { input.MoveOutside(); }},
        {"f10-right-escape", then({press(Qt::Key_F10), press(Qt::Key_Right)}), fmMain->Link,
         press(Qt::Key_Escape)},
        {"alt-escape", press(Qt::Key_Alt), fmMain->File, press(Qt::Key_Escape)},
        {"f10-right-click-elsewhere", then({press(Qt::Key_F10), press(Qt::Key_Right)}), fmMain->Link,
         clickElsewhere()},
        {"f10-down-click-elsewhere", press(Qt::Key_F10), fmMain->File,
         then({press(Qt::Key_Down), clickElsewhere()})},
        {"f10-return-on-about", toTitle(fmMain->About), fmMain->About, chooseAbout()},
        {"f10-down-return-in-help", toTitle(fmMain->Help), fmMain->Help, chooseCodeTable()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Focus(fmMain);
        QWidget* typing = QApplication::focusWidget();
        ASSERT_NE(typing, nullptr);
        ASSERT_TRUE(Marks(Shot(std::string("before-") + c.name), idle, nullptr));
        c.mark();
        EXPECT_TRUE(Marks(Shot(c.name), idle, c.marked));
        if (c.clear) {
            c.clear();
            EXPECT_TRUE(Marks(Shot(std::string(c.name) + "-cleared"), idle, nullptr));
            korvan::testing::windowsystem::Flush();
            EXPECT_EQ(QApplication::focusWidget(), typing) << "the keyboard is not back where it was";
        }
        // Back to the idle bar for the next road.
        if (Bar()->activeAction() != nullptr && Bar()->hasFocus())
            PressKey(Qt::Key_Escape, {});
        input.MoveOutside();
    }
    EXPECT_TRUE(aboutShown);
    EXPECT_TRUE(helpShown);
}

} // namespace
