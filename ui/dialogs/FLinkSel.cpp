/*
 * Lets the user group channels of the same kind into links, each row of a triangular button grid
 * choosing which channel of its kind heads its group; a row's own diagonal button means it heads
 * one. The constructor builds an input grid and an output grid through BuildGrid, which stores
 * every button in buttons_, and LinkButton looks buttons up by channel pair. Row clicks keep later
 * rows consistent, and ShowLinkMask replays a stored mask through those same clicks. Set turns
 * pressed buttons into per-channel masks for the host; Exit puts the model's masks back when a row
 * was clicked.
 */
#include "ui/dialogs/FLinkSel.h"

#include "device/model/LUnitControl.h"
#include "device/model/PresetImage.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/gfx/Pictures.h"
#include "resources/faces/FacePictures.h"
#include "ui/dialogs/ChannelNameText.h"
#include "ui/dialogs/DialogLook.h"
#include "ui/dialogs/ModalWindows.h"

#include <string>

TfmLinkSel* fmLinkSel = nullptr;

namespace {

using korvan::layout::KindCount;
using korvan::layout::KindFirst;
using korvan::layout::KindIndex;

// A title strip, eight rows and a margin: 24 + 8 × 32 + 8 = 288. Both boxes take this height, so
// the four input rows leave space below them.
constexpr int TitleHeight = 24;
constexpr int RowHeight = 32;
constexpr int GridTop = 6;
constexpr int GridHeight = TitleHeight + 8 * RowHeight + 8;
constexpr TColor GridColour = TColor(0x404040);

// "A".."D" for the inputs, "1".."8" for the outputs.
std::string Short(int ch) {
    // Example: Short(2) gives "C" and Short(4) gives "1"; these also build the button names.
    return std::string(1, ch < 4 ? char('A' + ch) : char('1' + ch - 4));
}
// The raised and sunken faces that the main window's buttons wear.
void ApplyFaces(TRzBmpButton& button) {
    // Made into bitmaps once: every button shares their pixels.
    static const auto faces = [] {
        std::array<TBitmap, 2> bitmaps;
        for (std::size_t i = 0; i < bitmaps.size(); ++i) {
            TPngImage picture;
            picture.LoadFromBytes(korvan::faces::FacePicture(i == 0 ? "wide-up" : "wide-down"));
            bitmaps[i].Assign(picture);
        }
        return bitmaps;
    }();
    button.SetButtonSize(bszStretchToButton);
    // No focus frame across the caption, as on the main window.
    button.SetShowFocus(false);
    button.Bitmaps()->Up()->Assign(faces[0]);
    button.Bitmaps()->Down()->Assign(faces[1]);
}

// One past the last channel of ch's kind, so a loop from ch to KindEnd(ch) visits ch and the later
// channels of that kind.
int KindEnd(int ch) {
    return KindFirst(ch) + KindCount(ch);
}

} // namespace

TfmLinkSel::TfmLinkSel(TComponent* owner, korvan::WindowHost& host) : HostedForm(owner, host) {
    korvan::forms::LoadScope scope(this);
    SetName("fmLinkSel");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientWidth(987);
    SetClientHeight(344);
    SetCaption("Link Selection");
    SetColor(TColor(0x303030));

    rzgLinkSelIn = scope.Place<TRzGroupBox>(this, "rzgLinkSelIn", 8, GridTop, 292, GridHeight);
    rzgLinkSelOut = scope.Place<TRzGroupBox>(this, "rzgLinkSelOut", 308, GridTop, 671, GridHeight);
    // Inputs are channels 0 to 3 in 70-pixel columns; outputs start at channel 4 in eight 82-pixel
    // columns, the last ending at 6 + 7 × 82 + 76 = 656, inside the 671-pixel box.
    BuildGrid(scope, rzgLinkSelIn, 0, 4, 70);
    BuildGrid(scope, rzgLinkSelOut, 4, 8, 82);

    bnSet = scope.Place<TRzBmpButton>(this, "bnSet", 747, GridTop + GridHeight + 8, 110, 30);
    bnSet->SetCaption("Set");
    bnSet->OnClick = [this](TObject* s) { bnSetClick(s); };
    bnExit = scope.Place<TRzBmpButton>(this, "bnExit", 869, GridTop + GridHeight + 8, 110, 30);
    bnExit->SetCaption("Exit");
    bnExit->OnClick = [this](TObject* s) { bnExitClick(s); };
    SetEscapeButton(bnExit);
    for (TRzBmpButton* button : {bnSet, bnExit}) {
        ApplyFaces(*button);
        button->Font().SetColor(clWhite);
    }
    OnShow = [this](TObject* s) { FormShow(s); };
    scope.Finish();
}

// Row r holds buttons for columns 0 to r; pressing column c puts channel first + r into the group
// headed by channel first + c.
void TfmLinkSel::BuildGrid(korvan::forms::LoadScope& scope, TRzGroupBox* grid, int first, int count,
                           int columnWidth) {
    grid->SetGroupStyle(gsCustom);
    grid->SetColor(GridColour);
    grid->Font().SetColor(clWhite);
    const std::string kind = first == 0 ? "In" : "Out";
    for (int c = 0; c < count; ++c) {
        // Each title stands on its column's picture, which lines up with
        // the column's buttons below.
        auto* head = scope.Place<TImage>(grid, "imLinkSel" + korvan::ChannelTitle(first + c),
                                         6 + c * columnWidth, 2, columnWidth - 6, TitleHeight - 4);
        korvan::dialogs::ShowColumnHead(*head);
        auto* title = scope.Place<TLabel>(grid, "lbLinkSel" + korvan::ChannelTitle(first + c), head->Left(),
                                          head->Top(), head->Width(), head->Height());
        title->SetAutoSize(false);
        title->SetAlignment(taCenter);
        title->SetLayout(tlCenter);
        title->SetTransparent(true);
        title->SetCaption(korvan::ChannelTitle(first + c));
    }
    for (int r = 0; r < count; ++r) {
        const int row = first + r;
        auto* box = scope.Place<TRzGroupBox>(grid, "rzgLinkSelRow" + korvan::ChannelTitle(row), 2,
                                             TitleHeight + r * RowHeight, grid->Width() - 4, RowHeight);
        box->SetGroupStyle(gsCustom);
        box->SetColor(GridColour);
        // Example: the third output row (channel 6) gets buttons for channels 4, 5 and 6.
        for (int c = 0; c <= r; ++c) {
            auto* button =
                scope.Place<TRzBmpButton>(box, "rzb" + Short(row) + "Link" + kind + Short(first + c),
                                          4 + c * columnWidth, 2, columnWidth - 6, RowHeight - 4);
            ApplyFaces(*button);
            button->Font().SetColor(clWhite);
            button->SetCaption(korvan::ChannelTitle(row));
            // The tag is the column's index within its kind, which LinkRowClick compares with the
            // row's own index.
            button->SetTag(c);
            button->SetGroupIndex(1);
            // Every row starts on its diagonal button, heading a group of one.
            button->SetDown(c == r);
            // The first row's single button stays down and has nothing to do.
            if (r > 0)
                button->OnClick = [this, row](TObject* s) { LinkRowClick(s, row); };
            buttons_[std::size_t(row)][std::size_t(c)] = button;
        }
    }
}

// Returns nullptr when either channel is out of range, the kinds differ or the column lies after
// the row. Example: LinkButton(5, 4) gives buttons_[5][0]; LinkButton(4, 5) gives nullptr.
TRzBmpButton* TfmLinkSel::LinkButton(int row, int column) const {
    if (row < 0 || row >= ChannelCount || column < 0 || column >= ChannelCount ||
        KindFirst(row) != KindFirst(column) || column > row)
        return nullptr;
    return buttons_[std::size_t(row)][std::size_t(KindIndex(column))];
}

void TfmLinkSel::FormShow(TObject* /*Sender*/) {
    SetCaption(Tr("SID_LINK_TITLE"));
    bnSet->SetCaption(Tr("SID_SET"));
    bnExit->SetCaption(Tr("SID_EXIT"));
    // Cleared on each showing, so Exit rebuilds the grid only after a click since then.
    Changed = 0;
}

void TfmLinkSel::LinkRowClick(TObject* Sender, int row) {
    Changed = 1;
    auto* clicked = dynamic_cast<TRzBmpButton*>(Sender);
    if (clicked == nullptr)
        return;
    // Clicking the diagonal button makes the row a head; any other button makes it a member.
    if (clicked->Tag() == KindIndex(row)) {
        // The row heads a group now: later rows may join it.
        for (int s = row + 1; s < KindEnd(row); ++s)
            LinkButton(s, row)->SetEnabled(true);
        return;
    }
    // The row joined an earlier head's group: a member heads nothing, so
    // the rows that had joined it become their own heads (which may in turn
    // release the rows that had joined them).
    for (int s = row + 1; s < KindEnd(row); ++s) {
        // Example: row 5 joins 4, so column 5 is disabled in later rows; if row 7 had joined 5,
        // its own button is pressed and clicked, so row 7 heads and reopens column 7 below it.
        TRzBmpButton* joined = LinkButton(s, row);
        joined->SetEnabled(false);
        if (joined->Down()) {
            TRzBmpButton* own = LinkButton(s, s);
            own->SetDown(true);
            // Click runs the released row's handler; recursion moves only to later rows, so it
            // ends at the kind's last row.
            own->Click();
        }
    }
}

void TfmLinkSel::ShowLinkMask(int channel, int mask) {
    if (channel < 0 || channel >= ChannelCount)
        return;
    for (int s = channel; s < KindEnd(channel); ++s) {
        // Bit i stands for the kind's i-th channel. Example: channel 4 with mask 0b101 presses
        // LinkButton(4, 4) and LinkButton(6, 4) and skips channel 5.
        if (!((mask >> KindIndex(s)) & 1))
            continue;
        TRzBmpButton* button = LinkButton(s, channel);
        button->SetDown(true);
        button->Click();
    }
}

void TfmLinkSel::bnSetClick(TObject* /*Sender*/) {
    LUnitControl& model = host_.Model();
    bool applied = false;
    for (int c = 0; c < ChannelCount; ++c) {
        const int stored = model.GetLinkMask(c);
        int grouped = 0;
        for (int s = c; s < KindEnd(c); ++s) {
            if (!LinkButton(s, c)->Down())
                continue;
            const int bit = 1 << KindIndex(s);
            grouped |= bit;
            // Members already stored are left as they are; only new ones get captions and a copy
            // of the head.
            if (stored & bit)
                continue;
            // New in c's group, or c heads a group from now on.
            host_.UpdateLinkCaptions(c, s);
            host_.CopyChannel(c, s, false);
            applied = true;
        }
        // Example: channel 4 stored 0b001 and row 5 now joins it, so grouped is 0b011, channel 4
        // is copied to 5 and SetChannelLink(4, 3) runs.
        if (grouped != stored) {
            host_.SetChannelLink(c, grouped);
            applied = true;
        }
    }
    // The host's follow-up steps run once, after all channels, and only if a mask or copy changed.
    if (applied) {
        host_.SyncAfterLink();
        ApplyLinkFlags();
        host_.ShowGainPage();
    }
    korvan::CloseWindow(this);
    host_.SelectFirstGeqInput();
}

void TfmLinkSel::bnExitClick(TObject* /*Sender*/) {
    // Replays each channel's stored mask, pressing its stored members' buttons again.
    if (Changed != 0)
        for (int ch = 0; ch < ChannelCount; ++ch)
            ShowLinkMask(ch, host_.Model().GetLinkMask(ch));
    korvan::CloseWindow(this);
}

void TfmLinkSel::ApplyLinkFlags() {
    for (int ch = 0; ch < ChannelCount; ++ch) {
        const bool head = LinkButton(ch, ch)->Down();
        host_.UpdateShowButtons(ch, head);
        if (head)
            host_.UpdateLinkCaptions(ch, ch);
    }
}

// Updates captions for every pressed pair, heads included, without touching the model.
void TfmLinkSel::RefreshLinkCaptions() {
    for (int c = 0; c < ChannelCount; ++c)
        for (int s = c; s < KindEnd(c); ++s)
            if (LinkButton(s, c)->Down())
                host_.UpdateLinkCaptions(c, s);
}
