#pragma once
// The front-panel lock setup: sends a new four-character password to the
// unit, then closes the link (the unit locks its panel).

#include "controls/panels/BmpButton.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/StdCtrls.h"
#include "platform/forms/Timer.h"
#include "ui/dialogs/HostedForm.h"

#include <cstdint>

class TfmLockSetup : public korvan::HostedForm {
public:
    TfmLockSetup(TComponent* owner, korvan::WindowHost& host);

    TImage* imBase;
    TLabel* lblLockPassword;
    TEdit* edName;
    TRzBmpButton* btnOK;
    TRzBmpButton* btnExit;
    TTimer* tmClose;

    void FormShow(TObject* Sender);
    // Enter in the password field: as OK.
    void edNameKeyDown(TObject* Sender, std::uint16_t& Key, TShiftState Shift);
    void RzBmpButton1Click(TObject* Sender);
    void btnExitClick(TObject* Sender);
    void tmCloseTimer();
};

extern TfmLockSetup* fmLockSetup;
