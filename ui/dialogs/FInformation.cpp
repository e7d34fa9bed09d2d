#include "ui/dialogs/FInformation.h"

#include "platform/forms/LoadScope.h"
#include "ui/dialogs/DialogLook.h"

TfmInformation* fmInformation = nullptr;

namespace {
// Wider than the stored 265 pixels: the Chinese table's longest message
// holds no blank to wrap at.
constexpr int ClientWide = 330;
} // namespace

TfmInformation::TfmInformation(TComponent* owner, korvan::WindowHost& host) : HostedForm(owner, host) {
    korvan::forms::LoadScope scope(this);
    SetName("fmInformation");
    SetBorderStyle(bsDialog);
    SetBorderIcons(0);
    OnCloseRequest = [this](TObject* s) { btnOKClick(s); };
    SetPosition(poScreenCenter);
    SetClientWidth(ClientWide);
    SetClientHeight(174);
    SetCaption("Information");
    imBase = scope.Place<TImage>(this, "imBase", 0, 0, ClientWidth(), ClientHeight());
    imBase->SetAlign(alClient);
    korvan::dialogs::ShowBackground(*imBase);
    GroupBox1 = scope.Place<TGroupBox>(this, "GroupBox1", 20, 18, 290, 95);
    GroupBox1->SetColor(TColor(0xD8D8D8));
    Image1 = scope.Place<TImage>(GroupBox1, "Image1", 2, 20, 73, 65);
    korvan::dialogs::ShowIcon(*Image1, korvan::dialogs::DialogIcon::Information);
    // The message takes the group box right of the icon and wraps there, so
    // the longest text of either language stays whole and clear of it.
    lbMessage = scope.Place<TLabel>(GroupBox1, "lbMessage", 78, 14, 206, 76);
    lbMessage->SetAutoSize(false);
    lbMessage->SetWordWrap(true);
    lbMessage->SetLayout(tlCenter);
    lbMessage->SetTransparent(true);
    lbMessage->SetAlignment(taCenter);
    lbMessage->SetCaption("You Must Connect First !!");
    btnOK = scope.Place<TRzBmpButton>(this, "btnOK", (ClientWide - 97) / 2, 126, 97, 30);
    korvan::dialogs::ShowButtonFaces(*btnOK);
    btnOK->SetCaption("OK");
    btnOK->OnClick = [this](TObject* s) { btnOKClick(s); };
    SetEscapeButton(btnOK);
    OnShow = [this](TObject* s) { FormShow(s); };
    scope.Finish();
}

void TfmInformation::FormShow(TObject* /*Sender*/) {
    SetCaption(Tr("SID_INFO_TITLE"));
    btnOK->SetCaption(Tr("SID_EXIT_OK"));
}

void TfmInformation::btnOKClick(TObject* /*Sender*/) {
    Close();
}
