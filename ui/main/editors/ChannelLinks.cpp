/*
 * Keeps a channel's page button, the GEQ select button, the overlay show buttons and the name in
 * step with the channel's links. The methods find their controls by name through context_ and
 * return at once when a channel number is out of range or a control is missing. Model changes go
 * through context_.Model().
 */
#include "ui/main/editors/ChannelLinks.h"

#include "controls/panels/PowerButton.h"
#include "device/model/LUnitControl.h"
#include "device/model/PresetImage.h"
#include "ui/curves/Plot.h"
#include "ui/main/TypedNames.h"
#include "ui/main/editors/CurveOverlays.h"
#include "ui/main/editors/LinkMembers.h"
#include "ui/main/form/PageNames.h"

namespace korvan::editors {

using mainform::ChannelCount;
using mainform::ChannelShort;
using mainform::ChannelSuffix;

namespace {

// Hides an overlay button of channel ch on display d, switched off, its
// curve gone and no longer waiting to be copied.
void HideOverlay(const EditorContext& context, TVrPowerButton& button, int d, int ch) {
    button.SetVisible(false);
    button.SetActive(false);
    // Clears bit ch in display d's pending-copy mask, so the overlay is no longer waiting to be
    // copied.
    context.overlayChanged[std::size_t(d)] &= ~(1 << ch);
    if (Plot* plot = context.PlotAt(d))
        plot->RemoveCurve(CurveOverlays::SlotOf(d, ch));
}

} // namespace

void ChannelLinks::UpdateShowButtons(int ch, bool shown) {
    if (ch < 0 || ch >= ChannelCount)
        return;
    auto* page = context_.Find<TControl>("rzbMenu" + ChannelSuffix(ch));
    auto* gain = context_.Find<TVrPowerButton>("vrbShow" + ChannelShort(ch) + "Gain");
    if (page == nullptr || gain == nullptr)
        return;
    // The gain overlay of an input lives on GainInDisplay, and that of an output on
    // GainOutDisplay.
    const int gainDisplay = layout::IsInput(ch) ? GainInDisplay : GainOutDisplay;
    // Showing only makes the button visible. Hiding also switches the button off and removes its
    // curve.
    if (shown)
        gain->SetVisible(true);
    else
        HideOverlay(context_, *gain, gainDisplay, ch);
    const int first = layout::KindFirst(ch);
    // Goes through the channels of the same kind except ch itself. Each button named
    // ChannelShort(ch) + ChannelSuffix(p) is ch's overlay on p's display. A missing button ends
    // the loop, and the buttons after it are left unchanged.
    for (int p = first; p < first + layout::KindCount(ch); ++p) {
        if (p == ch)
            continue;
        auto* button = context_.Find<TVrPowerButton>("vrbShow" + ChannelShort(ch) + ChannelSuffix(p));
        if (button == nullptr)
            return;
        if (shown)
            button->SetVisible(true);
        else
            HideOverlay(context_, *button, p, ch);
    }
}

void ChannelLinks::UpdateLinkCaptions(int head, int ch) {
    if (ch < 0 || ch >= ChannelCount || head < 0 || head >= ChannelCount)
        return;
    auto* page = context_.Find<TControl>("rzbMenu" + ChannelSuffix(ch));
    TControl* geq = nullptr;
    if (layout::IsInput(ch)) {
        geq = context_.Find<TControl>("rzbGeqSel" + ChannelSuffix(ch));
        // Inputs need their GEQ select button. It is looked up before the page is null-checked, so
        // neither caption changes if either control is missing.
        if (geq == nullptr)
            return;
    }
    if (page == nullptr)
        return;
    // An unlinked channel shows its own suffix. A linked one shows its short name, "=", and its
    // head's short name.
    page->SetCaption(head == ch ? ChannelSuffix(ch) : ChannelShort(ch) + "=" + ChannelShort(head));
    if (geq != nullptr)
        geq->SetCaption(page->Caption());
}

void ChannelLinks::CopyInModel(int from, int to) {
    LUnitControl& model = context_.Model();
    // Settings are copied only between two channels of the same kind.
    if (!layout::IsChannel(from) || !layout::IsChannel(to) || layout::IsInput(from) != layout::IsInput(to))
        return;
    // Copies into every channel that LinkMembers gives for `to`.
    for (const int member : LinkMembers(model, to))
        model.CopyChannelSettings(from, member);
}

void ChannelLinks::SetChannelName(int ch, const std::string& name) {
    if (ch < 0 || ch >= ChannelCount)
        return;
    auto* label = context_.Find<TLabel>("lbMatrixChName" + ChannelSuffix(ch));
    auto* page = context_.Find<TControl>("rzbMenu" + ChannelSuffix(ch));
    if (label == nullptr || page == nullptr)
        return;
    std::string bytes = name.substr(0, layout::kChannelNameLen);
    // Cuts the name to the field length or pads it with NULs. With a length of 8, "Kick" is stored
    // as "Kick" plus four NULs, and the label stops at the first NUL.
    bytes.resize(layout::kChannelNameLen, '\0');
    page->SetHint(ShowTypedName(*label, bytes));
    context_.Model().SetChName(ch, bytes.c_str());
}

} // namespace korvan::editors
