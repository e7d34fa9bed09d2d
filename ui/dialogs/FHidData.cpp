/*
 * A monitor window that lists the lines passed to AddLine in a list box, with a Clear button that
 * empties it. Showing and hiding the window tells the host whether the monitor is shown.
 */
#include "ui/dialogs/FHidData.h"

#include "platform/forms/LoadScope.h"

TfmHidData* fmHidData = nullptr;

TfmHidData::TfmHidData(TComponent* owner, korvan::WindowHost& host) : HostedForm(owner, host) {
    korvan::forms::LoadScope scope(this);
    SetName("fmHidData");
    SetPosition(poMainFormCenter);
    // Sets left and top while keeping the current size; the client size is set right after.
    SetBounds(256, 106, Width(), Height());
    SetClientWidth(1022);
    SetClientHeight(541);
    SetCaption("Hid Data");
    Font().SetName("MS Sans Serif");
    Font().SetHeight(-11);
    hbHidData = scope.Place<TListBox>(this, "hbHidData", 0, 0, 1014, 505);
    hbHidData->SetItemHeight(13);
    bnClear = scope.Place<TButton>(this, "bnClear", 456, 511, 75, 25);
    bnClear->SetCaption("Clear");
    bnClear->OnClick = [this](TObject* s) { bnClearClick(s); };
    OnShow = [this](TObject*) { host_.SetMonitorShown(true); };
    OnHide = [this](TObject*) { host_.SetMonitorShown(false); };
    scope.Finish();
}

void TfmHidData::AddLine(const std::string& line) {
    // Selects each line as it is added, so the newest line is always the selected one.
    hbHidData->SetItemIndex(hbHidData->Items()->Add(line));
}

void TfmHidData::bnClearClick(TObject* /*Sender*/) {
    hbHidData->Items()->Clear();
}
