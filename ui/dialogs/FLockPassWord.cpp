/*
 * Asks for the password of a locked front panel and waits for the unit's answer. OK, or Enter in
 * the field, sends the password, sets CheckResult to the Waiting value and starts tmCheck;
 * SetCheckResult stores the answer when it arrives. Each tmCheck tick reads it: 0 shows an error
 * and selects the field again, 1 starts tmCmd, which sends a preset-flags command and closes the
 * dialog, and Waiting re-arms the timer until the poll limit, then cancels. Cancel, Escape and a
 * close request drop the link and close.
 */
#include "ui/dialogs/FLockPassWord.h"

#include "device/protocol/CommandCodes.h"
#include "device/protocol/CommandRecords.h"
#include "platform/forms/Application.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/LoadScope.h"
#include "platform/forms/VirtualKeys.h"
#include "ui/dialogs/DialogLook.h"
#include "ui/dialogs/ModalWindows.h"
#include "ui/dialogs/PanelPassword.h"

TfmLockPassWord* fmLockPassWord = nullptr;

namespace {
constexpr unsigned CheckIntervalMs = 100;
constexpr unsigned CmdDelayMs = 100;
// Polls without an answer before the prompt gives up (about 3.1 s).
constexpr int CheckPolls = 30;
// Marks that no answer has come yet; the header starts CheckResult at the same value.
constexpr std::uint8_t Waiting = 255;
constexpr std::uint8_t PanelPassword = 0;
} // namespace

TfmLockPassWord::TfmLockPassWord(TComponent* owner, korvan::WindowHost& host) : HostedForm(owner, host) {
    korvan::forms::LoadScope scope(this);
    SetName("fmLockPassWord");
    SetBorderStyle(bsDialog);
    SetBorderIcons(0);
    // Asked to close by the window system: as Cancel, from any state.
    OnCloseRequest = [this](TObject* s) { bnCancelClick(s); };
    SetPosition(poScreenCenter);
    SetClientWidth(260);
    SetClientHeight(130);
    SetCaption("UnLock");
    imBase = scope.Place<TImage>(this, "imBase", 0, 0, ClientWidth(), ClientHeight());
    imBase->SetAlign(alClient);
    korvan::dialogs::ShowBackground(*imBase);
    lblLockPassword = scope.Place<TLabel>(this, "lblLockPassword", 20, 24, 110, 20);
    lblLockPassword->SetTransparent(true);
    lblLockPassword->SetCaption("UnLock Password");
    edName = scope.Place<TEdit>(this, "edName", 140, 20, 90, 24);
    korvan::MakePasswordField(*edName);
    edName->OnKeyDown = [this](TObject* s, std::uint16_t& key, TShiftState shift) {
        edNameKeyDown(s, key, shift);
    };
    edName->SetPasswordChar('*');
    // A placeholder that SelectPassword puts back and selects, so typing replaces it.
    edName->SetText("****");
    btnOK = scope.Place<TRzBmpButton>(this, "btnOK", 30, 76, 90, 30);
    korvan::dialogs::ShowButtonFaces(*btnOK);
    btnOK->SetCaption("OK");
    btnOK->OnClick = [this](TObject* s) { RzBmpButton1Click(s); };
    bnCancel = scope.Place<TRzBmpButton>(this, "bnCancel", 140, 76, 90, 30);
    korvan::dialogs::ShowButtonFaces(*bnCancel);
    bnCancel->SetCaption("Cancel");
    bnCancel->OnClick = [this](TObject* s) { bnCancelClick(s); };
    SetEscapeButton(bnCancel);
    tmCheck = scope.PlaceTimer("tmCheck", CheckIntervalMs, [this] { tmCheckTimer(); });
    tmCmd = scope.PlaceTimer("tmCmd", CmdDelayMs, [this] { tmCmdTimer(); });
    OnShow = [this](TObject* s) { FormShow(s); };
    scope.Finish();
}

void TfmLockPassWord::FormShow(TObject* /*Sender*/) {
    SetCaption(Tr("SID_UNLOCK_TITLE"));
    lblLockPassword->SetCaption(Tr("SID_UNLOCK_PASSWORD"));
    btnOK->SetCaption(Tr("SID_EXIT_OK"));
    bnCancel->SetCaption(Tr("SID_EXIT_CANCEL"));
    SelectPassword();
}

void TfmLockPassWord::SelectPassword() {
    edName->SetText("****");
    // Focus moves only while the form is visible; the selection is made either way.
    if (Visible())
        FocusControl(edName);
    edName->SelectAll();
}

void TfmLockPassWord::edNameKeyDown(TObject* /*Sender*/, std::uint16_t& Key, TShiftState /*Shift*/) {
    if (Key != VK_RETURN)
        return;
    // Clearing Key keeps the edit from handling Enter itself.
    Key = 0;
    btnOK->Click();
}

void TfmLockPassWord::RzBmpButton1Click(TObject* /*Sender*/) {
    const std::string password = korvan::PanelPasswordBytes(*edName);
    host_.SendCmd(CM_MCS_PASS_SUBMIT(host_.GetUnitId(), PanelPassword, password.data()), true);
    // Reset before polling so an answer left from an earlier submit is not read as this one's.
    CheckCount = 0;
    CheckResult = Waiting;
    tmCheck->SetEnabled(true);
}

void TfmLockPassWord::tmCheckTimer() {
    ++CheckCount;
    // Disabled first and re-armed only while waiting, so no tick fires while a message box is
    // open.
    tmCheck->SetEnabled(false);
    switch (CheckResult) {
    case 0:
        korvan::forms::Dialogs().MessageBox("Password Error!!", "Information", MB_OK | MB_ICONINFORMATION);
        SelectPassword();
        break;
    case 1:
        tmCmd->SetEnabled(true);
        break;
    case Waiting:
        // CheckCount grows once per tick, so the prompt gives up on tick 31; that count fits its
        // int8_t.
        if (CheckCount > CheckPolls) {
            Application->MessageBox("Check Time Out!", Application->Title(), MB_OK);
            bnCancel->Click();
        } else {
            tmCheck->SetEnabled(true);
        }
        break;
    // Any other value stops polling and leaves the dialog open.
    default:
        break;
    }
}

void TfmLockPassWord::tmCmdTimer() {
    // One tick only.
    tmCmd->SetEnabled(false);
    host_.SendCmd(CM_MCS_CMD(host_.GetUnitId(), MCS_PRESET_FLAGS), false);
    korvan::CloseWindow(this);
}

void TfmLockPassWord::bnCancelClick(TObject* /*Sender*/) {
    host_.CloseLink();
    korvan::CloseWindow(this);
}
