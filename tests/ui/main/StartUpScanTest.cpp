// The first scan starts only once the main window has been painted: on a
// busy computer that paint takes seconds, which the scan's watchdog and the
// link's reply time-outs (real time in the running program) would count
// against the unit, and the start-up scan would report no device.

#include "tests/ui/main/MainWindowFixture.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <optional>

using namespace korvan;
using namespace korvan::test;

namespace {

// Counts the paints of widgets in the main window's top-level window.
class MainWindowPaints : public QObject {
public:
    MainWindowPaints() { qApp->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget != nullptr && fmMain != nullptr &&
            widget->window() == fmMain->Window())
            ++count;
        return false;
    }
};

TEST_F(MainWindowTest, TheStartUpScanWaitsForTheMainWindowsFirstPaint) {
    StartUnit();
    CreateEditorWindows(nullptr, Options());
    const MainWindowPaints paints;
    // Whether the main window had been painted when the scan dialog came
    // up; the dialog is closed then, which ends the scan's modal loop.
    std::optional<bool> paintedAtScan;
    pump.reactions.push_back([&] {
        if (paintedAtScan || !fmNetwork->Visible())
            return;
        paintedAtScan = paints.count > 0;
        CloseWindow(fmNetwork);
    });
    pump.Start();

    // The start-up delay passes several times over before the window is on
    // screen (its build and first paint are slow): no scan yet.
    AdvanceTimers(1500);
    EXPECT_FALSE(paintedAtScan.has_value());

    ShowForm(fmMain);
    ASSERT_TRUE(pump.RunUntil([&] { return paintedAtScan.has_value(); }));
    EXPECT_TRUE(*paintedAtScan);
}

// A window that shows nothing (started minimised, or on another desktop)
// is never painted: the scan starts all the same, a few seconds on.
TEST_F(MainWindowTest, TheStartUpScanStartsWithoutAPaintAfterAFewSeconds) {
    StartUnit();
    CreateEditorWindows(nullptr, Options());
    const MainWindowPaints paints;
    // A scan that runs has its buttons off.
    auto scanning = [] { return !fmNetwork->btnOK->Enabled(); };
    ASSERT_FALSE(scanning());
    pump.Start();

    // Twenty ticks of the start-up delay, each one with nothing painted.
    for (int tick = 1; tick < 20; ++tick)
        AdvanceTimers(300);
    EXPECT_FALSE(scanning());
    AdvanceTimers(300);
    EXPECT_TRUE(scanning());
    EXPECT_EQ(paints.count, 0);
}

} // namespace
