/*
 * Tests the OPC manager component: a hidden control that keeps a fixed size, makes its groups
 * through a loadable OPC library, streams them with its form, and relays the library's group
 * updates to the GUI thread. OPCManagerTest works on managers with no parent.
 * OPCManagerControlTest builds a parent form for each test and destroys it before the base fixture
 * tears down. Use chooses the fake library a test runs against, or an empty name to run without
 * one. TakeLog drains the calls the fake recorded, and FireGroupUpdate stands in for an update
 * callback from the library. The explorer tests also check the single window that all managers
 * share.
 */
#include "controls/plot/opc/OPCManager.h"
#include "controls/plot/opc/OPCExplorerForm.h"
#include "controls/plot/opc/OPCExplorerTree.h"
#include "platform/forms/Application.h"
#include "platform/forms/Filer.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormText.h"
#include "platform/forms/GuiThread.h"
#include "platform/gfx/ImageList.h"
#include "tests/controls/plot/PlotTestSupport.h"
#include "tests/controls/plot/opc/OPCTestSupport.h"
#include "tests/support/gui/GuiHarness.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using korvan::testing::PlotPixel;
using korvan::testing::RaisedMessage;

namespace {

// Fixture for managers made on the stack with no parent; all library setup is left to OPCFixture
// and Use.
class OPCManagerTest : public korvan::testing::OPCFixture {};

// Adds a parent form, so managers can be shown, grabbed as images and written out as form text.
class OPCManagerControlTest : public korvan::testing::OPCFixture {
protected:
    void SetUp() override {
        // A GUI application must exist before any form or control is created.
        korvan::testing::EnsureGuiApplication();
        // Registration lets ReadComponentText create TiOPCManager objects by class name when a
        // form is read back.
        korvan::plot::opc::RegisterOPCClasses();
        form = std::make_unique<TForm>(nullptr);
        form->SetName("OPCForm");
        form->SetBounds(0, 0, 120, 80);
    }
    void TearDown() override {
        // The form owns the managers that AddManager made, so it is reset first. That deletes them
        // while the fixture's library still exists, and only then does the base TearDown run.
        form.reset();
        OPCFixture::TearDown();
    }
    // The manager gets the form as both owner and parent, so the tests never delete it themselves.
    TiOPCManager* AddManager(const std::string& name) {
        auto* manager = new TiOPCManager(form.get());
        manager->SetName(name);
        manager->SetParent(form.get());
        return manager;
    }
    std::unique_ptr<TForm> form;
};

// Whatever size is asked, the manager keeps a 28 x 28 square and starts hidden. For example,
// SetBounds(5, 6, 100, 3) gives the rect (5, 6, 33, 34), which is 5 + 28 by 6 + 28, and a width of
// 0 still reads 28.
TEST_F(OPCManagerControlTest, AHiddenSquareOfTwentyEightWhateverTheBoundsAsked) {
    Use("");
    TiOPCManager* manager = AddManager("OPCManager1");
    EXPECT_FALSE(manager->Visible());
    EXPECT_EQ(manager->ControlStyle(),
              TControlStyle(csCaptureMouse | csClickEvents | csDoubleClicks | csReplicatable));
    manager->SetBounds(5, 6, 100, 3);
    EXPECT_EQ(manager->BoundsRect(), TRect(5, 6, 33, 34));
    manager->SetWidth(0);
    EXPECT_EQ(manager->Width(), 28);
    // One 24-pixel image, drawn at (2, 2), leaves a 2-pixel border on each side of the square: 2 +
    // 24 + 2 = 28.
    EXPECT_EQ(manager->Images().Count(), 1);
    EXPECT_EQ(manager->Images().Width(), 24);

    // Shown, it is a raised square with its picture at (2, 2); disabled,
    // the picture is greyed.
    manager->SetBounds(40, 20, 28, 28);
    manager->SetVisible(true);
    form->Show();
    const QImage enabled = korvan::testing::Grab(manager);
    korvan::testing::SavePng(enabled, "opc_manager");
    // Raised bevel: highlight on the top and left edges, shadow on the right and bottom. (1, 27)
    // lies on the bottom row, so it is shadow, while (0, 26) on the left edge is still highlight.
    EXPECT_EQ(PlotPixel(enabled, 0, 0), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(PlotPixel(enabled, 0, 26), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(PlotPixel(enabled, 27, 0), ColorToRGB(clBtnShadow));
    EXPECT_EQ(PlotPixel(enabled, 27, 27), ColorToRGB(clBtnShadow));
    EXPECT_EQ(PlotPixel(enabled, 1, 27), ColorToRGB(clBtnShadow));
    // The picture's server frame starts at its (1, 1); its white is clear.
    EXPECT_EQ(PlotPixel(enabled, 3, 3), clBlack);
    EXPECT_EQ(manager->Images().Image(0).pixelColor(0, 0).alpha(), 0);
    manager->SetEnabled(false);
    const QImage disabled = korvan::testing::Grab(manager);
    korvan::testing::SavePng(disabled, "opc_manager_disabled");
    // Only the 24 x 24 picture area starting at (2, 2) is compared; the border stays highlight
    // when disabled.
    EXPECT_NE(disabled.copy(2, 2, 24, 24), enabled.copy(2, 2, 24, 24));
    EXPECT_EQ(PlotPixel(disabled, 0, 0), ColorToRGB(clBtnHighlight));
}

// A form stores its managers' groups in its text and reads them back in order; a manager with no
// groups reads back with none.
TEST_F(OPCManagerControlTest, AFormKeepsTheGroupsOfTheManagerItHolds) {
    Use("");
    TiOPCManager* manager = AddManager("OPCManager1");
    manager->GroupAdd("Fast", "Box", "Srv.1", 100);
    manager->GroupAdd("Slow", "Local", "Srv.2", 2000);
    AddManager("OPCManager2"); // no groups: nothing written for them
    const std::string text = korvan::forms::WriteComponentText(form.get());
    // Hidden and 28 x 28 are the defaults: not written.
    const std::string managers = text.substr(text.find("object OPCManager1"));
    EXPECT_EQ(managers.find("Visible"), std::string::npos) << text;
    EXPECT_EQ(managers.find("Width"), std::string::npos) << text;

    // Reading into a fresh form recreates the managers by name through the registered classes.
    TForm read(nullptr);
    korvan::forms::ReadComponentText(text, &read);
    auto* back = korvan::testing::Find<TiOPCManager>(&read, "OPCManager1");
    ASSERT_NE(back, nullptr);
    // This is an ASSERT so that Groups(1) below is never called on a shorter list.
    ASSERT_EQ(back->GroupCount(), 2) << text;
    EXPECT_EQ(back->Groups(1).Name(), "Slow");
    EXPECT_EQ(back->Groups(1).ComputerName(), "Local");
    EXPECT_EQ(back->Groups(1).OPCServerName(), "Srv.2");
    EXPECT_EQ(back->Groups(1).UpdateRate(), 2000);
    EXPECT_EQ(back->Groups(0).Name(), "Fast");
    EXPECT_EQ(korvan::testing::Find<TiOPCManager>(&read, "OPCManager2")->GroupCount(), 0);
    EXPECT_FALSE(back->Visible());
    EXPECT_EQ(back->Width(), 28);
}

TEST_F(OPCManagerTest, GroupsAreMadeInTheLibraryAndTheirUpdatesArriveOnTheGuiThread) {
    Use(korvan::testing::kFakeOPCFull);
    std::vector<std::string> events;
    {
        TiOPCManager manager(nullptr);
        // Each event names the manager that relays it.
        const auto from = [&](TObject* sender) { return sender == &manager ? "" : "(stranger) "; };
        manager.OnBeforeGroupUpdate = [&](TObject* sender, const std::string& name) {
            events.push_back(from(sender) + std::string("before ") + name);
        };
        manager.OnAfterGroupUpdate = [&](TObject* sender, const std::string& name) {
            events.push_back(from(sender) + std::string("after ") + name);
        };
        // GroupAdd returns the new group's index, 0 for the first; the library hands back a
        // nonzero handle that the group keeps.
        EXPECT_EQ(manager.GroupAdd("GRP", "Local", "Srv", 250), 0);
        const std::int32_t handle = manager.Groups(0).DLLGroupHandle();
        EXPECT_NE(handle, 0);
        EXPECT_EQ(TakeLog(), "GroupAdd GRP,Local,Srv,250 -> " + std::to_string(handle) + "\n");
        // The lookup ignores case, so "grp" finds "GRP"; an unknown name gives -1.
        EXPECT_EQ(manager.GetGroupIndex("grp"), 0);
        EXPECT_EQ(manager.GetGroupIndex("other"), -1);

        // Fired updates are queued, not delivered, so events stays empty until
        // ProcessPendingCalls. An update whose handle no group owns is still relayed, with an
        // empty group name, which gives four events in all.
        FireGroupUpdate(handle);
        FireGroupUpdate(handle + 50); // a group this manager does not have
        EXPECT_TRUE(events.empty());
        korvan::forms::ProcessPendingCalls();
        EXPECT_EQ(events, (std::vector<std::string>{"before GRP", "after GRP", "before ", "after "}));

        // Each group command goes to the library with the group's handle, in call order.
        manager.Groups(0).SetUpdateRate(100);
        manager.Groups(0).Suspend();
        EXPECT_EQ(TakeLog(), "GroupSetUpdateRate " + std::to_string(handle) + ",100\nGroupSuspend " +
                                 std::to_string(handle) + "\n");
        EXPECT_EQ(manager.ServerConnectionNames(), (std::vector<std::string>{"Server0", "Server1"}));
        // This update is queued but not yet processed when the manager is destroyed at the end of
        // the block.
        FireGroupUpdate(handle);
    } // the first manager deletes its groups and says goodbye
    // On destruction the manager deletes each group in the library, then reports itself destroyed.
    EXPECT_EQ(TakeLog(), "GroupDelete 1\nManagerDestroyed\n");
    korvan::forms::ProcessPendingCalls(); // the update fired before the end reaches no one
    // Still four: the update queued just before destruction is dropped along with its manager.
    EXPECT_EQ(events.size(), 4u);
}

// A group's own commands, closing every connection and listing the
// connections ask the library directly, so without it they raise; making
// and deleting groups stays quiet.
TEST_F(OPCManagerTest, WithoutTheLibraryGroupsAreOnlyValuesAndTheirCommandsRaise) {
    Use("");
    TiOPCManager manager(nullptr);
    manager.GroupAdd("A", "Local", "Srv", 500);
    // Without the library no handle is made and it stays 0, but the group is still added.
    EXPECT_EQ(manager.Groups(0).DLLGroupHandle(), 0);
    const std::function<void()> commands[] = {
        [&] { manager.Groups(0).Suspend(); },         [&] { manager.Groups(0).Resume(); },
        [&] { manager.Groups(0).SetUpdateRate(20); }, [&] { manager.CloseAllServerConnections(); },
        [&] { manager.ServerConnectionNames(); },
    };
    // Every command raises the same library-missing message.
    for (const auto& command : commands)
        EXPECT_EQ(RaisedMessage(command), "Tashel OPC DLL Not Found.");
    // The rate is stored before the library is asked.
    EXPECT_EQ(manager.Groups(0).UpdateRate(), 20);
    // Clearing groups asks nothing of the library, so it does not raise here.
    manager.GroupClear();
    EXPECT_EQ(manager.GroupCount(), 0);
}

// WriteToStream and ReadFromStream carry every group, and reading replaces whatever the manager
// held before. A stream holding only a list start, without what WriteToStream writes, leaves no
// groups.
TEST_F(OPCManagerTest, TheGroupStreamGivesBackEveryGroupAndNeedsItsMarker) {
    Use("");
    TiOPCManager manager(nullptr);
    // With no groups there is nothing to write, which is why a manager without groups adds nothing
    // to form text.
    EXPECT_FALSE(manager.DoWriteToStream());
    manager.GroupAdd("A", "Box", "Srv.1", 250);
    manager.GroupAdd("B", "Local", "Srv.2", 500);
    korvan::forms::FormTokens tokens;
    TWriter writer(tokens);
    manager.WriteToStream(writer);

    TiOPCManager back(nullptr);
    // A stale group that reading must discard.
    back.GroupAdd("old", "", "", 1);
    TReader reader(tokens);
    back.ReadFromStream(reader);
    ASSERT_EQ(back.GroupCount(), 2);
    EXPECT_EQ(back.Groups(0).Name(), "A");
    EXPECT_EQ(back.Groups(0).ComputerName(), "Box");
    EXPECT_EQ(back.Groups(0).OPCServerName(), "Srv.1");
    EXPECT_EQ(back.Groups(0).UpdateRate(), 250);
    EXPECT_EQ(back.Groups(1).Name(), "B");

    korvan::forms::FormTokens other;
    TWriter otherWriter(other);
    otherWriter.WriteListBegin();
    TReader otherReader(other);
    back.ReadFromStream(otherReader);
    EXPECT_EQ(back.GroupCount(), 0);
}

} // namespace

namespace {

using korvan::plot::opc::SharedOPCExplorer;

// Each node becomes its text plus its image index, for example "Server0 2", so order and icons are
// checked together.
std::vector<std::string> Texts(const std::vector<std::unique_ptr<TiOPCTreeNode>>& nodes) {
    std::vector<std::string> texts;
    for (const auto& node : nodes)
        texts.push_back(node->text + " " + std::to_string(node->imageIndex));
    return texts;
}

// The manager's popup menu and its two group-update events are published.
TEST_F(OPCManagerControlTest, ThePopupMenuAndTheGroupUpdateEventsArePublished) {
    // The properties are looked up through the class's published type information.
    const TClassInfo& info = TiOPCManager::StaticClassInfo();
    for (const char* name : {"OnBeforeGroupUpdate", "OnAfterGroupUpdate", "PopupMenu"}) {
        const TPropInfo* prop = info.FindProperty(name);
        ASSERT_NE(prop, nullptr) << name;
        // Events are method properties and the popup menu is a class property; names starting with
        // 'O' are the two events.
        EXPECT_EQ(prop->Kind, name[0] == 'O' ? tkMethod : tkClass) << name;
    }
}

TEST_F(OPCManagerControlTest, TheExplorerListsTheLibrarysConnectionsInOneSharedWindow) {
    Use(korvan::testing::kFakeOPCFull);
    TiOPCManager* first = AddManager("OPCManager1");
    // No explorer exists until a manager asks to show one.
    ASSERT_EQ(SharedOPCExplorer(), nullptr);
    first->ExplorerShow();
    TiOPCExplorerForm* explorer = SharedOPCExplorer();
    ASSERT_NE(explorer, nullptr);
    // The application owns the window, so it outlives the form and its managers, and the test
    // deletes it itself.
    EXPECT_EQ(explorer->Owner(), Application);
    EXPECT_EQ(explorer->Caption(), "Tashel OPC Explorer");
    EXPECT_EQ(explorer->FormStyle(), fsStayOnTop);
    EXPECT_EQ(explorer->Position(), poScreenCenter);
    EXPECT_EQ(explorer->Width(), 256);
    EXPECT_EQ(explorer->Height(), 319);
    EXPECT_TRUE(explorer->Visible());
    // Asked for 100 x 100, the window stops at 250 x 300. The old size is put back before the tree
    // is grabbed.
    explorer->SetBounds(explorer->Left(), explorer->Top(), 100, 100);
    EXPECT_EQ(explorer->Width(), 250);
    EXPECT_EQ(explorer->Height(), 300);
    explorer->SetBounds(explorer->Left(), explorer->Top(), 256, 319);

    // Sorted by text at each level; the groups stay empty.
    const TiOPCExplorerTree& tree = explorer->TreeView();
    // Roots are sorted by text, so "Groups" comes before "Servers Connections"; the number after
    // each is its image index.
    EXPECT_EQ(Texts(tree.Roots()), (std::vector<std::string>{"Groups 1", "Servers Connections 0"}));
    EXPECT_EQ(Texts(explorer->ServersTreeNode()->children),
              (std::vector<std::string>{"Server0 2", "Server1 2"}));
    EXPECT_TRUE(explorer->GroupsTreeNode()->children.empty());
    korvan::testing::SavePng(korvan::testing::Grab(explorer), "opc_explorer");

    // Another manager shows the same window, refreshed.
    AddManager("OPCManager2")->ExplorerShow();
    EXPECT_EQ(SharedOPCExplorer(), explorer);
    EXPECT_EQ(explorer->TreeView().Roots().size(), 2u);
    // Deleting the window clears the shared pointer, so the next show makes a new one.
    delete explorer;
    EXPECT_EQ(SharedOPCExplorer(), nullptr);

    // Without the library the connections cannot be listed: showing the
    // explorer raises as the library's questions do, and the window, its
    // two roots alone, stays hidden.
    auto library = korvan::plot::opc::InstallOPCLibrary(std::make_unique<korvan::plot::opc::OPCLibrary>());
    EXPECT_EQ(RaisedMessage([&] { first->ExplorerShow(); }), "Tashel OPC DLL Not Found.");
    // The fake is restored before the checks, so the rest of the test runs with it again.
    korvan::plot::opc::InstallOPCLibrary(std::move(library));
    // The window is made before the listing of servers raises, so it exists but was never shown.
    ASSERT_NE(SharedOPCExplorer(), nullptr);
    EXPECT_TRUE(SharedOPCExplorer()->ServersTreeNode()->children.empty());
    EXPECT_FALSE(SharedOPCExplorer()->Visible());
    // Deleted here because the application, not the form, owns it.
    delete SharedOPCExplorer();
}

} // namespace
