#pragma once
// The information box: one message, written by the caller into lbMessage,
// and an OK button.

#include "controls/panels/BmpButton.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/StdCtrls.h"
#include "ui/dialogs/HostedForm.h"

class TfmInformation : public korvan::HostedForm {
public:
    TfmInformation(TComponent* owner, korvan::WindowHost& host);

    TImage* imBase;
    TGroupBox* GroupBox1;
    TImage* Image1;
    TLabel* lbMessage;
    TRzBmpButton* btnOK;

    void FormShow(TObject* Sender);
    void btnOKClick(TObject* Sender);
};

extern TfmInformation* fmInformation;
