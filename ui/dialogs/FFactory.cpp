/*
 * Builds the factory-reset confirmation with the shared dialog pictures and a question icon. OK
 * asks the host for the reset and closes. Cancel, Escape and a close request all run
 * bnCancelClick, which only closes, so OK is the only path to RequestFactoryReset.
 */
#include "ui/dialogs/FFactory.h"

#include "platform/forms/LoadScope.h"
#include "ui/dialogs/DialogLook.h"
#include "ui/dialogs/ModalWindows.h"

TfmFactory* fmFactory = nullptr;

TfmFactory::TfmFactory(TComponent* owner, korvan::WindowHost& host) : HostedForm(owner, host) {
    korvan::forms::LoadScope scope(this);
    SetName("fmFactory");
    SetBorderStyle(bsDialog);
    SetBorderIcons(0);
    // A close request from the system takes the cancel path, so closing the window this way never
    // starts the reset.
    OnCloseRequest = [this](TObject* s) { bnCancelClick(s); };
    SetPosition(poScreenCenter);
    SetClientWidth(361);
    SetClientHeight(174);
    SetCaption("Information");
    imBase = scope.Place<TImage>(this, "imBase", 0, 0, ClientWidth(), ClientHeight());
    imBase->SetAlign(alClient);
    korvan::dialogs::ShowBackground(*imBase);
    // The group box is 317 wide inside a client of 361, leaving 20 pixels on the left and 24 on
    // the right.
    GroupBox1 = scope.Place<TGroupBox>(this, "GroupBox1", 20, 18, 317, 95);
    GroupBox1->SetColor(TColor(0xD8D8D8));
    Image1 = scope.Place<TImage>(GroupBox1, "Image1", 2, 20, 73, 65);
    korvan::dialogs::ShowIcon(*Image1, korvan::dialogs::DialogIcon::Question);
    lbMessage = scope.Place<TLabel>(GroupBox1, "lbMessage", 70, 42, 243, 20);
    lbMessage->SetAutoSize(false);
    lbMessage->SetTransparent(true);
    lbMessage->SetAlignment(taCenter);
    lbMessage->SetCaption("Are you Sure to Return Factory Default?");
    btnOK = scope.Place<TRzBmpButton>(this, "btnOK", 70, 126, 90, 30);
    korvan::dialogs::ShowButtonFaces(*btnOK);
    btnOK->SetCaption("OK");
    btnOK->OnClick = [this](TObject* s) { btnOKClick(s); };
    bnCancel = scope.Place<TRzBmpButton>(this, "bnCancel", 200, 126, 90, 30);
    korvan::dialogs::ShowButtonFaces(*bnCancel);
    bnCancel->SetCaption("Cancel");
    bnCancel->OnClick = [this](TObject* s) { bnCancelClick(s); };
    // Escape clicks bnCancel and so runs bnCancelClick.
    SetEscapeButton(bnCancel);
    OnShow = [this](TObject* s) { FormShow(s); };
    scope.Finish();
}

void TfmFactory::FormShow(TObject* /*Sender*/) {
    SetCaption(Tr("SID_INFO_TITLE"));
    lbMessage->SetCaption(Tr("SID_FACTORY_DEFAULT"));
    btnOK->SetCaption(Tr("SID_EXIT_OK"));
    bnCancel->SetCaption(Tr("SID_EXIT_CANCEL"));
}

void TfmFactory::btnOKClick(TObject* /*Sender*/) {
    // Only the request goes to the host before the window closes; the reset itself is not carried
    // out here.
    host_.RequestFactoryReset();
    korvan::CloseWindow(this);
}

void TfmFactory::bnCancelClick(TObject* /*Sender*/) {
    korvan::CloseWindow(this);
}
