// The unit's setup from the menus: the panel lock with a right and a wrong
// password, the device ID and network address, and the test tone; each
// window ends by the window system's close request where it has one.

#include "controls/gdip/GDIPicture.h"
#include "controls/gdip/OfficeImage.h"
#include "platform/forms/VirtualKeys.h"
#include "tests/e2e/UserRoadsFixture.h"
#include "ui/dialogs/FAbout.h"
#include "ui/dialogs/FExit.h"
#include "ui/dialogs/FLockSetup.h"
#include "ui/dialogs/FNetworkSetup.h"
#include "ui/dialogs/FRs232CodeEnglish.h"
#include "ui/dialogs/FTest.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include <set>

using namespace korvan;
using namespace korvan::test;

namespace {

class SetupRoads : public UserRoadsTest {
protected:
    // The link button, clicked while on line, closes the link.
    void GoOffLine() {
        input.Click(fmMain->rzbMenuLink);
        ASSERT_TRUE(pump.RunUntil(
            [&] { return !fmMain->Connection().IsLinkOpen() && fmMain->rzbMenuLink->Enabled(); }));
    }
    // A field emptied by keys, then `text` typed.
    void Retype(TEdit* field, const char* text) {
        input.Click(field);
        input.Key(field, VK_END);
        for (int i = 0; i < 3; ++i)
            input.Key(field, VK_BACK);
        input.Type(field, text);
    }
};

// The colours a picture of a window area holds.
std::size_t ColoursIn(const QImage& image) {
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours.size();
}

TEST_F(SetupRoads, LockThePanelThenUnlockItWithAWrongAndTheRightPassword) {
    ASSERT_TRUE(ConnectToUnit());
    When([] { return Up(fmLockSetup); },
         [this] {
             Focus(fmLockSetup);
             input.Type(fmLockSetup->edName, "4321");
             input.Click(fmLockSetup->btnOK);
         });
    ClickMenu(fmMain->Lock);
    ASSERT_TRUE(pump.RunUntil([&] { return !fmLockSetup->Visible() && !fmMain->Connection().IsLinkOpen(); }));
    EXPECT_TRUE(unit.IsLocked());
    EXPECT_EQ(unit.Password(), "4321");

    // Connecting again meets the locked panel: the prompt takes a wrong
    // password (reported, the prompt stays), then the right one. Each try
    // waits until the prompt has put the keyboard back into its field, as
    // a user sees the selected field before typing: the box's answer
    // returns to the prompt only after its window has gone.
    std::vector<std::string> tried;
    pump.reactions.push_back([&] {
        if (!Up(fmLockPassWord) || fmLockPassWord->tmCheck->Enabled() || fmLockPassWord->tmCmd->Enabled() ||
            !HasKeyboard(fmLockPassWord->Window()) || !fmLockPassWord->edName->Focused() ||
            tried.size() >= 2 || tried.size() > boxes.size())
            return;
        tried.push_back(tried.empty() ? "1111" : "4321");
        Focus(fmLockPassWord);
        input.Type(fmLockPassWord->edName, tried.back());
        input.Click(fmLockPassWord->btnOK);
    });
    Reconnect();
    EXPECT_EQ(tried, (std::vector<std::string>{"1111", "4321"}));
    EXPECT_EQ(boxes, (std::vector<std::string>{"Password Error!!"}));
    EXPECT_FALSE(unit.IsLocked());
    EXPECT_FALSE(fmLockPassWord->Visible());
}

// The ID and address fields take input only off line (the manual setting
// is the window's only one and stays hidden): the link button first, then
// both typed and Set; the link button then connects under the new ID to
// the typed address. Closed by its close request, the window applies
// nothing.
TEST_F(SetupRoads, IdAndNetworkAddressSetup) {
    ASSERT_TRUE(ConnectToUnit());
    input.Click(fmMain->rzbMenuLink);
    ASSERT_TRUE(
        pump.RunUntil([&] { return !fmMain->Connection().IsLinkOpen() && fmMain->rzbMenuLink->Enabled(); }));
    unit.SetDeviceId(7);
    auto retype = [this](TEdit* field, const char* text) {
        input.Click(field);
        input.Key(field, VK_END);
        for (int i = 0; i < 3; ++i)
            input.Key(field, VK_BACK);
        input.Type(field, text);
    };
    When([] { return Up(fmNetworkSetup); },
         [this, retype] {
             retype(fmNetworkSetup->edId, "7");
             const std::pair<TEdit*, const char*> octets[] = {{fmNetworkSetup->edIp1, "127"},
                                                              {fmNetworkSetup->edIp2, "0"},
                                                              {fmNetworkSetup->edIp3, "0"},
                                                              {fmNetworkSetup->edIp4, "1"}};
             for (const auto& [field, text] : octets)
                 retype(field, text);
             input.Click(fmNetworkSetup->bnSet);
         });
    ClickMenu(fmMain->NetworkSetup);
    EXPECT_FALSE(fmNetworkSetup->Visible());
    EXPECT_EQ(fmMain->lbShowIp->Caption(), "IP : 127.0.0.1");
    EXPECT_EQ(fmMain->Connection().IpAddress, 0x7F000001u);
    unit.ClearReceived();
    Reconnect();
    for (const UnitRequest& r : unit.Received())
        EXPECT_EQ(r.destination, 7);

    When([] { return Up(fmNetworkSetup); }, [this] { input.CloseRequest(fmNetworkSetup); });
    ClickMenu(fmMain->NetworkSetup);
    EXPECT_FALSE(fmNetworkSetup->Visible());
    EXPECT_TRUE(fmMain->Connection().Online);
}

// After Lock the link is closed; with the unit out of reach the link
// button scans, the scan dialog reports that nothing was found, and the
// button stays usable: with the unit back (its panel locked, the unlock
// prompt answered) the editor connects, edits and stores.
TEST_F(SetupRoads, AScanFindingNothingAfterLockLeavesTheLinkButtonUsable) {
    ASSERT_TRUE(ConnectToUnit());
    When([] { return Up(fmLockSetup); },
         [this] {
             Focus(fmLockSetup);
             input.Click(fmLockSetup->btnOK);
         });
    ClickMenu(fmMain->Lock);
    ASSERT_TRUE(pump.RunUntil([&] { return !fmLockSetup->Visible() && !fmMain->Connection().IsLinkOpen(); }));
    ASSERT_TRUE(unit.IsLocked());
    const std::uint16_t listening = tcp->Port();
    tcp.reset();
    // The pump holds the clock while a request waits for its reply; from
    // a unit out of reach none comes.
    pump.reactions.push_back([&] {
        if (!tcp && fmMain->Connection().IsLinkOpen())
            clock.Advance(50);
    });

    std::string scanned;
    When(
        [] {
            return Up(fmNetwork) && fmNetwork->btnExit->Enabled() && !fmNetwork->tmConnect->Enabled() &&
                   !fmNetwork->tmLinkBroken->Enabled();
        },
        [&] {
            scanned = fmNetwork->lblScan->Caption();
            Focus(fmNetwork);
            input.Click(fmNetwork->btnExit);
        });
    input.Click(fmMain->rzbMenuLink);
    ASSERT_TRUE(
        pump.RunUntil([&] { return !scanned.empty() && !fmNetwork->Visible(); }, std::chrono::seconds(10)))
        << "the scan dialog never showed its end; it shows \"" << fmNetwork->lblScan->Caption() << "\"";
    EXPECT_EQ(scanned, "No Device found.");
    EXPECT_TRUE(fmMain->rzbMenuLink->Enabled());

    tcp = std::make_unique<SimTcpTransport>(unit, listening);
    bool unlocked = false;
    pump.reactions.push_back([&] {
        if (unlocked || !Up(fmLockPassWord) || fmLockPassWord->tmCheck->Enabled() ||
            !HasKeyboard(fmLockPassWord->Window()) || !fmLockPassWord->edName->Focused())
            return;
        unlocked = true;
        input.Type(fmLockPassWord->edName, "8362");
        input.Click(fmLockPassWord->btnOK);
    });
    ExpectScanConnectEditStore(9);
    EXPECT_TRUE(unlocked);
    EXPECT_FALSE(unit.IsLocked());
}

// Opened again after Exit, the dialog has the keyboard in the ID field
// with its text selected: typed digits replace the ID, Return keeps the
// dialog up, and Set applies it.
TEST_F(SetupRoads, EachShowingOfTheIdDialogPutsTheKeyboardInTheIdField) {
    ASSERT_TRUE(ConnectToUnit());
    GoOffLine();
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        When([] { return Up(fmNetworkSetup) && HasKeyboard(fmNetworkSetup->Window()); },
             [this, showing] {
                 if (showing == 1) {
                     input.Click(fmNetworkSetup->bnExit);
                     return;
                 }
                 PressKey('7', "7");
                 PressKey(Qt::Key_Return, "\r");
                 EXPECT_TRUE(fmNetworkSetup->Visible());
                 input.Click(fmNetworkSetup->bnSet);
             });
        ClickMenu(fmMain->NetworkSetup);
        EXPECT_FALSE(fmNetworkSetup->Visible());
    }
    EXPECT_EQ(fmMain->lbShowIdNumber->Caption(), "ID : 7");
    EXPECT_EQ(fmMain->Connection().UnitId, 7);
    unit.SetDeviceId(7);
    unit.ClearReceived();
    ExpectScanConnectEditStore(9);
    for (const UnitRequest& r : unit.Received())
        EXPECT_EQ(r.destination, 7);
}

// A field that holds no number stops everything: Tab takes the keyboard on
// to Set, whose Return shows the conversion error once and applies
// nothing, not even the valid ID typed before; Exit still closes the
// dialog.
TEST_F(SetupRoads, AnEmptiedOctetAppliesNothingAndExitStillCloses) {
    ASSERT_TRUE(ConnectToUnit());
    GoOffLine();
    const std::uint32_t addressBefore = fmMain->Connection().IpAddress;
    bool setFocused = false, stayed = false;
    When([] { return Up(fmNetworkSetup) && HasKeyboard(fmNetworkSetup->Window()); },
         [&] {
             Retype(fmNetworkSetup->edId, "7");
             Retype(fmNetworkSetup->edIp4, "");
             PressKey(Qt::Key_Tab, "\t");
             setFocused = fmNetworkSetup->bnSet->Focused();
             PressKey(Qt::Key_Return, "\r");
             stayed = fmNetworkSetup->Visible();
             input.Click(fmNetworkSetup->bnExit);
         });
    ClickMenu(fmMain->NetworkSetup);
    EXPECT_FALSE(fmNetworkSetup->Visible());
    EXPECT_TRUE(setFocused);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(boxes, std::vector<std::string>{"'' is not a valid integer value."});
    EXPECT_EQ(fmMain->lbShowIdNumber->Caption(), "ID : 1");
    EXPECT_EQ(fmMain->Connection().UnitId, 1);
    EXPECT_EQ(fmMain->Connection().IpAddress, addressBefore);
    ExpectScanConnectEditStore(9);
    for (const UnitRequest& r : unit.Received())
        EXPECT_EQ(r.destination, 1);
}

// Numbers out of a field's range are never wrapped: a pasted "-5" octet
// goes in as 0 and "999" as 255, shown in the window; an ID of 0 is refused
// with the ID error and the ID stays.
TEST_F(SetupRoads, OutOfRangeNumbersAreClampedOrRefusedNeverWrapped) {
    ASSERT_TRUE(ConnectToUnit());
    GoOffLine();
    std::vector<std::string> informed;
    AnswerInformationBoxes(informed);
    When([] { return Up(fmNetworkSetup) && HasKeyboard(fmNetworkSetup->Window()); },
         [&] {
             const std::pair<TEdit*, const char*> octets[] = {{fmNetworkSetup->edIp1, "127"},
                                                              {fmNetworkSetup->edIp2, "999"},
                                                              {fmNetworkSetup->edIp3, "0"},
                                                              {fmNetworkSetup->edIp4, ""}};
             for (const auto& [field, text] : octets)
                 Retype(field, text);
             QGuiApplication::clipboard()->setText("-5");
             input.Key(fmNetworkSetup->edIp4, 'V', ssCtrl, "\x16");
             EXPECT_EQ(fmNetworkSetup->edIp4->Text(), "-5");
             input.Click(fmNetworkSetup->bnSet);
         });
    ClickMenu(fmMain->NetworkSetup);
    EXPECT_FALSE(fmNetworkSetup->Visible());
    EXPECT_EQ(fmMain->lbShowIp->Caption(), "IP : 127.255.0.0");
    EXPECT_EQ(fmMain->Connection().IpAddress, 0x7FFF0000u);

    When([] { return Up(fmNetworkSetup) && HasKeyboard(fmNetworkSetup->Window()); },
         [&] {
             Retype(fmNetworkSetup->edId, "0");
             input.Click(fmNetworkSetup->bnSet);
         });
    ClickMenu(fmMain->NetworkSetup);
    EXPECT_FALSE(fmNetworkSetup->Visible());
    EXPECT_EQ(boxes, std::vector<std::string>{});
    EXPECT_EQ(informed, std::vector<std::string>{"ID Setting Error"});
    EXPECT_EQ(fmMain->Connection().UnitId, 1);
    EXPECT_EQ(fmMain->lbShowIdNumber->Caption(), "ID : 1");
}

TEST_F(SetupRoads, TestToneSourcesAndSineFrequency) {
    ASSERT_TRUE(ConnectToUnit());
    bool done = false;
    When([] { return Up(fmTest); },
         [this, &done] {
             struct Case {
                 TRadioButton* button;
             } cases[] = {
                 {fmTest->rbPinkNoise}, {fmTest->rbWhiteNoise}, {fmTest->rbSineWave}, {fmTest->rbAnalogIn}};
             for (const Case& c : cases) {
                 SCOPED_TRACE(c.button->Name());
                 input.Click(c.button);
                 ASSERT_TRUE(pump.RunUntil(
                     [&] { return LinkIdle() && unit.ImageWord(sim_image::WorkMode) == c.button->Tag(); }));
             }
             // A sine at another frequency: the list opened and stepped by keys.
             input.Click(fmTest->rbSineWave);
             input.Click(fmTest->cbSineFreq);
             input.Key(fmTest->cbSineFreq, VK_DOWN);
             input.Key(fmTest->cbSineFreq, VK_DOWN);
             input.Key(fmTest->cbSineFreq, VK_RETURN, 0, "\r");
             const int chosen = fmTest->cbSineFreq->ItemIndex();
             EXPECT_GT(chosen, 0);
             ASSERT_TRUE(pump.RunUntil([&] {
                 return LinkIdle() && unit.ImageWord(sim_image::SineFrequency) == chosen &&
                        unit.ImageWord(sim_image::WorkMode) == fmTest->rbSineWave->Tag();
             }));
             input.CloseRequest(fmTest);
             done = true;
         });
    ClickMenu(fmMain->TestTone);
    EXPECT_TRUE(done);
    EXPECT_FALSE(fmTest->Visible());
}

// Help, then "RS232 Code Table": the protocol help opens over the main
// window with its packet tables drawn where the text leaves room for them
// (their pictures are decoded only now, not while the editor starts), and
// its close request closes it.
TEST_F(SetupRoads, ProtocolHelpFromTheHelpMenuShowsItsTables) {
    ASSERT_TRUE(ConnectToUnit());
    TAdvOfficeImage* table = fmRs232CodeEnglish->AdvOfficeImage[0];
    EXPECT_FALSE(table->Picture()->Data().Decoded());
    bool shown = false;
    When([] { return Up(fmRs232CodeEnglish); },
         [this, table, &shown] {
             shown = true;
             EXPECT_TRUE(table->Picture()->Data().Decoded());
             // A drawn table is lines and text on its ground; an undrawn
             // one is the page's plain colour.
             EXPECT_GT(ColoursIn(korvan::testing::Grab(table)), 2u);
             input.CloseRequest(fmRs232CodeEnglish);
         });
    ClickMenu(fmMain->Rs232Code);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(fmRs232CodeEnglish->Visible());
}

// About on the menu bar: the window names the program and its version and
// closes by its OK button.
TEST_F(SetupRoads, AboutShowsTheProgramAndClosesByOk) {
    ASSERT_TRUE(ConnectToUnit());
    std::string program, version;
    When([] { return Up(fmAbout); },
         [&] {
             program = fmAbout->lbProgram->Caption();
             version = fmAbout->lbVersion->Caption();
             input.Click(fmAbout->btnOK);
         });
    ClickMenu(fmMain->About);
    EXPECT_EQ(program, "KORVAN Editor");
    EXPECT_EQ(version, "V1.0");
    EXPECT_FALSE(fmAbout->Visible());
    EXPECT_TRUE(fmMain->Connection().Online);
}

// Closing the main window by its border icon asks first: Cancel keeps the
// editor on line. File, Exit asks again, and OK closes it for good.
TEST_F(SetupRoads, LeavingAsksFirstByTheBorderIconAndByFileExit) {
    ASSERT_TRUE(ConnectToUnit());
    input.CloseRequest(fmMain);
    ASSERT_TRUE(pump.RunUntil([] { return Up(fmExit); }));
    EXPECT_EQ(fmExit->lbExit->Caption(), "Are you sure to quit ?");
    input.Click(fmExit->btnCancel);
    EXPECT_FALSE(fmExit->Visible());
    EXPECT_TRUE(fmMain->Visible());
    EXPECT_TRUE(fmMain->Connection().Online);

    When([] { return Up(fmExit) && fmExit->Modal(); }, [this] { input.Click(fmExit->btnOK); });
    ClickMenu(fmMain->Exit);
    EXPECT_FALSE(fmExit->Visible());
    EXPECT_FALSE(fmMain->Visible());
    EXPECT_FALSE(fmMain->Connection().NetLink);
    EXPECT_TRUE(Application->Terminated());
}

} // namespace
