// The main menu, its handlers and the main window's texts.

#include "ui/main/MainWindow.h"

#include "platform/forms/Dialogs.h"
#include "platform/forms/Method.h"
#include "ui/dialogs/FAbout.h"
#include "ui/dialogs/FChNameList.h"
#include "ui/dialogs/FCopy.h"
#include "ui/dialogs/FExit.h"
#include "ui/dialogs/FFactory.h"
#include "ui/dialogs/FHidData.h"
#include "ui/dialogs/FLinkSel.h"
#include "ui/dialogs/FLockSetup.h"
#include "ui/dialogs/FMemo.h"
#include "ui/dialogs/FNetworkSetup.h"
#include "ui/dialogs/FRs232Code.h"
#include "ui/dialogs/FRs232CodeEnglish.h"
#include "ui/dialogs/FTest.h"
#include "ui/dialogs/ModalWindows.h"
#include "ui/main/form/FormLanguage.h"

namespace {

// Language items carry the language in their tag.
enum LanguageTag { TagChineseGB = 0, TagChineseBig5 = 1, TagEnglish = 2 };

using Item = TMenuItem* TfmMain::*;
using Click = void (TfmMain::*)(TObject*);

// One item of the main menu: where the window keeps it, its parent (none
// for the menu bar), name, stored caption, language key, visibility, tag
// and click handler. The rows are in the order the menu shows them.
struct MenuRow {
    Item item;
    Item parent;
    const char* name;
    const char* caption;
    // Rows with no key keep their stored caption in every language, for example the separators and
    // the two hidden Help items.
    const char* key = nullptr;
    bool visible = true;
    // Only the language rows set a tag. SelectLanguage reads it to decide which language to
    // choose.
    int tag = 0;
    // Rows with no handler get no OnClick. The Traditional Chinese row is one of them.
    Click click = nullptr;
};

// Hidden exists so that a row reads as hidden rather than as a bare false. Bar marks a row that
// hangs on the menu bar itself.
constexpr bool Hidden = false;
constexpr Item Bar = nullptr;

// Every parent row comes before its children. BuildMenu reads the parent's member while adding a
// child, so the parent must already be assigned by then.
constexpr MenuRow MenuRows[] = {
    {&TfmMain::File, Bar, "File", "File", "SID_FILE"},
    {&TfmMain::Open, &TfmMain::File, "Open", "Open", "SID_OPEN", true, 0, &TfmMain::OpenClick},
    {&TfmMain::Save, &TfmMain::File, "Save", "Save", "SID_SAVE", true, 0, &TfmMain::SaveClick},
    {&TfmMain::N1, &TfmMain::File, "N1", "-"},
    {&TfmMain::Upload, &TfmMain::File, "Upload", "Upload", "SID_UPLOAD", true, 0, &TfmMain::UploadClick},
    {&TfmMain::Download, &TfmMain::File, "Download", "Download", "SID_DOWNLOAD", true, 0,
     &TfmMain::DownloadClick},
    {&TfmMain::N2, &TfmMain::File, "N2", "-", nullptr, Hidden},
    {&TfmMain::FactoryDefault, &TfmMain::File, "FactoryDefault", "Factory Default", "SID_RETRUN_FACTORY",
     Hidden, 0, &TfmMain::FactoryDefaultClick},
    {&TfmMain::N3, &TfmMain::File, "N3", "-"},
    {&TfmMain::Exit, &TfmMain::File, "Exit", "Exit", "SID_EXIT", true, 0, &TfmMain::ExitClick},

    {&TfmMain::Link, Bar, "Link", "Link", "SID_LINK", true, 0, &TfmMain::LinkClick},
    {&TfmMain::Copy, Bar, "Copy", "Copy", "SID_COPY", true, 0, &TfmMain::CopyClick},
    {&TfmMain::Lock, Bar, "Lock", "Lock", "SID_LOCK", true, 0, &TfmMain::LockClick},
    {&TfmMain::SettingID, Bar, "SettingID", "Setting ID", "SID_SET_ID", Hidden, 0, &TfmMain::SettingIDClick},
    {&TfmMain::NetworkSetup, Bar, "NetworkSetup", "Setting ID/IP", "SID_SET_NETWORK", Hidden, 0,
     &TfmMain::NetworkSetupClick},
    {&TfmMain::TestTone, Bar, "TestTone", "Test Tone", "SID_TEST_TONE", true, 0, &TfmMain::TestToneClick},
    {&TfmMain::ChNameList, Bar, "ChNameList", "Channel Name", "SID_CH_NAME_LIST", true, 0,
     &TfmMain::ChNameListClick},

    {&TfmMain::LanguageSel, Bar, "LanguageSel", "Language", "SID_LANGUAGE", Hidden},
    {&TfmMain::ChineseSimplified, &TfmMain::LanguageSel, "ChineseSimplified", "Chinese",
     "SID_CHINESE_SIMPLIFIED", true, TagChineseGB, &TfmMain::ChineseSimplifiedClick},
    {&TfmMain::ChineseTraditional, &TfmMain::LanguageSel, "ChineseTraditional", "Traditional Chinese",
     "SID_CHINESE_TRODITIONAL", Hidden, TagChineseBig5},
    {&TfmMain::English, &TfmMain::LanguageSel, "English", "English", "SID_ENGLISH", true, TagEnglish,
     &TfmMain::EnglishClick},

    {&TfmMain::Help, Bar, "Help", "Help", "SID_HELP"},
    {&TfmMain::Rs232Code, &TfmMain::Help, "Rs232Code", "RS232 Code Table", "SID_RS232_CODE", true, 0,
     &TfmMain::Rs232CodeClick},
    {&TfmMain::N4, &TfmMain::Help, "N4", "-", nullptr, Hidden},
    {&TfmMain::MemoShow, &TfmMain::Help, "MemoShow", "Message List", nullptr, Hidden, 0,
     &TfmMain::MemoShowClick},
    {&TfmMain::HidData, &TfmMain::Help, "HidData", "Frame Monitor", nullptr, Hidden, 0,
     &TfmMain::HidDataClick},
    {&TfmMain::N6, &TfmMain::Help, "N6", "-", nullptr, Hidden},
    {&TfmMain::LockSetup, &TfmMain::Help, "LockSetup", "Lock", "SID_LOCK_SETUP", Hidden, 0,
     &TfmMain::LockSetupClick},

    {&TfmMain::BlockDiagram, Bar, "BlockDiagram", "Diagram", "SID_BLOCK", Hidden, 0,
     &TfmMain::BlockDiagramClick},
    {&TfmMain::Connect, Bar, "Connect", "Connect", "SID_CONNECT", Hidden},
    {&TfmMain::Connected, &TfmMain::Connect, "Connected", "Connect", "SID_CONNECT", true, 0,
     &TfmMain::ConnectedClick},
    {&TfmMain::ConnectHelp, &TfmMain::Connect, "ConnectHelp", "Connect Help", "SID_CONNECT_HELP", Hidden, 0,
     &TfmMain::ConnectHelpClick},
    {&TfmMain::About, Bar, "About", "About", "SID_ABOUT", true, 0, &TfmMain::AboutClick},
};

} // namespace

// Each item is owned by the load scope's root and is stored in its TfmMain member before it is
// added. The item goes under the menu bar's Items when the parent is Bar, otherwise under the item
// its parent member already holds. The menu is set on the window only after every row is attached.
void TfmMain::BuildMenu(korvan::forms::LoadScope& scope) {
    MainMenu = scope.Create<TMainMenu>(this, "MainMenu");
    for (const MenuRow& row : MenuRows) {
        TMenuItem* item = scope.Create<TMenuItem>(scope.Root(), row.name);
        this->*row.item = item;
        item->SetCaption(row.caption);
        item->SetVisible(row.visible);
        item->SetTag(row.tag);
        if (row.click != nullptr)
            item->OnClick = korvan::forms::Method(this, row.click);
        (row.parent == nullptr ? MainMenu->Items() : this->*row.parent)->Add(item);
    }
    SetMenu(MainMenu);
}

// The row loop sets Connected to SID_CONNECT. The next line overrides it from the online state, so
// that item reads Disconnect while online. The other form texts and the Gate, Comp and Limit page
// channels are then handed to ApplyFormLanguage with the current table.
void TfmMain::ApplyLanguage() {
    for (const MenuRow& row : MenuRows)
        if (row.key != nullptr)
            (this->*row.item)->SetCaption(Translate(row.key));
    Connected->SetCaption(Translate(connection_.Online ? "SID_DISCONNECT" : "SID_CONNECT"));
    rzbMenuLink->SetCaption(Translate(connection_.Online ? "SID_ONLINE" : "SID_OFFLINE"));
    lPreset->SetCaption(Translate("SID_PRESET"));
    lAddress->SetCaption(Translate("SID_ADDRESS"));
    bStore->SetCaption(Translate("SID_BT_STORE"));
    bRecall->SetCaption(Translate("SID_BT_RECALL"));
    korvan::mainform::ApplyFormLanguage(*this, connection_.Languages.CurrentTable(),
                                        {GatePageChannel, CompPageChannel, LimitPageChannel});
}

void TfmMain::ExitClick(TObject* /*Sender*/) {
    korvan::ShowModalOnce(fmExit);
}

// Factory default needs an open session. Without one, only the connect-first message shows.
void TfmMain::FactoryDefaultClick(TObject* /*Sender*/) {
    if (connection_.IsSessionOpen())
        korvan::ShowModalOnce(fmFactory);
    else
        windowView_.ShowInformation(Translate("SID_INFO_CON_FIRST"));
}

// If the dialog is cancelled, the method returns before the bands are deselected.
void TfmMain::OpenClick(TObject* /*Sender*/) {
    korvan::forms::FileDialogOptions options;
    options.Filter = "*.prs|*.prs";
    options.FileMustExist = true;
    const auto path = korvan::forms::Dialogs().OpenFile(options);
    if (!path)
        return;
    // Whatever the file turns out to be, no band stays selected: a refused
    // file leaves the faders off, an accepted one selects band 1 again.
    editors_->Peq().DeselectPeqBands();
    connection_.LoadPresetFile(*path);
}

void TfmMain::SaveClick(TObject* /*Sender*/) {
    Model().SavePresetFile();
}

void TfmMain::UploadClick(TObject* /*Sender*/) {
    connection_.UploadUnit();
}

void TfmMain::DownloadClick(TObject* /*Sender*/) {
    // The session check comes first, so while offline no file dialog appears at all.
    if (!connection_.IsSessionOpen()) {
        windowView_.ShowInformation(Translate("SID_INFO_CON_FIRST"));
        return;
    }
    korvan::forms::FileDialogOptions options;
    options.Filter = "*.unt|*.unt";
    options.FileMustExist = true;
    if (const auto path = korvan::forms::Dialogs().OpenFile(options))
        connection_.DownloadUnit(*path);
}

void TfmMain::AboutClick(TObject* /*Sender*/) {
    korvan::ShowModalOnce(fmAbout);
}

// The menu item only forwards to the link button's click, so both run the same connect or
// disconnect path.
void TfmMain::ConnectedClick(TObject* /*Sender*/) {
    rzbMenuLink->Click();
}

void TfmMain::LinkClick(TObject* /*Sender*/) {
    korvan::ShowModalOnce(fmLinkSel);
}

void TfmMain::CopyClick(TObject* /*Sender*/) {
    korvan::ShowModalOnce(fmCopy);
}

void TfmMain::LockClick(TObject* /*Sender*/) {
    korvan::ShowModalOnce(fmLockSetup);
}

// This Help item opens the same dialog as the Lock item on the menu bar.
void TfmMain::LockSetupClick(TObject* /*Sender*/) {
    korvan::ShowModalOnce(fmLockSetup);
}

void TfmMain::NetworkSetupClick(TObject* /*Sender*/) {
    // The network window is not opened through ShowModalOnce here. Its own method runs, if the
    // window exists.
    if (fmNetworkSetup != nullptr)
        fmNetworkSetup->NetworkSetupClick();
}

void TfmMain::TestToneClick(TObject* /*Sender*/) {
    korvan::ShowModalOnce(fmTest);
}

void TfmMain::ChNameListClick(TObject* /*Sender*/) {
    korvan::ShowModalOnce(fmChNameList);
}

// The code table in the language of the window.
void TfmMain::Rs232CodeClick(TObject* /*Sender*/) {
    // The comparison is exact: any other value, such as ChineseGB or ChineseBIG5, gets the Chinese
    // table.
    if (connection_.Languages.Language == "English")
        korvan::ShowModalOnce(fmRs232CodeEnglish);
    else
        korvan::ShowModalOnce(fmRs232Code);
}

void TfmMain::MemoShowClick(TObject* /*Sender*/) {
    // The message list and the frame monitor open modeless, so they stay open while the main
    // window is used.
    if (fmMemo != nullptr)
        fmMemo->Show();
}

void TfmMain::HidDataClick(TObject* /*Sender*/) {
    if (fmHidData != nullptr)
        fmHidData->Show();
}

// Hidden items that do nothing when shown.
void TfmMain::SettingIDClick(TObject* /*Sender*/) {}
void TfmMain::BlockDiagramClick(TObject* /*Sender*/) {}
void TfmMain::ConnectHelpClick(TObject* /*Sender*/) {}

// Both language items share SelectLanguage, and the item's tag picks the language.
void TfmMain::ChineseSimplifiedClick(TObject* Sender) {
    SelectLanguage(Sender);
}

void TfmMain::EnglishClick(TObject* Sender) {
    SelectLanguage(Sender);
}

// Senders that are not menu items are ignored. A tag outside the three languages skips the
// language setting and the check marks and goes straight to ApplyLanguage.
void TfmMain::SelectLanguage(TObject* Sender) {
    auto* item = dynamic_cast<TMenuItem*>(Sender);
    if (item == nullptr)
        return;
    const int tag = item->Tag();
    if (tag == TagChineseGB || tag == TagChineseBig5 || tag == TagEnglish) {
        // For example, tag 2 gives "English". The language is stored even when the item is already
        // checked.
        connection_.Languages.Language = tag == TagChineseGB     ? "ChineseGB"
                                         : tag == TagChineseBig5 ? "ChineseBIG5"
                                                                 : "English";
        // Clicking the checked item stops here, so the texts are not applied again.
        if (item->Checked())
            return;
        // Afterwards exactly one of the three language items is checked, the one that was clicked.
        for (TMenuItem* each : {ChineseSimplified, ChineseTraditional, English})
            each->SetChecked(each == item);
    }
    ApplyLanguage();
}
