// The plot's named interface: typed objects of every kind by index and by
// name, the master's named managers and Add operations, the channel class,
// and the events under their own names, stored in a form as the names of
// the form's methods.

#include "controls/plot/channels/ChannelManager.h"
#include "controls/plot/master/MasterManager.h"
#include "controls/plot/objects/DataViewManager.h"
#include "controls/plot/objects/LabelManager.h"
#include "controls/plot/objects/LegendManager.h"
#include "controls/plot/objects/PlotAnnotation.h"
#include "controls/plot/objects/PlotDataCursor.h"
#include "controls/plot/objects/PlotLimit.h"
#include "controls/plot/objects/PlotTable.h"
#include "controls/plot/objects/ToolBarManager.h"
#include "controls/plot/plots/PlotClasses.h"
#include "controls/plot/plots/StripChartPlot.h"
#include "controls/plot/plots/XYPlot.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormText.h"
#include "platform/forms/Method.h"
#include "tests/controls/plot/PlotTestSupport.h"
#include "tests/support/gui/GuiApplicationEnvironment.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using korvan::testing::RaisedMessage;

// One kind as the plot names it: its count, object i, and the two name
// lookups, each through the plot's own typed operation.
struct KindAccess {
    // Label for the kind, used both as the failure trace and to build the test name, e.g. "Named
    // Limit".
    const char* kind;
    // Returns the index of the object it adds; the test expects that index to be the last one,
    // count minus one.
    std::function<int(TiPlotComponent&)> add;
    std::function<int(const TiPlotComponent&)> count;
    std::function<TiPlotObject*(const TiPlotComponent&, int)> object;
    // Returns null when nothing matches. The test sets "Named Channel" and expects the lookup of
    // "named Channel" to find the same object, so a match must not depend on letter case.
    std::function<TiPlotObject*(const TiPlotComponent&, std::string_view)> byName;
    // Returns -1 when no object has the name.
    std::function<int(const TiPlotComponent&, std::string_view)> indexByName;
};

// Token pasting builds all five operations from one kind name: KIND(Limit) calls AddLimit,
// LimitCount, Limit(i), GetLimitByName and GetLimitIndexByName, and #Kind gives the label "Limit".
// The lambdas return TiPlotObject*, so each typed result converts to the common base for
// comparison.
#define KIND(Kind)                                                                                           \
    KindAccess {                                                                                             \
#Kind, [](TiPlotComponent& p) { return p.Add##Kind(); },                                           \
            [](const TiPlotComponent& p) { return p.Kind##Count(); },                                        \
            [](const TiPlotComponent& p, int i) -> TiPlotObject* { return p.Kind(i); },                      \
            [](const TiPlotComponent& p, std::string_view n) -> TiPlotObject* { return p.Get##Kind##ByName(n); }, \
            [](const TiPlotComponent& p, std::string_view n) { return p.Get##Kind##IndexByName(n); }         \
    }

// For each kind, the test adds an object, names it, finds it both ways, misses an absent name and
// reads one past the end.
TEST(PlotNamedInterfaceTest, EveryKindIsCountedFoundByIndexAndByNameWithItsOwnType) {
    TiPlot plot(nullptr);
    // Eleven kinds go through the same checks in this order. The data cursor is added after the
    // channel, which the last check below relies on.
    const KindAccess kinds[] = {KIND(Channel), KIND(DataView), KIND(DataCursor), KIND(Legend),
                                KIND(Table),   KIND(ToolBar),  KIND(Annotation), KIND(Limit),
                                KIND(XAxis),   KIND(YAxis),    KIND(Label)};
    for (const KindAccess& k : kinds) {
        SCOPED_TRACE(k.kind);
        const int index = k.add(plot);
        // For example, if the plot already holds one channel, add returns 1 and the count becomes
        // 2.
        EXPECT_EQ(index, k.count(plot) - 1);
        TiPlotObject* object = k.object(plot, index);
        // ASSERT returns from the whole test, so a null object here skips the remaining kinds.
        ASSERT_NE(object, nullptr);
        // Annotations keep the empty name they are made with.
        object->SetName(std::string("Named ") + k.kind);
        EXPECT_EQ(k.byName(plot, std::string("named ") + k.kind), object);
        EXPECT_EQ(k.indexByName(plot, std::string("Named ") + k.kind), index);
        EXPECT_EQ(k.byName(plot, "nothing of that name"), nullptr);
        EXPECT_EQ(k.indexByName(plot, "nothing of that name"), -1);
        // An index equal to the count is one past the last object, and reading it must raise an
        // error whose message carries that index.
        const int count = k.count(plot);
        EXPECT_EQ(RaisedMessage([&] { k.object(plot, count); }),
                  "List index out of bounds (" + std::to_string(count) + ")");
    }
    // The typed results are the kinds' own classes.
    static_assert(std::is_same_v<decltype(plot.TiPlotComponent::Channel(0)), TiPlotChannelCustom*>);
    static_assert(std::is_same_v<decltype(plot.DataCursor(0)), TiPlotDataCursor*>);
    static_assert(std::is_same_v<decltype(plot.Table(0)), TiPlotTable*>);
    static_assert(std::is_same_v<decltype(plot.Annotation(0)), TiPlotAnnotation*>);
    static_assert(std::is_same_v<decltype(plot.Limit(0)), TiPlotLimit*>);
    // The cursor added in the loop refers to the plot's first channel by that channel's current
    // name.
    EXPECT_EQ(plot.DataCursor(0)->ChannelName(), plot.Channel(0)->Name());
}

TEST(PlotNamedInterfaceTest, TheMasterNamesItsManagersAddsEveryKindAndKeepsTheChannelClass) {
    TiXYPlot plot(nullptr);
    // The master and the plot share one channel manager, which the next line checks by comparing
    // pointers.
    TiPlotMasterManager& master = *plot.Master();
    EXPECT_EQ(master.ChannelManager(), plot.ChannelManager());
    // These are the exact base-name strings. Note "Toolbar" with a small b, "Data View" with a
    // space, and "Cursor" for the data cursor manager.
    EXPECT_EQ(master.ToolBarManager()->GetBaseName(), "Toolbar");
    EXPECT_EQ(master.LegendManager()->GetBaseName(), "Legend");
    EXPECT_EQ(master.TableManager()->GetBaseName(), "Table");
    EXPECT_EQ(master.DataViewManager()->GetBaseName(), "Data View");
    EXPECT_EQ(master.DataCursorManager()->GetBaseName(), "Cursor");
    EXPECT_EQ(master.LimitManager()->GetBaseName(), "Limit");
    EXPECT_EQ(master.LabelManager()->GetBaseName(), "Label");
    EXPECT_EQ(master.AnnotationManager()->GetBaseName(), "Annotation");

    // Each case pairs one master Add operation with the manager whose count it must raise.
    struct Case {
        // This is a pointer to a TiPlotMasterManager member taking no arguments and returning the
        // new index.
        int (TiPlotMasterManager::*add)();
        TiPlotObjectManagerCustom* manager;
    } cases[] = {
        {&TiPlotMasterManager::AddChannel, master.ChannelManager()},
        {&TiPlotMasterManager::AddDataView, master.DataViewManager()},
        {&TiPlotMasterManager::AddDataCursor, master.DataCursorManager()},
        {&TiPlotMasterManager::AddLimit, master.LimitManager()},
        {&TiPlotMasterManager::AddLabel, master.LabelManager()},
        {&TiPlotMasterManager::AddAnnotation, master.AnnotationManager()},
        {&TiPlotMasterManager::AddLegend, master.LegendManager()},
        {&TiPlotMasterManager::AddTable, master.TableManager()},
        {&TiPlotMasterManager::AddToolBar, master.ToolBarManager()},
        {&TiPlotMasterManager::AddXAxis, master.XAxisManager()},
        {&TiPlotMasterManager::AddYAxis, master.YAxisManager()},
    };
    for (const Case& c : cases) {
        const int before = c.manager->Count();
        // The call goes through the member pointer. The new index equals the old count, e.g. with
        // 2 legends present AddLegend returns 2. The manager's base name is printed on failure.
        EXPECT_EQ((master.*c.add)(), before) << c.manager->GetBaseName();
        EXPECT_EQ(c.manager->Count(), before + 1);
    }

    // The plot chose XY channels; another class makes the next channel.
    ASSERT_TRUE(master.ChannelClass());
    // The new channel's concrete class is checked by dynamic_cast; a null result means it is not
    // an XY channel.
    EXPECT_NE(dynamic_cast<TiXYPlotChannel*>(plot.TiPlotComponent::Channel(master.AddChannel())), nullptr);
    // Replacing the factory changes the class of channels added from now on.
    master.SetChannelClass(korvan::plot::ChannelFactory<TiPlotChannel>());
    EXPECT_NE(dynamic_cast<TiPlotChannel*>(plot.TiPlotComponent::Channel(master.AddChannel())), nullptr);

    // Together with the toolbar added in the loop, this makes at least two toolbars, so ToolBar(1)
    // below exists.
    plot.AddToolBar();
    // Hiding acts on every toolbar, which the loop checks one by one.
    master.ShowToolBars(false);
    for (int i = 0; i < plot.ToolBarCount(); ++i)
        EXPECT_FALSE(plot.ToolBar(i)->Visible());
    master.ShowToolBars(true);
    EXPECT_TRUE(plot.ToolBar(1)->Visible());
}

// A master built on a bare owner has no channel manager of its own.
TEST(PlotNamedInterfaceTest, AMasterWithoutAChannelClassRefusesToAddAChannel) {
    TComponent owner(nullptr);
    TiPlotMasterManager master(&owner);
    // The missing manager is reported before the missing class. Only after a manager is adopted
    // does the class error appear.
    EXPECT_EQ(RaisedMessage([&] { master.AddChannel(); }), "No Channel objects in this plot");
    korvan::plot::AdoptChannelManager(master);
    EXPECT_EQ(RaisedMessage([&] { master.AddChannel(); }), "Channel class not set");
}

// Every event of the plot, published under its own name as an event.
TEST(PlotNamedInterfaceTest, EveryEventIsPublishedUnderItsName) {
    // Seven mouse event families over these eight kinds give 56 names. Tables, toolbars and labels
    // are left out.
    const std::vector<std::string> mouseKinds{"XAxis",   "YAxis", "DataView",   "Legend",
                                              "Channel", "Limit", "DataCursor", "Annotation"};
    std::vector<std::string> names;
    // Each family is a const char* and each kind a std::string, so family + kind builds a
    // std::string.
    for (const char* family :
         {"OnMouseDown", "OnMouseMove", "OnMouseUp", "OnClick", "OnDblClick", "OnMouseWheel", "OnPopupMenu"})
        for (const std::string& kind : mouseKinds)
            names.push_back(family + kind);
    // The focus events cover seven kinds, leaving out limits and tables.
    for (const char* family : {"OnGotFocus", "OnLostFocus"})
        for (const char* kind :
             {"Channel", "XAxis", "YAxis", "DataCursor", "DataView", "Legend", "Annotation"})
            names.push_back(std::string(family) + kind);
    // The add and remove events cover nine kinds, without toolbars or labels.
    for (const char* family : {"OnAdd", "OnRemove"})
        for (const char* kind : {"Channel", "XAxis", "YAxis", "DataCursor", "DataView", "Legend", "Limit",
                                 "Table", "Annotation"})
            names.push_back(std::string(family) + kind);
    for (const char* kind :
         {"Channel", "XAxis", "YAxis", "DataCursor", "DataView", "Legend", "Limit", "Annotation", "Table"})
        names.push_back(std::string("OnGetMouseCursor") + kind);
    // Events that belong to no single kind are listed one by one.
    for (const char* name : {"OnMouseDownDataPoint",
                             "OnMouseUpDataPoint",
                             "OnMouseMoveDataPoint",
                             "OnClickDataPoint",
                             "OnDblClickDataPoint",
                             "OnDataPointMoved",
                             "OnDataCursorChange",
                             "OnBeforeDataCursorUpdate",
                             "OnXAxisMinChange",
                             "OnYAxisMinChange",
                             "OnXAxisSpanChange",
                             "OnYAxisSpanChange",
                             "OnXAxisMinSpanChange",
                             "OnYAxisMinSpanChange",
                             "OnXAxisMinSpanChangeFinished",
                             "OnYAxisMinSpanChangeFinished",
                             "OnXAxisCustomizeLabel",
                             "OnYAxisCustomizeLabel",
                             "OnXAxisCustomizeHint",
                             "OnYAxisCustomizeHint",
                             "OnDataCursorCustomizeHint",
                             "OnToolBarCustomizeHint",
                             "OnDataPointCustomizeHint",
                             "OnToolBarButtonClick",
                             "OnBeforeToolBarButtonClick",
                             "OnLimitLine1PositionChange",
                             "OnLimitLine2PositionChange",
                             "OnAnnotationCoordinatesChange",
                             "OnAnnotationMoveUser",
                             "OnAnnotationResizeUser",
                             "OnAnnotationCoordinatesChangeFinished",
                             "OnBeforeZoomBox",
                             "OnBeforePrint",
                             "OnAfterPrint",
                             "OnBeforePrintPage",
                             "OnBeforeLoadProperties",
                             "OnAfterLoadProperties",
                             "OnAfterSaveProperties",
                             "OnAfterLoadData",
                             "OnAfterSaveData",
                             "OnAfterPaint",
                             "OnAfterOpenEditor",
                             "OnAfterCloseEditor"})
        names.push_back(name);
    // The component's class info is the registry the form reader and writer use to find properties
    // by name.
    const TClassInfo& info = TiPlotComponent::StaticClassInfo();
    for (const std::string& name : names) {
        const TPropInfo* prop = info.FindProperty(name);
        // ASSERT stops at the first missing event and names it, since the next lines would
        // dereference null.
        ASSERT_NE(prop, nullptr) << name;
        // tkMethod marks the property as an event holding a method, not as a value.
        EXPECT_EQ(prop->Kind, tkMethod) << name;
        // The stored name must equal the requested one character for character.
        EXPECT_EQ(prop->Name, name);
    }
    // Tables and toolbars raise no mouse events, limits no focus events.
    for (const char* none :
         {"OnClickTable", "OnClickToolBar", "OnGotFocusLimit", "OnAddToolBar", "OnAddLabel"})
        EXPECT_EQ(info.FindProperty(none), nullptr) << none;
}

// A form that handles its plot's events.
class TPlotHostForm : public TForm {
    // This macro goes with the StaticClassInfo definition below, which registers the form's
    // methods by name.
    KORVAN_CLASS(TPlotHostForm)
public:
    using TForm::TForm;
    // Handler signatures follow their events: an index for add and click events, the sender for
    // the paint event.
    void PlotAddChannel(int index) { log.push_back("add channel " + std::to_string(index)); }
    void PlotClickXAxis(int index) { log.push_back("click x axis " + std::to_string(index)); }
    void PlotAfterPaint(TObject*) { log.push_back("painted"); }
    // Records each handler call in order, so the tests can compare whole sequences.
    std::vector<std::string> log;
};

// The info is built once, as a function-local static on first call. It names three methods so the
// form text can refer to them by name and the reader can look them up again.
const TClassInfo& TPlotHostForm::StaticClassInfo() {
    static const TClassInfo info =
        korvan::forms::ClassBuilder<TPlotHostForm>("TPlotHostForm", &TForm::StaticClassInfo())
            .Method("PlotAddChannel", &TPlotHostForm::PlotAddChannel)
            .Method("PlotClickXAxis", &TPlotHostForm::PlotClickXAxis)
            .Method("PlotAfterPaint", &TPlotHostForm::PlotAfterPaint)
            .Build();
    return info;
}

TEST(PlotNamedInterfaceTest, AFormStoresThePlotsEventsAsItsMethodsAndBindsThemOnReading) {
    // Registration lets the reader create a TiXYPlot from the class name in the text.
    korvan::plot::RegisterPlotClasses();
    TPlotHostForm form(nullptr);
    form.SetName("Form1");
    auto* plot = new TiXYPlot(&form);
    plot->SetName("Plot1");
    plot->SetParent(&form);
    // Binds the named event to a method of the form, which is what lets the writer store it by the
    // method's name.
    plot->OnAddChannel = korvan::forms::Method(&form, &TPlotHostForm::PlotAddChannel);
    plot->OnClickXAxis = korvan::forms::Method(&form, &TPlotHostForm::PlotClickXAxis);
    plot->OnAfterPaint = korvan::forms::Method(&form, &TPlotHostForm::PlotAfterPaint);
    // The named event and the kind's event are one.
    EXPECT_TRUE(plot->ChannelEvents.OnAdd);
    plot->AddChannel();
    // The XY plot starts with one channel at index 0, so the added channel reports index 1.
    EXPECT_EQ(form.log, std::vector<std::string>{"add channel 1"});
    // The text holds the form, its plot, the plot's objects and its bound events.
    const std::string text = korvan::forms::WriteComponentText(&form);
    for (const char* line :
         {"OnAddChannel = PlotAddChannel", "OnClickXAxis = PlotClickXAxis", "OnAfterPaint = PlotAfterPaint"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;

    TPlotHostForm read(nullptr);
    // Reading rebuilds Plot1 on the new form and binds each stored method name to this form's
    // method of that name.
    korvan::forms::ReadComponentText(text, &read);
    auto* readPlot = dynamic_cast<TiXYPlot*>(read.FindComponent("Plot1"));
    ASSERT_NE(readPlot, nullptr);
    // The events come before the objects in the stream: the add event hears
    // the channels read.
    EXPECT_EQ(read.log, (std::vector<std::string>{"add channel 0", "add channel 1"}));
    read.log.clear();
    // A click on the first X axis raises OnClickXAxis with that axis's index.
    readPlot->DoObjectClick(readPlot->XAxis(0));
    EXPECT_EQ(read.log, std::vector<std::string>{"click x axis 0"});
    // Writing the read form again gives identical text, so events and both channels survive the
    // round trip.
    EXPECT_EQ(korvan::forms::WriteComponentText(&read), text);
}

} // namespace
