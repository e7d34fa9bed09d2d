/*
 * Declares the factory-reset window with its background and icon images, message label and two
 * bitmap buttons, and the global fmFactory pointer, which is null until the window is created.
 */
#pragma once
// The confirmation of the unit's factory reset: OK starts the reset.

#include "controls/panels/BmpButton.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/StdCtrls.h"
#include "ui/dialogs/HostedForm.h"

class TfmFactory : public korvan::HostedForm {
public:
    TfmFactory(TComponent* owner, korvan::WindowHost& host);

    TImage* imBase;
    TGroupBox* GroupBox1;
    TImage* Image1;
    TLabel* lbMessage;
    TRzBmpButton* btnOK;
    TRzBmpButton* bnCancel;

    void FormShow(TObject* Sender);
    void btnOKClick(TObject* Sender);
    void bnCancelClick(TObject* Sender);
};

extern TfmFactory* fmFactory;
