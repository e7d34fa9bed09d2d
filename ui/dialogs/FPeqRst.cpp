/*
 * Builds the EQ reset confirmation window and, on OK, hands the stored channel value to the host's
 * PEQ or graphic EQ reset. Cancel, Escape and the window system's close request all take the same
 * close path, which sends nothing. Each show replaces the English captions with texts from the
 * language table.
 */
#include "ui/dialogs/FPeqRst.h"

#include "platform/forms/LoadScope.h"
#include "ui/dialogs/DialogLook.h"
#include "ui/dialogs/ModalWindows.h"

TfmPeqRst* fmPeqRst = nullptr;

namespace {
// Values from here on name an input's graphic EQ.
constexpr int FirstGeqReset = 12;
} // namespace

TfmPeqRst::TfmPeqRst(TComponent* owner, korvan::WindowHost& host) : HostedForm(owner, host) {
    korvan::forms::LoadScope scope(this);
    SetName("fmPeqRst");
    SetBorderStyle(bsDialog);
    SetBorderIcons(0);
    // The window has no close box. A close request still runs btnExitClick, so it is handled the
    // same way as Cancel.
    OnCloseRequest = [this](TObject* s) { btnExitClick(s); };
    SetPosition(poScreenCenter);
    SetClientWidth(272);
    SetClientHeight(174);
    SetCaption("Information");
    imBase = scope.Place<TImage>(this, "imBase", 0, 0, ClientWidth(), ClientHeight());
    imBase->SetAlign(alClient);
    korvan::dialogs::ShowBackground(*imBase);
    GroupBox1 = scope.Place<TGroupBox>(this, "GroupBox1", 20, 18, 237, 106);
    GroupBox1->SetColor(TColor(0xD8D8D8));
    lbReset = scope.Place<TLabel>(GroupBox1, "lbReset", 12, 48, 215, 16);
    lbReset->SetAutoSize(false);
    lbReset->SetTransparent(true);
    lbReset->SetAlignment(taCenter);
    lbReset->SetCaption("Are you sure to RESET EQ ?");
    btnOK = scope.Place<TRzBmpButton>(this, "btnOK", 46, 130, 80, 30);
    korvan::dialogs::ShowButtonFaces(*btnOK);
    btnOK->SetCaption("OK");
    btnOK->OnClick = [this](TObject* s) { btnOKClick(s); };
    btnCancel = scope.Place<TRzBmpButton>(this, "btnCancel", 146, 130, 80, 30);
    korvan::dialogs::ShowButtonFaces(*btnCancel);
    btnCancel->SetCaption("Cancel");
    btnCancel->OnClick = [this](TObject* s) { btnExitClick(s); };
    // Escape presses Cancel only while the button is shown and enabled.
    SetEscapeButton(btnCancel);
    OnShow = [this](TObject* s) { FormShow(s); };
    scope.Finish();
}

void TfmPeqRst::FormShow(TObject* /*Sender*/) {
    SetCaption(Tr("SID_PEQRST"));
    lbReset->SetCaption(Tr("SID_PEQRST_RESET"));
    btnOK->SetCaption(Tr("SID_PEQRST_OK"));
    btnCancel->SetCaption(Tr("SID_PEQRST_CANCEL"));
}

void TfmPeqRst::btnOKClick(TObject* /*Sender*/) {
    // The user sees the displays change without the window over them.
    Hide();
    // The whole value is passed to either call: 5 resets channel 5's PEQ, while 13 passes 13 (not
    // 1) to the graphic EQ reset.
    if (ResetChannel < FirstGeqReset)
        host_.PushChannelPeq(ResetChannel);
    else
        host_.PushChannelGeq(ResetChannel);
    korvan::CloseWindow(this);
}

void TfmPeqRst::btnExitClick(TObject* /*Sender*/) {
    korvan::CloseWindow(this);
}
