// Plot objects: percentages and sort keys, notifications, the mouse and
// keyboard routing with its popup menu, selection, the order of the end
// notices, and the auto-repeat of plot buttons.

#include "controls/plot/core/PlotButton.h"
#include "controls/plot/core/PlotLayoutObject.h"
#include "platform/forms/Menus.h"
#include "platform/forms/VirtualKeys.h"
#include "tests/controls/plot/PlotTestSupport.h"
#include "tests/support/gui/GuiHarness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using korvan::testing::TestLayoutObject;

// The plot side of the routing: records the events it would raise.
class RecordingHost : public TComponent, public IiPlotObjectHost {
public:
    RecordingHost() : TComponent(nullptr) {}
    std::vector<std::string> events;
    bool cancelPopup = false;

    // Buttons go in as their numeric enum values, which is why the tests expect "down 0" for
    // mbLeft; the shift state is not recorded.
    void DoObjectMouseDown(TiPlotObject*, TMouseButton button, TShiftState, int x, int y) override {
        events.push_back("down " + std::to_string(button) + " " + std::to_string(x) + "," +
                         std::to_string(y));
    }
    // Only coordinates are kept, so a test can tell which move reached the plot and where.
    void DoObjectMouseMove(TiPlotObject*, TShiftState, int x, int y) override {
        events.push_back("move " + std::to_string(x) + "," + std::to_string(y));
    }
    void DoObjectMouseUp(TiPlotObject*, TMouseButton button, TShiftState, int, int) override {
        events.push_back("up " + std::to_string(button));
    }
    void DoObjectMouseWheel(TiPlotObject*, int delta, TShiftState, int, int) override {
        events.push_back("wheel " + std::to_string(delta));
    }
    // Records the request and its point before answering, so a cancelled popup still leaves a
    // trace in events.
    void DoObjectPopupMenu(TiPlotObject*, bool& cancel, int x, int y) override {
        events.push_back("popup? " + std::to_string(x) + "," + std::to_string(y));
        // cancelPopup is copied into the out flag; true makes the plot refuse the menu the object
        // was about to show.
        cancel = cancelPopup;
    }
    void DoObjectGotFocus(TiPlotObject*) override { events.push_back("got focus"); }
    void DoObjectLostFocus(TiPlotObject*) override { events.push_back("lost focus"); }
    // Angle brackets mark text that went through translation, so a caption of "<Edit...>" proves
    // the object asked the host.
    std::string GetTranslation(const std::string& text) override { return "<" + text + ">"; }
    // A fixed shift of 1000 and 2000 makes the client-to-screen step visible: a centre at (60, 40)
    // comes out as (1060, 2040).
    TPoint PlotClientToScreen(TPoint p) override { return Point(p.X + 1000, p.Y + 2000); }
};

class RecordingMenu : public TPopupMenu {
public:
    RecordingMenu() : TPopupMenu(nullptr) {}
    std::vector<TPoint> shown;
    // Records where the menu would open instead of opening it, so a test can count the showings
    // and check their points.
    void Popup(int x, int y) override { shown.push_back(Point(x, y)); }
};

// A layout object that notes its handlers.
class TracedObject : public TestLayoutObject {
public:
    using TestLayoutObject::TestLayoutObject;
    // The object's own handlers, in call order, kept apart from the host's events so a test sees
    // both sides of the routing.
    std::vector<std::string> handlers;

protected:
    void DoMouseLeft(TiPlotMouseData& d) override { handlers.push_back("left " + Axes(d)); }
    void DoMouseRight(TiPlotMouseData& d) override { handlers.push_back("right " + Axes(d)); }
    void DoMouseMove(TiPlotMouseData&) override { handlers.push_back("drag"); }
    void DoMouseHint(TiPlotMouseData&, TiHintData&) override { handlers.push_back("hint"); }
    void DoMouseUp(TiPlotMouseData&) override { handlers.push_back("release"); }
    // After the base preparation the menu holds only the edit item; the popup test relies on a
    // stale item being gone.
    void PreparePopupMenu(TPopupMenu* menu) override {
        TiPlotObject::PreparePopupMenu(menu);
        AddEditMenuItem(menu);
    }

private:
    // Formats the pixel pair as X,Y; with the axes reversed, a press at 10,20 shows here as 20,10.
    static std::string Axes(const TiPlotMouseData& d) {
        return std::to_string(d.XAxisPixels) + "," + std::to_string(d.YAxisPixels);
    }
};

class PlotObjectTest : public ::testing::Test {
protected:
    template <class T = TracedObject> T* Make() {
        // Every object gets the shared host and notifiers that push "change", "insert", "remove"
        // and "rename", in that order.
        auto* o = new T(&host, note("change"), note("insert"), note("remove"), note("rename"));
        o->OnLayoutChange = note("layout");
        // owned holds the object, so it lives until the fixture ends or a test clears owned.
        owned.emplace_back(o);
        return o;
    }
    TNotifyEvent note(const std::string& what) {
        // Capturing this ties the handler to the fixture's notices vector; the word is copied into
        // the closure.
        return [this, what](TObject*) { notices.push_back(what); };
    }
    RecordingHost host;
    std::vector<std::string> notices;
    // Clearing this vector destroys the objects, and the end-notice test depends on that.
    std::vector<TiPlotObjectPtr<TiPlotObject>> owned;
};

TEST_F(PlotObjectTest, PercentagesAlongTheEdgeStayOrderedAndInRange) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        double start, stop; // before
        bool setStart;
        double value;
        double expectedStart, expectedStop;
    };
    // The cases keep 0 <= start, stop <= 100 with stop at least 1 above start. For example, start
    // 0 and stop 60 with a new start of 59.5 moves stop to 60.5. A start of 99.5 or 150 cannot
    // push stop past 100, so it is held at 99. A stop of 40 below start 50 pulls start to 39.
    const Case cases[] = {
        {"start near the end pushes stop to 100", 0, 100, true, 99.5, 99, 100},
        {"stop near the start", 0, 100, false, 0.5, 0, 1},
        {"negative start", 20, 100, true, -3, 0, 100},
        {"start that is not a number", 20, 100, true, nan, 0, 100},
        {"start beyond 100", 0, 100, true, 150, 99, 100},
        {"start inside the range", 0, 100, true, 50, 50, 100},
        {"start within 1 of stop moves stop", 0, 60, true, 59.5, 59.5, 60.5},
        {"stop below start moves start", 50, 100, false, 40, 39, 40},
        {"negative stop", 50, 100, false, -5, 0, 1},
        {"stop beyond 100", 0, 50, false, 250, 0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh object for each case, so no clamping from an earlier case carries over.
        TracedObject* o = Make();
        // Setting both ends at once gives each case its own starting pair before the single setter
        // under test runs.
        o->SetStartStopPercent(c.start, c.stop);
        if (c.setStart)
            o->SetStartPercent(c.value);
        else
            o->SetStopPercent(c.value);
        EXPECT_DOUBLE_EQ(o->StartPercent(), c.expectedStart);
        EXPECT_DOUBLE_EQ(o->StopPercent(), c.expectedStop);
    }
}

TEST_F(PlotObjectTest, SortKeysArePaddedDecimalTexts) {
    struct Case {
        int zOrder;
        double startPercent;
        int layer;
        const char* zKey;
        const char* startKey;
        const char* layerKey;
    };
    // Z-order and start percent pad to three digits and the layer to six. The start percent is
    // rounded with halves going to the even neighbour: 12.5 gives 012, 13.5 gives 014 and 99.5
    // gives 100.
    const Case cases[] = {
        {7, 12.5, 100, "007", "012", "000100"}, {0, 13.5, 5, "000", "014", "000005"},
        {12, 0, 0, "012", "000", "000000"},     {123, 99.5, 123456, "123", "100", "123456"},
        {3, 50.4, 7, "003", "050", "000007"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zKey);
        TracedObject* o = Make();
        o->SetZOrder(c.zOrder);
        o->SetStartStopPercent(c.startPercent, 100);
        o->SetLayer(c.layer);
        EXPECT_EQ(o->ZOrderKey(), c.zKey);
        EXPECT_EQ(o->StartPercentKey(), c.startKey);
        EXPECT_EQ(o->GetLayerSortKey(), c.layerKey);
    }
}

TEST_F(PlotObjectTest, ChangesNotifyAsTheirKindAsks) {
    TracedObject* o = Make();
    struct Case {
        const char* name;
        std::function<void()> change;
        std::vector<std::string> expected;
    };
    // Setting a value equal to the current one raises nothing. Changes that move other objects
    // raise "layout" before "change". A new name raises "rename" before "change", and a change of
    // letter case alone counts as new. The draw rectangle and the stacked ends raise nothing.
    const Case cases[] = {
        {"visible", [&] { o->SetVisible(false); }, {"change"}},
        {"same visible again", [&] { o->SetVisible(false); }, {}},
        {"layer", [&] { o->SetLayer(50); }, {"change"}},
        {"horizontal moves objects", [&] { o->SetHorizontal(true); }, {"layout", "change"}},
        {"z-order moves objects", [&] { o->SetZOrder(3); }, {"layout", "change"}},
        {"stacking moves objects", [&] { o->SetForceStacking(true); }, {"layout", "change"}},
        {"reverse side", [&] { o->SetReverseSide(true); }, {"change"}},
        {"draw rectangle is the layout's own", [&] { o->SetDrawRect(Rect(1, 2, 3, 4)); }, {}},
        {"stacked ends too", [&] { o->SetStartStacked(true); }, {}},
        {"name", [&] { o->SetName("Axis"); }, {"rename", "change"}},
        {"same name", [&] { o->SetName("Axis"); }, {}},
        {"only the case of the name", [&] { o->SetName("AXIS"); }, {"rename", "change"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notices.clear();
        c.change();
        EXPECT_EQ(notices, c.expected);
    }
    // NameOld keeps the name from before the last rename, so the case-only rename leaves "Axis" in
    // it.
    EXPECT_EQ(o->Name(), "AXIS");
    EXPECT_EQ(o->NameOld(), "Axis");
    // A layout object completes by listing itself, then moving the others.
    notices.clear();
    o->DoInsert();
    EXPECT_EQ(notices, (std::vector<std::string>{"insert", "layout"}));
}

TEST_F(PlotObjectTest, TheEndNoticeComesFirstWhileTheObjectIsWhole) {
    TracedObject* o = Make();
    o->SetName("Bottom axis");
    std::string seenBy;
    // This replaces the remove notifier from Make, so the sender can be inspected while the notice
    // runs.
    o->OnRemove = [&](TObject* sender) {
        notices.push_back("remove");
        // The cast succeeding and the name still reading "Bottom axis" show that the object is
        // still a whole layout object when OnRemove fires.
        if (auto* layout = dynamic_cast<TiPlotLayoutObject*>(sender))
            seenBy = layout->Name() + " as a layout object";
    };
    notices.clear();
    // Destroying the only owned object raises the end notices: remove first, then layout and
    // change.
    owned.clear();
    EXPECT_EQ(notices, (std::vector<std::string>{"remove", "layout", "change"}));
    EXPECT_EQ(seenBy, "Bottom axis as a layout object");
}

TEST_F(PlotObjectTest, PressesRouteByButtonAndOnlyToEnabledObjects) {
    TracedObject* o = Make();
    o->SetDrawRect(Rect(0, 0, 100, 50));
    // Reversed axes swap X and Y in the data given to the object's handlers, but the host still
    // receives the raw client point.
    o->SetXYAxesReversed(true);
    // The fifth and sixth arguments are the point where a popup would open; they are unused by a
    // left press.
    o->iMouseDown(mbLeft, 0, 10, 20, 0, 0, nullptr);
    TiHintData hint;
    o->iMouseMove(hint, 0, 11, 21, 0, 0, false);
    o->iMouseUp(mbLeft, 0, 11, 21, 0, 0, false, nullptr);
    // Axis pixels are exchanged when the plot shows X vertically.
    EXPECT_EQ(o->handlers, (std::vector<std::string>{"left 20,10", "drag", "release"}));
    EXPECT_EQ(host.events, (std::vector<std::string>{"down 0 10,20", "move 11,21", "up 0"}));

    // Disabled: presses are ignored, moves still hint.
    o->handlers.clear();
    host.events.clear();
    o->SetEnabled(false);
    o->iMouseDown(mbLeft, 0, 10, 20, 0, 0, nullptr);
    o->iMouseMove(hint, 0, 12, 22, 0, 0, false);
    o->iMouseUp(mbLeft, 0, 12, 22, 0, 0, false, nullptr);
    // When disabled, the press reaches neither the left handler nor the host. The move goes to the
    // hint handler instead of drag, yet the release handler still runs.
    EXPECT_EQ(o->handlers, (std::vector<std::string>{"hint", "release"}));
    EXPECT_EQ(host.events, (std::vector<std::string>{"move 12,22"}));

    // A press outside the object raises no plot event.
    o->SetEnabled(true);
    host.events.clear();
    // 500,500 lies outside the 100 by 50 rectangle, so even a middle press is not taken and no
    // press is remembered.
    o->iMouseDown(mbMiddle, 0, 500, 500, 0, 0, nullptr);
    EXPECT_TRUE(host.events.empty());
    EXPECT_FALSE(o->MouseIsDown());
}

TEST_F(PlotObjectTest, ARightClickShowsThePopupMenuUnlessThePlotCancelsIt) {
    struct Case {
        const char* name;
        bool popupEnabled, cancel;
        int releaseX;
        bool shown;
    };
    const Case cases[] = {
        {"shown", true, false, 10, true},
        {"cancelled by the plot", true, true, 10, false},
        {"popup disabled", false, false, 10, false},
        {"released outside", true, false, 500, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case uses a new object and a menu seeded with one stale item, so a shown menu must
        // have been rebuilt.
        TracedObject* o = Make();
        o->SetDrawRect(Rect(0, 0, 100, 50));
        o->SetPopupEnabled(c.popupEnabled);
        host.cancelPopup = c.cancel;
        RecordingMenu menu;
        auto* stale = new TMenuItem(&menu);
        stale->SetCaption("stale");
        menu.Items()->Add(stale);
        // The menu is expected at exactly (310, 420), the point passed here, without going through
        // the host's screen conversion.
        o->iMouseDown(mbRight, 0, 10, 10, 310, 420, &menu);
        // The right press arms the popup only when popups are enabled; the release clears the flag
        // in every case.
        EXPECT_TRUE(o->MouseDownPopup() == c.popupEnabled);
        // A release at x 500 is outside the rectangle and drops the armed popup, as a cancel from
        // the plot does.
        o->iMouseUp(mbRight, 0, c.releaseX, 10, 310, 420, false, &menu);
        EXPECT_FALSE(o->MouseDownPopup());
        if (c.shown) {
            ASSERT_EQ(menu.shown.size(), 1u);
            EXPECT_EQ(menu.shown[0], Point(310, 420));
            // The stale item went; "Edit..." came, translated.
            ASSERT_EQ(menu.Items()->Count(), 1);
            EXPECT_EQ(menu.Items()->Items(0)->Caption(), "<Edit...>");
        } else {
            EXPECT_TRUE(menu.shown.empty());
        }
    }
}

TEST_F(PlotObjectTest, TheKeyboardOpensThePopupAtTheObjectsCentre) {
    TracedObject* o = Make();
    o->SetDrawRect(Rect(10, 20, 110, 60));
    std::string edited;
    o->OnEdit = [&](TObject*) { edited = "edit"; };
    struct Case {
        std::uint16_t key;
        TShiftState shift;
        bool shown;
    };
    // The application key opens the menu, and so does Shift with VK_F1 + 9. That key without
    // Shift, and Return, open nothing.
    const Case cases[] = {
        {VK_APPS, 0, true},
        {std::uint16_t(VK_F1 + 9), ssShift, true},
        {std::uint16_t(VK_F1 + 9), 0, false},
        {VK_RETURN, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        RecordingMenu menu;
        std::uint16_t key = c.key;
        // iKeyDown takes the key by reference, hence the local copy.
        o->iKeyDown(key, c.shift, &menu);
        if (c.shown) {
            ASSERT_EQ(menu.shown.size(), 1u);
            // The centre of (10,20)-(110,60) is (60,40), shifted by the host's screen offset of
            // 1000 and 2000.
            EXPECT_EQ(menu.shown[0], Point(1060, 2040));
            ASSERT_EQ(menu.Items()->Count(), 1);
            // Clicking the single item runs OnEdit, which ties the "Edit..." entry to the edit
            // notifier.
            menu.Items()->Items(0)->Click();
            EXPECT_EQ(edited, "edit");
        } else {
            EXPECT_TRUE(menu.shown.empty());
        }
    }
    // An object the user may not edit offers no "Edit...".
    o->SetUserCanEdit(false);
    RecordingMenu menu;
    std::uint16_t key = VK_APPS;
    // With editing off, the same key still prepares the menu, but it stays empty.
    o->iKeyDown(key, 0, &menu);
    EXPECT_EQ(menu.Items()->Count(), 0);
}

TEST_F(PlotObjectTest, SelectionRepaintsAndReportsTheFocus) {
    TracedObject* o = Make();
    o->OnInvalidateNow = note("invalidate now");
    o->OnSetFocus = note("set focus");
    o->SetUserSelected(true);
    o->SetUserSelected(true);
    o->SetEnabled(false); // deselects
    EXPECT_FALSE(o->UserSelected());
    // The repeated SetUserSelected(true) adds nothing. Selecting repaints at once and then asks
    // for focus. Disabling drops the selection, which repaints and raises change, and the host
    // hears lost focus.
    EXPECT_EQ(notices, (std::vector<std::string>{"invalidate now", "set focus", "invalidate now", "change"}));
    EXPECT_EQ(host.events, (std::vector<std::string>{"got focus", "lost focus"}));
}

// --- buttons ---

class PlotButtonTest : public korvan::testing::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        // Only the host is given; the button's four notifiers are left null.
        button.reset(new TiPlotButton(&host, nullptr, nullptr, nullptr, nullptr));
        button->SetDrawRect(Rect(0, 0, 20, 20));
        // Each click stores the test clock's time, so the repeat timing can be compared directly.
        button->OnClick = [this](TObject*) { clicks.push_back(clock.NowMs()); };
        // Group clicks store -1, which shows their order against the plain clicks.
        button->OnGroupClick = [this](TObject*) { clicks.push_back(-1); };
    }
    void TearDown() override {
        // The button is freed before the harness tears down.
        button.reset();
        GuiTest::TearDown();
    }
    RecordingHost host;
    TiPlotObjectPtr<TiPlotButton> button;
    std::vector<korvan::sys::Millis> clicks;
};

TEST_F(PlotButtonTest, AHeldRepeatingButtonClicksAfter500ThenEvery50Ms) {
    button->SetTimerEnabled(true);
    button->iMouseDown(mbLeft, 0, 5, 5, 0, 0, nullptr);
    // Holding for 620 ms gives the first repeat at 500 and then one every 50 ms: 500, 550 and 600.
    AdvanceTimers(620);
    EXPECT_EQ(clicks, (std::vector<korvan::sys::Millis>{500, 550, 600}));
    button->iMouseUp(mbLeft, 0, 5, 5, 0, 0, false, nullptr);
    // The release inside the button adds one ordinary click, making four, and ends the repeat, so
    // the next 500 ms add nothing.
    EXPECT_EQ(clicks.size(), 4u);
    EXPECT_FALSE(button->Repeating());
    AdvanceTimers(500);
    EXPECT_EQ(clicks.size(), 4u);
}

TEST_F(PlotButtonTest, AReleaseOutsideDoesNotClickAndAGroupClickComesFirst) {
    button->iMouseDown(mbLeft, 0, 5, 5, 0, 0, nullptr);
    button->iMouseUp(mbLeft, 0, 20, 5, 0, 0, false, nullptr); // the right edge is outside
    EXPECT_TRUE(clicks.empty());
    button->SetGroupIndex(2);
    button->iMouseDown(mbLeft, 0, 5, 5, 0, 0, nullptr);
    // 19,19 is the last pixel inside the 20 by 20 rectangle. With a group index, the group click
    // (-1) comes before the click, which is stamped 0 because no time has passed.
    button->iMouseUp(mbLeft, 0, 19, 19, 0, 0, false, nullptr);
    EXPECT_EQ(clicks, (std::vector<korvan::sys::Millis>{-1, 0}));
    // Without repeat, holding clicks nothing.
    clicks.clear();
    button->iMouseDown(mbLeft, 0, 5, 5, 0, 0, nullptr);
    // Without SetTimerEnabled, a full second held yields no click at all.
    AdvanceTimers(1000);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(PlotButtonTest, DisablingAHeldButtonStopsItsRepeat) {
    button->SetTimerEnabled(true);
    button->iMouseDown(mbLeft, 0, 5, 5, 0, 0, nullptr);
    // 520 ms yields the click at 500; disabling then stops the tick at 550 and every later one.
    AdvanceTimers(520);
    button->SetEnabled(false);
    AdvanceTimers(500);
    EXPECT_EQ(clicks, (std::vector<korvan::sys::Millis>{500}));
}

// A handler that frees its button (a toolbar rebuilt in its own click
// handler): neither the repeat tick nor the release touches the button
// afterwards, and the repeat stops with it.
TEST_F(PlotButtonTest, AHandlerThatFreesItsButtonEndsTheButtonsStep) {
    // One pass frees the button inside the repeat tick's OnClick, the other inside the release's
    // OnGroupClick.
    for (const bool byRelease : {false, true}) {
        SCOPED_TRACE(byRelease ? "group click on release" : "repeat tick");
        auto* b = new TiPlotButton(&host, nullptr, nullptr, nullptr, nullptr);
        b->SetDrawRect(Rect(0, 0, 20, 20));
        bool freed = false;
        std::vector<std::string> afterFree;
        // Frees only once; the flag also tells the recording handlers that a later call came after
        // the free.
        const auto freeIt = [&](TObject*) {
            if (!freed) {
                freed = true;
                b->Free();
            }
        };
        const auto noteAfterFree = [&](const char* what) {
            // Records its name only when it is called after the button was freed.
            return [&afterFree, &freed, what](TObject*) {
                if (freed)
                    afterFree.push_back(what);
            };
        };
        b->SetTimerEnabled(true);
        b->SetGroupIndex(1);
        b->OnInvalidate = noteAfterFree("invalidate");
        // On release the group click comes first and frees the button, so no plain click may
        // follow. In the tick case the click itself frees it.
        b->OnClick = byRelease ? TNotifyEvent(noteAfterFree("click")) : TNotifyEvent(freeIt);
        b->OnGroupClick = byRelease ? TNotifyEvent(freeIt) : TNotifyEvent(noteAfterFree("group click"));
        b->iMouseDown(mbLeft, 0, 5, 5, 0, 0, nullptr);
        if (byRelease)
            b->iMouseUp(mbLeft, 0, 5, 5, 0, 0, false, nullptr);
        else
            AdvanceTimers(520);
        ASSERT_TRUE(freed);
        // Another 500 ms checks that no repeat tick reaches the freed button.
        AdvanceTimers(500);
        EXPECT_TRUE(afterFree.empty()) << afterFree.front();
    }
}

TEST_F(PlotButtonTest, DownChangesRepaintThenReport) {
    std::vector<std::string> events;
    button->OnInvalidate = [&](TObject*) { events.push_back("invalidate"); };
    button->OnDownChange = [&](TObject*) { events.push_back("down change"); };
    button->SetDown(true);
    button->SetDown(true);
    // Setting the same down state again raises nothing; a real change repaints before it reports.
    EXPECT_EQ(events, (std::vector<std::string>{"invalidate", "down change"}));
}

} // namespace
