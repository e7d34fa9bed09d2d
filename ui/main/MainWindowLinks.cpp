// The main window's side of the link, copy and channel-name windows: the
// operations they call, and the menu items and labels that open them.

#include "ui/main/MainWindow.h"

#include "ui/dialogs/FChNameList.h"
#include "ui/dialogs/FChannelName.h"
#include "ui/dialogs/FCopy.h"
#include "ui/dialogs/FLinkSel.h"
#include "ui/dialogs/ModalWindows.h"

// Only the low 16 bits of mask reach the model, because the conversion to std::uint16_t drops the
// higher bits. This method does not refresh anything.
void TfmMain::SetChannelLink(int ch, int mask) {
    Model().SetLinkMask(ch, std::uint16_t(mask));
}

void TfmMain::CopyChannel(int from, int to, bool refresh) {
    // Copying a channel onto itself does nothing, not even the refresh the caller asked for.
    if (from == to)
        return;
    if (connection_.IsSessionOpen()) {
        // The unit copies; the model learns the result from the re-read.
        connection_.CopyChannelOnUnit(from, to, refresh);
        return;
    }
    // With no session, the copy happens in the model alone. The caller may pass refresh false to
    // make several copies and then redraw once.
    channelEditors_->Links().CopyInModel(from, to);
    if (refresh)
        RefreshFromModel();
}

// With no session there is nothing to re-read, so the controls only redraw from the model. With a
// session, the connection syncs and focus returns to the link button if it can take it.
void TfmMain::SyncAfterLink() {
    if (!connection_.IsSessionOpen()) {
        RefreshFromModel();
        return;
    }
    connection_.SyncAfterLink();
    if (rzbMenuLink->CanFocus())
        rzbMenuLink->SetFocus();
}

void TfmMain::UpdateShowButtons(int ch, bool shown) {
    channelEditors_->Links().UpdateShowButtons(ch, shown);
}

void TfmMain::UpdateLinkCaptions(int head, int ch) {
    channelEditors_->Links().UpdateLinkCaptions(head, ch);
}

// Clicking the button runs its own handler, which switches the page, and SetDown then shows it
// pressed. If no such button exists, nothing happens.
void TfmMain::ShowGainPage() {
    if (auto* button = dynamic_cast<TRzBmpButton*>(FindComponent("rzbMenuGain"))) {
        button->Click();
        button->SetDown(true);
    }
}

// Unlike ShowGainPage, this presses the button before clicking it.
void TfmMain::SelectFirstGeqInput() {
    if (auto* button = dynamic_cast<TRzBmpButton*>(FindComponent("rzbGeqSelInA"))) {
        button->SetDown(true);
        button->Click();
    }
}

void TfmMain::SetChannelName(int ch, const std::string& name) {
    channelEditors_->Links().SetChannelName(ch, name);
}

// The masks of every channel are written before the flags and captions are applied. Without the
// dialog this does nothing.
void TfmMain::ShowLinksInDialog() {
    if (fmLinkSel == nullptr)
        return;
    for (int ch = 0; ch < TfmLinkSel::ChannelCount; ++ch)
        fmLinkSel->ShowLinkMask(ch, GetChannelLink(ch));
    fmLinkSel->ApplyLinkFlags();
    fmLinkSel->RefreshLinkCaptions();
}

// The clicked label's Tag is the channel and its caption is the current name. Both go to the
// dialog before it opens.
void TfmMain::lbMatrixChNameInAClick(TObject* Sender) {
    auto* label = dynamic_cast<TControl*>(Sender);
    if (label == nullptr || fmChannelName == nullptr)
        return;
    fmChannelName->SetChannel(label->Tag());
    fmChannelName->SetNameText(label->Caption());
    korvan::ShowModalOnce(fmChannelName);
}
