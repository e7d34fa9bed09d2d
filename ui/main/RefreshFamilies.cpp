/*
 * Fills one channel's controls on the main form from the unit model, with one function for each
 * family of settings. Each family takes a RefreshContext, which supplies the form, the model and
 * the texts, plus a channel number. It finds its controls by names built from ChannelSuffix and
 * ChannelShort and writes the model's values into them. It returns false at the first control it
 * cannot find, and any control after that one keeps its old state. The helpers read each fader
 * back after moving it, so every edit shows the position the fader actually holds.
 * InputRefreshFamilies and OutputRefreshFamilies hand out the two ordered family lists.
 */
#include "ui/main/RefreshFamilies.h"

#include "controls/panels/BmpButton.h"
#include "controls/panels/ComboBox.h"
#include "device/protocol/ValueScales.h"
#include "platform/forms/ComCtrls.h"
#include "ui/curves/LMyFFTDrawHpLp6dB.h"
#include "ui/curves/MyPEQType8.h"
#include "ui/main/LanguageTables.h"
#include "ui/main/RefreshTexts.h"
#include "ui/main/TypedNames.h"
#include "ui/main/form/Faders.h"
#include "ui/main/form/PageNames.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace korvan {

namespace {

using namespace korvan::mainform;

// The model holds channel names in fixed fields of this many bytes, and ShowTypedName stops at the
// first NUL within the field.
constexpr std::size_t ChannelNameLength = 8;
constexpr int GeqBands = 31;
// Peq picks one of these two counts by testing ch against InputCount: a channel below InputCount
// is an input.
constexpr int InputPeqBands = 8;
constexpr int OutputPeqBands = 9;
// The model's gain and mix words count from the faders' and up-downs'
// minimum; thresholds from the threshold faders' minimum.
constexpr int GainFloor = -280;
// For example, a gain word of 280 gives fader position 0, and a threshold word of 180 gives
// threshold position 0.
constexpr int ThresholdFloor = -180;

// When the component found is not a T, dynamic_cast gives null, so one null check in each caller
// covers both a missing component and one of the wrong type.
template <class T = TControl> T* Named(TComponent& root, const std::string& name) {
    return dynamic_cast<T*>(root.FindComponent(name));
}

// Sets a fader's position within its stored range; the position it took,
// or nothing when `name` is no fader.
bool MoveFader(TComponent& root, const std::string& name, int position, int& took) {
    // The range is read only after the move, and only when the move succeeded, because the &&
    // stops at the first failure.
    FaderRange range;
    TControl* fader = Named(root, name);
    if (!SetFaderPosition(fader, position) || !ReadFaderRange(fader, range))
        return false;
    // Callers show this read-back position, not the position they asked for.
    took = range.position;
    return true;
}

// A fader and the edit that shows its position as `text`.
template <class Text>
bool FaderWithText(TComponent& root, const std::string& fader, const std::string& edit, int position,
                   Text text) {
    int took = 0;
    // The edit is looked up before the move, so a missing edit leaves the fader where it was.
    auto* shown = Named(root, edit);
    if (shown == nullptr || !MoveFader(root, fader, position, took))
        return false;
    shown->SetText(text(took));
    return true;
}

bool SetDown(TComponent& root, const std::string& name, bool down) {
    auto* button = Named<TRzBmpButton>(root, name);
    if (button == nullptr)
        return false;
    button->SetDown(down);
    return true;
}

bool Name(const RefreshContext& at, int ch) {
    auto* label = Named<TLabel>(at.form, "lbMatrixChName" + ChannelSuffix(ch));
    auto* button = Named(at.form, "rzbMenu" + ChannelSuffix(ch));
    // Both controls must exist before either is changed; the button's hint becomes exactly the
    // text the label shows.
    if (!label || !button)
        return false;
    button->SetHint(ShowTypedName(*label, {at.model.GetChannelNameChars(ch), ChannelNameLength}));
    return true;
}

bool Geq(const RefreshContext& at, int ch) {
    for (int band = 0; band < GeqBands; ++band) {
        char number[4];
        // Gives two digits for each band: band 0 gives "01" and band 30 gives "31". With % 100 the
        // number always fits in three chars plus the NUL. The fader then becomes, for example,
        // "isGeqCh01In" followed by the channel short name.
        std::snprintf(number, sizeof number, "%02d", (band + 1) % 100);
        const std::string suffix = std::string(number) + "In" + ChannelShort(ch);
        auto* label = Named(at.form, "lbGeqGainCh" + suffix);
        int took = 0;
        // A missing band stops the loop, and the bands after it keep what they showed.
        if (!label || !MoveFader(at.form, "isGeqCh" + suffix, at.model.GetGeqBand(ch, band), took))
            return false;
        label->SetCaption(GeqText(took));
    }
    return true;
}

// Every band of the channel's grid, band 1 current.
bool Peq(const RefreshContext& at, int ch) {
    auto* grid = Named<TMyPEQType8>(at.form, "peqPeq" + ChannelSuffix(ch));
    if (grid == nullptr)
        return false;
    // Makes band 1 the current band before the values are written.
    grid->SetNowIndex(0);
    const int bands = ch < InputCount ? InputPeqBands : OutputPeqBands;
    for (int b = 0; b < bands; ++b) {
        const PeqBand band = at.model.GetPeqBand(ch, b);
        const float hz = float(IndexToFreq(band.freq));
        // Gain words count in 0.1 dB steps from 120: word 120 gives 0 dB, 150 gives +3.0 dB and 0
        // gives -12.0 dB. The frequency word is an index that IndexToFreq turns into Hz.
        grid->SetEqParamValue(b, hz, band.q, (band.gain - 120) * 0.1, band.type,
                              at.model.IsPeqBandBypassed(ch, b));
    }
    return true;
}

bool Gate(const RefreshContext& at, int ch) {
    const GateSetting gate = at.model.GetGate(ch);
    const std::string x = ChannelSuffix(ch);
    // The threshold is offset as the other floor-based words are: word 180 gives position 0.
    // Attack, release and hold are used as stored. The && chain stops at the first missing pair.
    return FaderWithText(at.form, "isGateThreshold" + x, "cvdGateThreshold" + x,
                         gate.threshold + ThresholdFloor, ThresholdText) &&
           FaderWithText(at.form, "isGateAttack" + x, "cvdGateAttack" + x, gate.attack, GateTimeText) &&
           FaderWithText(at.form, "isGateRelease" + x, "cvdGateRelease" + x, gate.release, GateTimeText) &&
           FaderWithText(at.form, "isGateHold" + x, "cvdGateHold" + x, gate.hold, GateTimeText);
}

// One filter of the crossover: type 0 is the filter off (its bypass down,
// its slope list kept); another type chooses slope item type - 1.
bool CutFilter(const RefreshContext& at, int ch, const char* name, int frequency, int type) {
    const std::string x = ChannelSuffix(ch);
    auto* slope = Named<TRzComboBox>(at.form, std::string("rzc") + name + "Slop" + x);
    auto* bypass = Named<TRzBmpButton>(at.form, std::string("rzb") + name + "Bypass" + x);
    // The slope list and the bypass button are checked first, so the frequency fader is not moved
    // when either one is missing.
    if (!slope || !bypass ||
        !FaderWithText(at.form, std::string("is") + name + "Freq" + x, std::string("cvd") + name + "Freq" + x,
                       frequency, FrequencyText))
        return false;
    // Example: type 3 selects slope item 2 with bypass up. Type 0 puts bypass down and leaves the
    // list as it was.
    if (type != 0)
        slope->SetItemIndex(type - 1);
    bypass->SetDown(type == 0);
    return true;
}

bool HighPass(const RefreshContext& at, int ch) {
    const CrossoverSetting cut = at.model.GetCrossover(ch);
    // The high-pass filter's controls carry the name "LowCut".
    return CutFilter(at, ch, "LowCut", cut.hpFreq, cut.hpType);
}

bool LowPass(const RefreshContext& at, int ch) {
    const CrossoverSetting cut = at.model.GetCrossover(ch);
    // The low-pass filter's controls carry the name "HighCut".
    return CutFilter(at, ch, "HighCut", cut.lpFreq, cut.lpType);
}

bool Gain(const RefreshContext& at, int ch) {
    const std::string x = ChannelSuffix(ch);
    // The main fader and its Backup twin get the same position: word 280 gives 0 on both.
    const int position = at.model.GetGain(ch) + GainFloor;
    return FaderWithText(at.form, "isGain" + x, "cvdGain" + x, position, LevelText) &&
           FaderWithText(at.form, "isGainBackup" + x, "cvdGainBackup" + x, position, LevelText);
}

bool Polarity(const RefreshContext& at, int ch) {
    const bool inverted = at.model.GetPolarity(ch);
    // Translated once and written to both buttons. If the Backup button is missing, the main one
    // has already been changed when false comes back.
    const std::string caption = TranslateIn(at.texts, inverted ? "SID_PHASE_ON" : "SID_PHASE_OFF");
    for (const char* prefix : {"rzbPhase", "rzbPhaseBackup"}) {
        auto* button = Named<TRzBmpButton>(at.form, prefix + ChannelSuffix(ch));
        if (button == nullptr)
            return false;
        button->SetDown(inverted);
        button->SetCaption(caption);
    }
    return true;
}

bool Delay(const RefreshContext& at, int ch) {
    const std::string x = ChannelSuffix(ch);
    auto* image = Named(at.form, "imDelay" + x);
    auto* line = Named(at.form, "lbDelayLine" + x);
    FaderRange range;
    int took = 0;
    // The delay fader is looked up again below to read its range after the move.
    if (!image || !line || !MoveFader(at.form, "isDelay" + x, at.model.GetDelay(ch), took) ||
        !ReadFaderRange(Named(at.form, "isDelay" + x), range))
        return false;
    // A range whose max is 0 or less is treated as 1, so the division cannot be by zero.
    const int max = range.max > 0 ? range.max : 1;
    image->SetLeft(int(std::int64_t(took) * (line->Width() - 90) / max) + 40);
    return true;
}

bool Mute(const RefreshContext& at, int ch) {
    const bool muted = at.model.IsMuted(ch);
    // The Backup button is set only once the main one is found.
    return SetDown(at.form, "rzbMute" + ChannelSuffix(ch), muted) &&
           SetDown(at.form, "rzbMuteBackup" + ChannelSuffix(ch), muted);
}

// "BYPASS" across a display while its whole EQ is switched off.
bool BypassText(TControl* control, bool bypassed) {
    auto* display = dynamic_cast<LMyFFTDrawHpLp6dB*>(control);
    if (display == nullptr)
        return false;
    // Draws the word a third of the way across and a quarter of the way down. When the EQ is not
    // bypassed, an empty text is drawn at the same place.
    display->DrawTextA(display->Width() / 3, display->Height() / 4, 60, clBtnFace, "Times New Roman",
                       bypassed ? "BYPASS" : "");
    return true;
}

bool PeqBypassText(const RefreshContext& at, int ch) {
    // The mask bit counts from 0 within each kind: channel InputCount + 1 reads bit 1 of its mask.
    const int bit = ch < InputCount ? ch : ch - InputCount;
    return BypassText(Named(at.form, "fftDraw" + ChannelSuffix(ch)),
                      (at.model.GetPeqBypassMask(ch) >> bit) & 1);
}

bool GeqBypassText(const RefreshContext& at, int ch) {
    auto* display = Named(at.form, "fftDrawGeqIn" + ChannelShort(ch));
    // One mask serves every channel and is indexed by the channel number itself. Only the input
    // list uses this family.
    if (!BypassText(display, (at.model.GetGeqBypassMask() >> ch) & 1))
        return false;
    // Only the GEQ display is repainted here; the PEQ display is not.
    display->Repaint();
    return true;
}

bool Routing(const RefreshContext& at, int ch) {
    const unsigned mask = at.model.GetSourceMask(ch);
    for (int i = 0; i < InputCount; ++i)
        if (!SetDown(at.form, "rzb" + ChannelShort(i) + "Matrix" + ChannelSuffix(ch), (mask >> i) & 1))
            return false;
    return true;
}

// The mix up-downs; each edit beside them shows its level.
bool Mix(const RefreshContext& at, int ch) {
    for (int i = 0; i < InputCount; ++i) {
        const std::string input = ChannelShort(i);
        auto* upDown = Named<TUpDown>(at.form, "udMixGain" + input + ChannelSuffix(ch));
        auto* edit = Named(at.form, "cvd" + input + "Matrix" + ChannelSuffix(ch));
        if (!upDown || !edit)
            return false;
        upDown->SetPosition(at.model.GetMixLevel(ch, i) + GainFloor);
        // The edit shows the position the up-down holds after the set, not the requested value.
        edit->SetText(LevelText(upDown->Position()));
    }
    return true;
}

// An up-down and the edit that shows its position as `text`.
template <class Text>
bool UpDownWithText(TComponent& root, const std::string& name, int position, Text text) {
    // A single base name yields both controls: "ud" gives the up-down and "cvd" gives the edit.
    auto* upDown = Named<TUpDown>(root, "ud" + name);
    auto* edit = Named(root, "cvd" + name);
    if (!upDown || !edit)
        return false;
    upDown->SetPosition(position);
    edit->SetText(text(upDown->Position()));
    return true;
}

bool Comp(const RefreshContext& at, int ch) {
    const CompSetting comp = at.model.GetComp(ch);
    const std::string n = ChannelSuffix(ch);
    return FaderWithText(at.form, "isCompThreshold" + n, "cvdCompThreshold" + n,
                         comp.threshold + ThresholdFloor, ThresholdText) &&
           UpDownWithText(at.form, "CompRatio" + n, comp.ratio, RatioText) &&
           FaderWithText(at.form, "isCompAttack" + n, "cvdCompAttack" + n, comp.attack, DynamicsTimeText) &&
           FaderWithText(at.form, "isCompRelease" + n, "cvdCompRelease" + n, comp.release,
                         DynamicsTimeText) &&
           UpDownWithText(at.form, "CompKnee" + n, comp.knee, KneeText);
}

bool Limit(const RefreshContext& at, int ch) {
    const LimitSetting limit = at.model.GetLimit(ch);
    const std::string n = ChannelSuffix(ch);
    return FaderWithText(at.form, "isLimitThreshold" + n, "cvdLimitThreshold" + n,
                         limit.threshold + ThresholdFloor, ThresholdText) &&
           FaderWithText(at.form, "isLimitAttack" + n, "cvdLimitAttack" + n, limit.attack,
                         DynamicsTimeText) &&
           FaderWithText(at.form, "isLimitRelease" + n, "cvdLimitRelease" + n, limit.release,
                         DynamicsTimeText) &&
           UpDownWithText(at.form, "LimitKnee" + n, limit.knee, KneeText);
}

// Inputs have Geq, Gate and a GEQ bypass text; outputs have Routing, Mix, Comp and Limit instead.
constexpr RefreshFamily InputFamilies[] = {Name, Geq,      Peq,   Gate, HighPass,      LowPass,
                                           Gain, Polarity, Delay, Mute, PeqBypassText, GeqBypassText};
constexpr RefreshFamily OutputFamilies[] = {Name,  Routing, Mix,      HighPass, LowPass, Peq,          Comp,
                                            Limit, Gain,    Polarity, Delay,    Mute,    PeqBypassText};

} // namespace

std::span<const RefreshFamily> InputRefreshFamilies() {
    return InputFamilies;
}

std::span<const RefreshFamily> OutputRefreshFamilies() {
    return OutputFamilies;
}

} // namespace korvan
