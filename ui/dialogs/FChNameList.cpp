/*
 * Lets the user edit the stored names of every channel: the first four in the input box, the rest
 * in the output box, with one label and one edit per channel in rows of 28 pixels. Each show
 * reloads every edit from the host's stored names. OK writes back only the names whose stored
 * bytes differ, then closes; Cancel closes without writing.
 */
#include "ui/dialogs/FChNameList.h"

#include "device/model/LUnitControl.h"
#include "platform/forms/LoadScope.h"
#include "ui/dialogs/ChannelNameText.h"
#include "ui/dialogs/ModalWindows.h"

#include <cstring>
#include <string>

TfmChNameList* fmChNameList = nullptr;

namespace {

constexpr int Inputs = 4;
constexpr int RowHeight = 28;

// The stored name of channel ch as the list shows it.
std::string StoredName(korvan::WindowHost& host, int ch) {
    // Hands ShownChannelName exactly ChannelNameLength bytes of the host's buffer, so the read
    // stays within that length whether or not a NUL occurs inside it.
    return korvan::ShownChannelName({host.GetChannelName(ch), std::size_t(korvan::ChannelNameLength)});
}

} // namespace

TfmChNameList::TfmChNameList(TComponent* owner, korvan::WindowHost& host) : HostedForm(owner, host) {
    korvan::forms::LoadScope scope(this);
    SetName("fmChNameList");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientWidth(396);
    SetClientHeight(300);
    SetCaption("Channel Name List");
    gbInChNameList = scope.Place<TGroupBox>(this, "gbInChNameList", 12, 10, 180, 4 * RowHeight + 26);
    // Box height is 26 pixels of margins plus one 28-pixel row per channel: four rows give 138,
    // eight give 250.
    gbOutChNameList = scope.Place<TGroupBox>(this, "gbOutChNameList", 204, 10, 180, 8 * RowHeight + 26);
    for (int ch = 0; ch < ChannelCount; ++ch) {
        const bool input = ch < Inputs;
        TGroupBox* box = input ? gbInChNameList : gbOutChNameList;
        // Rows restart at 0 for outputs: ch 4 sits at top 18 in the output box, ch 5 at 46.
        const int top = 18 + (input ? ch : ch - Inputs) * RowHeight;
        const std::string title = korvan::ChannelTitle(ch);
        auto* label = scope.Place<TLabel>(box, "lbChNameList" + title, 12, top + 4, 44, 18);
        label->SetCaption(title);
        auto* edit = scope.Place<TEdit>(box, "edMatrixChName" + title, 60, top, 106, 24);
        edit->SetMaxLength(korvan::ChannelNameLength);
        // Input1 to Input4, then Output1 onward; FormShow overwrites every edit with the stored
        // name at each show.
        edit->SetText(input ? "Input" + std::to_string(ch + 1) : "Output" + std::to_string(ch - Inputs + 1));
        lbChNameList[std::size_t(ch)] = label;
        edMatrixChName[std::size_t(ch)] = edit;
    }
    btnOK = scope.Place<TButton>(this, "btnOK", 24, 256, 90, 30);
    btnOK->SetCaption("OK");
    btnOK->OnClick = [this](TObject* s) { btnOKClick(s); };
    btnCancel = scope.Place<TButton>(this, "btnCancel", 90 + 36, 256, 90, 30);
    btnCancel->SetCaption("Cancel");
    btnCancel->SetCancel(true);
    btnCancel->OnClick = [this](TObject* s) { btnCancelClick(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    scope.Finish();
}

void TfmChNameList::FormShow(TObject* /*Sender*/) {
    for (int ch = 0; ch < ChannelCount; ++ch)
        edMatrixChName[std::size_t(ch)]->SetText(StoredName(host_, ch));
    SetCaption(Tr("SID_CH_NAME_LIST"));
    btnOK->SetCaption(Tr("SID_SET"));
    btnCancel->SetCaption(Tr("SID_EXIT"));
}

void TfmChNameList::btnOKClick(TObject* /*Sender*/) {
    for (int ch = 0; ch < ChannelCount; ++ch) {
        TEdit* edit = edMatrixChName[std::size_t(ch)];
        // Turns the edit's text into the unit's form of the name, which may hold NULs.
        const std::string name = korvan::StoredChannelName(edit->Text());
        const char* stored = host_.GetChannelName(ch);
        // strnlen bounds the read to ChannelNameLength, so a full buffer with no NUL is compared
        // over all its bytes.
        const std::string storedBytes(stored, strnlen(stored, std::size_t(korvan::ChannelNameLength)));
        // Compared in the unit's bytes, up to the first NUL of each.
        if (name.substr(0, strnlen(name.c_str(), name.size())) == storedBytes)
            continue;
        // The edit then shows the name as it will read back from the unit, so any change the
        // stored form makes is visible.
        edit->SetText(korvan::ShownChannelName(name));
        // Only channels whose bytes differ reach SetChannelName; unchanged ones send nothing.
        host_.SetChannelName(ch, name);
    }
    korvan::CloseWindow(this);
}

void TfmChNameList::btnCancelClick(TObject* /*Sender*/) {
    korvan::CloseWindow(this);
}
