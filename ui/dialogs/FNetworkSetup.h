#pragma once
// The device ID and network address setting: the ID every request carries
// (1..250) and the unit's IPv4 address on the network link. Nothing goes to
// the unit; the ID applies at once, the address only while no session is
// open and only with the manual setting.

#include "controls/panels/BmpButton.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/StdCtrls.h"
#include "ui/dialogs/HostedForm.h"

#include <array>

namespace korvan::forms {
class LoadScope;
}

class TfmNetworkSetup : public korvan::HostedForm {
public:
    TfmNetworkSetup(TComponent* owner, korvan::WindowHost& host);

    TImage* Image1;
    TGroupBox* gbIdSetting;
    TLabel* lbMessage;
    TEdit* edId;
    TGroupBox* gbIpSetting;
    TRadioButton* rbManualSetting;
    TRadioButton* rbAutoSetting;
    TEdit* edIp1;
    TEdit* edIp2;
    TEdit* edIp3;
    TEdit* edIp4;
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TRzBmpButton* bnSet;
    TRzBmpButton* bnExit;

    // The main menu's handler: enables the fields for the link's state and
    // shows the dialog modally.
    void NetworkSetupClick();
    // The field states NetworkSetupClick sets before the show.
    void PrepareFields();
    void FormShow(TObject* Sender);
    void bnSetClick(TObject* Sender);
    void bnExitClick(TObject* Sender);
    void rbManualSettingClick(TObject* Sender);
    void rbAutoSettingClick(TObject* Sender);

private:
    std::array<TEdit*, 4> Octets() const { return {edIp1, edIp2, edIp3, edIp4}; }
    TEdit* PlaceNumberField(korvan::forms::LoadScope& scope, TWinControl* parent, const char* name, int left,
                            const char* text);
    // A field's number; the conversion error when it holds none.
    static int ReadNumber(const TEdit* field);
    bool IsNumberField(const TWinControl* control) const;
    // A field's octet within 0..255, the field showing the clamped number.
    static int ClampedOctet(TEdit* field);
    // Clamps a field on leaving it or on Enter.
    void ClampField(TEdit* field);
    void ClampOctet(TEdit* field);
    void ClampId();
    void ShowUnitId();
    void ShowOctet(TEdit* field);
    void SetOctetsEnabled(bool enabled);
    void SetFieldEnabled(TEdit* field, bool enabled);
};

extern TfmNetworkSetup* fmNetworkSetup;
