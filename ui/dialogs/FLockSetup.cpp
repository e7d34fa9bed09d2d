/*
 * Sets a new front-panel lock password, prefilled with DefaultPassword on every showing. OK, or
 * Enter in the field, sends the field's bytes in a set-lock command and starts tmClose, whose
 * single tick closes the link and the dialog. A close request while tmClose is armed is ignored,
 * so the pending tick still drops the link; otherwise it acts as Cancel, which only closes the
 * dialog and leaves the link open.
 */
#include "ui/dialogs/FLockSetup.h"

#include "device/protocol/CommandRecords.h"
#include "platform/forms/LoadScope.h"
#include "platform/forms/VirtualKeys.h"
#include "ui/dialogs/DialogLook.h"
#include "ui/dialogs/ModalWindows.h"
#include "ui/dialogs/PanelPassword.h"

TfmLockSetup* fmLockSetup = nullptr;

namespace {
constexpr unsigned CloseDelayMs = 100;
constexpr const char* DefaultPassword = "8362";
} // namespace

TfmLockSetup::TfmLockSetup(TComponent* owner, korvan::WindowHost& host) : HostedForm(owner, host) {
    korvan::forms::LoadScope scope(this);
    SetName("fmLockSetup");
    SetBorderStyle(bsDialog);
    SetBorderIcons(0);
    // Asked to close by the window system: as Cancel, unless a password
    // went out and the dialog closes the link and itself in a moment.
    OnCloseRequest = [this](TObject* s) {
        // An armed tmClose means the password already went out.
        if (!tmClose->Enabled())
            btnExitClick(s);
    };
    SetPosition(poScreenCenter);
    SetClientWidth(260);
    SetClientHeight(130);
    SetCaption("Lock Setup");
    imBase = scope.Place<TImage>(this, "imBase", 0, 0, ClientWidth(), ClientHeight());
    imBase->SetAlign(alClient);
    korvan::dialogs::ShowBackground(*imBase);
    lblLockPassword = scope.Place<TLabel>(this, "lblLockPassword", 20, 24, 110, 20);
    lblLockPassword->SetTransparent(true);
    lblLockPassword->SetCaption("Lock Password");
    edName = scope.Place<TEdit>(this, "edName", 140, 20, 90, 24);
    korvan::MakePasswordField(*edName);
    edName->OnKeyDown = [this](TObject* s, std::uint16_t& key, TShiftState shift) {
        edNameKeyDown(s, key, shift);
    };
    edName->SetText(DefaultPassword);
    btnOK = scope.Place<TRzBmpButton>(this, "btnOK", 30, 76, 90, 30);
    korvan::dialogs::ShowButtonFaces(*btnOK);
    btnOK->SetCaption("OK");
    btnOK->OnClick = [this](TObject* s) { RzBmpButton1Click(s); };
    btnExit = scope.Place<TRzBmpButton>(this, "btnExit", 140, 76, 90, 30);
    korvan::dialogs::ShowButtonFaces(*btnExit);
    btnExit->SetCaption("Cancel");
    btnExit->OnClick = [this](TObject* s) { btnExitClick(s); };
    SetEscapeButton(btnExit);
    tmClose = scope.PlaceTimer("tmClose", CloseDelayMs, [this] { tmCloseTimer(); });
    OnShow = [this](TObject* s) { FormShow(s); };
    scope.Finish();
}

void TfmLockSetup::FormShow(TObject* /*Sender*/) {
    SetCaption(Tr("SID_LOCK_TITLE"));
    lblLockPassword->SetCaption(Tr("SID_LOCK_PASSWORD"));
    btnOK->SetCaption(Tr("SID_EXIT_OK"));
    btnExit->SetCaption(Tr("SID_EXIT_CANCEL"));
    // Replaces whatever was typed at the last showing.
    edName->SetText(DefaultPassword);
    if (Visible())
        FocusControl(edName);
    edName->SelectAll();
}

void TfmLockSetup::edNameKeyDown(TObject* /*Sender*/, std::uint16_t& Key, TShiftState /*Shift*/) {
    if (Key != VK_RETURN)
        return;
    // Clearing Key keeps the edit from handling Enter itself.
    Key = 0;
    btnOK->Click();
}

void TfmLockSetup::RzBmpButton1Click(TObject* /*Sender*/) {
    const std::string password = korvan::PanelPasswordBytes(*edName);
    host_.SendCmd(CM_MCS_SET_LOCK(host_.GetUnitId(), password.data()), true);
    // The link is closed one delay later, not at once.
    tmClose->SetEnabled(true);
}

// Setting a lock always ends the connection: the unit locks its panel.
void TfmLockSetup::tmCloseTimer() {
    // One tick only.
    tmClose->SetEnabled(false);
    host_.CloseLink();
    korvan::CloseWindow(this);
}

void TfmLockSetup::btnExitClick(TObject* /*Sender*/) {
    // Unlike the tick, this leaves the link open.
    korvan::CloseWindow(this);
}
