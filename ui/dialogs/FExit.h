#pragma once
// The quit confirmation. OK lets the main window close for good; Cancel
// leaves it open.

#include "controls/panels/BmpButton.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/StdCtrls.h"
#include "ui/dialogs/HostedForm.h"

class TfmExit : public korvan::HostedForm {
public:
    TfmExit(TComponent* owner, korvan::WindowHost& host);

    TImage* imBase;
    TGroupBox* GroupBox1;
    TImage* Image1;
    TLabel* lbExit;
    TRzBmpButton* btnOK;
    TRzBmpButton* btnCancel;

    void FormShow(TObject* Sender);
    void btnOKClick(TObject* Sender);
    void btnExitClick(TObject* Sender);
};

extern TfmExit* fmExit;
