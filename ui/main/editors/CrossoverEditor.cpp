/*
 * Connects each channel's high-pass and low-pass controls to the model and the pass-curve queue;
 * each filter has a frequency fader, a slope list and a bypass button. AttachHandlers hooks up
 * every handler. A fader change writes the read-out, queues the curve and stores the setting. A
 * slope or bypass change draws the curve at once and stores only a setting the model does not
 * already hold. While context_.updating is set, nothing is stored.
 */
#include "ui/main/editors/CrossoverEditor.h"

#include "controls/panels/BmpButton.h"
#include "device/model/LUnitControl.h"
#include "device/protocol/ValueScales.h"
#include "platform/forms/StdCtrls.h"
#include "ui/main/editors/PassCurveQueue.h"
#include "ui/main/editors/PeqBandEditor.h"
#include "ui/main/form/Faders.h"
#include "ui/main/form/PageNames.h"

#include <cstdint>
#include <string>

namespace korvan::editors {

using mainform::ChannelCount;
using mainform::ChannelSuffix;

namespace {

// The high-pass filter's controls are named "LowCut", the low-pass
// filter's "HighCut".
std::string Named(const char* prefix, bool highPass, const char* role, int ch) {
    // Example: ("is", true, "Freq", ch) gives "isLowCutFreq" followed by the channel suffix.
    return prefix + std::string(highPass ? "LowCut" : "HighCut") + role + ChannelSuffix(ch);
}

// 0 is the filter off; 1..20 the slope item + 1 (none chosen: off too).
int FilterType(const TRzBmpButton& bypass, const TComboBox& slope) {
    // Example: bypass up with slope item 2 gives type 3. Bypass down gives 0 whatever the list
    // shows.
    return bypass.Down() || slope.ItemIndex() < 0 ? 0 : slope.ItemIndex() + 1;
}

// The filter as the model holds it: a list that picks its own item again
// changes nothing and sends nothing.
bool Holds(const CrossoverSetting& held, bool highPass, int position, int type) {
    // Only the filter being edited is compared, by both its frequency and its type.
    return highPass ? held.hpFreq == position && held.hpType == type
                    : held.lpFreq == position && held.lpType == type;
}

void Store(LUnitControl& model, int ch, bool highPass, int position, int type) {
    // Reads the whole setting first, so the other filter's fields go back to the model unchanged.
    CrossoverSetting setting = model.GetCrossover(ch);
    if (highPass) {
        setting.hpFreq = static_cast<std::uint16_t>(position);
        setting.hpType = static_cast<std::uint8_t>(type);
        model.SetHighPass(ch, setting);
    } else {
        setting.lpFreq = static_cast<std::uint16_t>(position);
        setting.lpType = static_cast<std::uint8_t>(type);
        model.SetLowPass(ch, setting);
    }
}

} // namespace

void CrossoverEditor::AttachHandlers() {
    for (int ch = 0; ch < ChannelCount; ++ch) {
        for (bool highPass : {true, false}) {
            mainform::OnFaderChange(
                context_.Find<TControl>(Named("is", highPass, "Freq", ch)),
                [this, ch, highPass](int position) { FaderMoved(ch, highPass, position); });
            if (auto* slope = context_.Find<TComboBox>(Named("rzc", highPass, "Slop", ch))) {
                slope->OnChange = [this, ch, highPass](TObject*) { TypeChanged(ch, highPass); };
                // Marks every wheel event handled, so the wheel over a slope list cannot step the
                // slope.
                slope->OnMouseWheel = [](TObject*, TShiftState, int, int, int, bool& handled) {
                    handled = true;
                };
            }
            if (auto* bypass = context_.Find<TControl>(Named("rzb", highPass, "Bypass", ch)))
                bypass->OnClick = [this, ch, highPass](TObject*) { TypeChanged(ch, highPass); };
        }
    }
}

void CrossoverEditor::FaderMoved(int ch, bool highPass, int position) {
    // During a refresh nothing happens here: no read-out, no curve and no store.
    if (context_.updating)
        return;
    auto* readOut = context_.Find<TControl>(Named("cvd", highPass, "Freq", ch));
    auto* slope = context_.Find<TComboBox>(Named("rzc", highPass, "Slop", ch));
    auto* bypass = context_.Find<TRzBmpButton>(Named("rzb", highPass, "Bypass", ch));
    if (!readOut || !slope || !bypass)
        return;
    const float hz = float(IndexToFreq(position));
    // The read-out shows the frequency the index stands for, not the raw position.
    readOut->SetText(PeqFrequencyText(hz));
    const int type = FilterType(*bypass, *slope);
    // Queued here, unlike TypeChanged, which draws at once.
    passCurve_.Queue(highPass, ch, hz, type);
    Store(context_.Model(), ch, highPass, position, type);
}

// No guard at entry: a change made by a refresh draws its curve, and only
// the store is left out, as it is for a type the model already holds.
void CrossoverEditor::TypeChanged(int ch, bool highPass) {
    mainform::FaderRange fader;
    auto* slope = context_.Find<TComboBox>(Named("rzc", highPass, "Slop", ch));
    auto* bypass = context_.Find<TRzBmpButton>(Named("rzb", highPass, "Bypass", ch));
    // The frequency comes from the fader's own position, not from the model.
    if (!slope || !bypass ||
        !mainform::ReadFaderRange(context_.Find<TControl>(Named("is", highPass, "Freq", ch)), fader))
        return;
    const int type = FilterType(*bypass, *slope);
    // The value goes through float so it matches the hz that FaderMoved queues.
    passCurve_.Draw(highPass, ch, double(float(IndexToFreq(fader.position))), type);
    // A refresh still draws the curve above, but it never stores.
    if (context_.updating || Holds(context_.Model().GetCrossover(ch), highPass, fader.position, type))
        return;
    Store(context_.Model(), ch, highPass, fader.position, type);
}

} // namespace korvan::editors
