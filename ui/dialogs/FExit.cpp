/*
 * Builds the quit confirmation with the dialog pictures: background, question icon and two bitmap
 * buttons. OK reports the quit as confirmed, closes the main window and then this one. Cancel,
 * Escape and a close request all run btnExitClick, which closes this window and reports the quit
 * as refused.
 */
#include "ui/dialogs/FExit.h"

#include "platform/forms/LoadScope.h"
#include "ui/dialogs/DialogLook.h"
#include "ui/dialogs/ModalWindows.h"

TfmExit* fmExit = nullptr;

TfmExit::TfmExit(TComponent* owner, korvan::WindowHost& host) : HostedForm(owner, host) {
    korvan::forms::LoadScope scope(this);
    SetName("fmExit");
    SetBorderStyle(bsDialog);
    // With no border icons, any close request that still arrives goes through OnCloseRequest to
    // the cancel path.
    SetBorderIcons(0);
    OnCloseRequest = [this](TObject* s) { btnExitClick(s); };
    SetPosition(poScreenCenter);
    SetClientWidth(265);
    SetClientHeight(174);
    SetCaption("Information");
    // Placed at the client size just set, then aligned to the client so it follows any later
    // resize.
    imBase = scope.Place<TImage>(this, "imBase", 0, 0, ClientWidth(), ClientHeight());
    imBase->SetAlign(alClient);
    korvan::dialogs::ShowBackground(*imBase);
    GroupBox1 = scope.Place<TGroupBox>(this, "GroupBox1", 22, 23, 223, 97);
    GroupBox1->SetColor(TColor(0xD8D8D8));
    Image1 = scope.Place<TImage>(GroupBox1, "Image1", 2, 20, 73, 65);
    korvan::dialogs::ShowIcon(*Image1, korvan::dialogs::DialogIcon::Question);
    lbExit = scope.Place<TLabel>(GroupBox1, "lbExit", 66, 44, 150, 20);
    lbExit->SetAutoSize(false);
    lbExit->SetTransparent(true);
    lbExit->SetAlignment(taCenter);
    lbExit->SetCaption("Are you sure to quit ?");
    btnOK = scope.Place<TRzBmpButton>(this, "btnOK", 38, 126, 80, 30);
    korvan::dialogs::ShowButtonFaces(*btnOK);
    btnOK->SetCaption("OK");
    btnOK->OnClick = [this](TObject* s) { btnOKClick(s); };
    btnCancel = scope.Place<TRzBmpButton>(this, "btnCancel", 146, 126, 80, 30);
    korvan::dialogs::ShowButtonFaces(*btnCancel);
    btnCancel->SetCaption("Cancel");
    btnCancel->OnClick = [this](TObject* s) { btnExitClick(s); };
    SetEscapeButton(btnCancel);
    OnShow = [this](TObject* s) { FormShow(s); };
    scope.Finish();
}

void TfmExit::FormShow(TObject* /*Sender*/) {
    SetCaption(Tr("SID_INFO_TITLE"));
    lbExit->SetCaption(Tr("SID_EXIT_QUIT"));
    btnOK->SetCaption(Tr("SID_EXIT_OK"));
    btnCancel->SetCaption(Tr("SID_EXIT_CANCEL"));
}

void TfmExit::btnOKClick(TObject* /*Sender*/) {
    // The confirmation is recorded before CloseMainWindow is asked, so it is already in place when
    // the main window starts closing.
    host_.ConfirmQuit(true);
    host_.CloseMainWindow();
    // Shown modally from the menu, this window's own loop ends as well.
    korvan::CloseWindow(this);
}

void TfmExit::btnExitClick(TObject* /*Sender*/) {
    // Closes this window first, then reports the refusal to the host.
    Close();
    host_.ConfirmQuit(false);
}
