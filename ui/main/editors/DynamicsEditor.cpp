/*
 * Drives the gate, compressor and limiter pages. It binds their faders, up-downs, edits and labels
 * to handlers through two tables, stores each changed parameter in the model, copies it to linked
 * channels, and redraws each page's transfer curve and threshold marker on its plot. Every change
 * passes through ParameterChanged, which writes the row's text, records the channel in pages_,
 * stores the value and mirrors it. The gate curve is drawn at once, while the compressor and
 * limiter curves wait for one-shot timers that draw the last channel recorded.
 */
#include "ui/main/editors/DynamicsEditor.h"

#include "controls/gdip/CurvyControls.h"
#include "controls/plot/plots/XYPlot.h"
#include "device/model/LUnitControl.h"
#include "platform/forms/ComCtrls.h"
#include "platform/forms/Method.h"
#include "platform/forms/StdCtrls.h"
#include "platform/forms/Timer.h"
#include "platform/sys/FlagScope.h"
#include "ui/main/editors/DynamicsCurves.h"
#include "ui/main/editors/DynamicsRows.h"
#include "ui/main/editors/LinkMembers.h"
#include "ui/main/form/Faders.h"
#include "ui/main/form/PageNames.h"

#include <cstdint>
#include <span>

namespace korvan::editors {

using mainform::ChannelSuffix;

namespace {

// Threshold words count from the threshold faders' minimum.
constexpr int ThresholdFloor = -180;
// Channel index of Out1. Compressor and limiter rows are bound on channels 4 to 11, and gate rows
// on channels 0 to 3.
constexpr int FirstOutput = 4;
constexpr int GateChannels = 4;
constexpr int OutputChannels = 8;

// Keeps the low 16 bits, the width of the model's setting fields.
std::uint16_t Word(int v) {
    return static_cast<std::uint16_t>(v);
}

// Example: position -180 gives 0, -100 gives 80 and 0 gives 180.
std::uint16_t ThresholdWord(int v) {
    return Word(v - ThresholdFloor);
}

// Replaces a plot channel's points: the counts of a transfer plot stay
// what window creation made them.
void ReplacePoints(TiXYPlotChannel& channel, std::span<const CurvePoint> points) {
    // Deleting Count() points empties the channel before the new points go in.
    channel.DeletePoints(channel.Count());
    for (const auto& [x, y] : points)
        channel.AddXY(x, y);
}

// Plot channel 0 holds the curve, and plot channel 1 holds the single threshold marker point.
void DrawOn(TiXYPlot& plot, std::span<const CurvePoint> curve, CurvePoint marker) {
    ReplacePoints(*plot.Channel(0), curve);
    ReplacePoints(*plot.Channel(1), {&marker, 1});
    // The new points are shown now, not at the plot's next repaint.
    plot.InvalidateNow();
}

int FaderPosition(const TControl* fader) {
    mainform::FaderRange range;
    mainform::ReadFaderRange(fader, range);
    return range.position;
}

} // namespace

// Both timers are placed with a 1 ms interval, and their ticks redraw the compressor and limiter
// curves.
DynamicsEditor::DynamicsEditor(const EditorContext& context, forms::LoadScope& scope, DynamicsPages pages)
    : context_(context), pages_(pages),
      compTimer_(*scope.PlaceTimer("tmCompDisp", 1, [this] { tmCompDispTimer(); })),
      limitTimer_(*scope.PlaceTimer("tmLimitDisp", 1, [this] { tmLimitDispTimer(); })) {}

// Returns a reference into pages_, so assigning to the result records which channel that page
// shows.
int& DynamicsEditor::PageOf(Dynamics kind) {
    return kind == Dynamics::Gate ? pages_.gate : kind == Dynamics::Comp ? pages_.comp : pages_.limit;
}

void DynamicsEditor::AttachHandlers() {
    BindChanges();
    BindEntries();
    BindMouseDowns();
}

namespace {

using FaderHandler = void (DynamicsEditor::*)(TObject*);
using UpDownHandler = void (DynamicsEditor::*)(TObject*, bool&, int, TUpDownDirection);

// The change handler of each row of the three pages, by parameter index.
struct ChangeBinding {
    Dynamics kind;
    // Exactly one of fader and upDown is set in each entry, and whether upDown is set also picks
    // the "ud" name prefix over "is".
    FaderHandler fader;
    UpDownHandler upDown;
};

// Within a kind, entries follow parameter index: compressor threshold, attack, release, ratio,
// knee; limiter threshold, attack, release, knee; gate threshold, attack, release, hold.
// SetParameter's field arrays and the indices used by the up-down handlers follow the same order.
constexpr ChangeBinding ChangeBindings[] = {
    {Dynamics::Comp, &DynamicsEditor::isCompThresholdOut1Change, nullptr},
    {Dynamics::Comp, &DynamicsEditor::isCompAttackOut1Change, nullptr},
    {Dynamics::Comp, &DynamicsEditor::isCompReleaseOut1Change, nullptr},
    {Dynamics::Comp, nullptr, &DynamicsEditor::udCompRatioOut1ChangingEx},
    {Dynamics::Comp, nullptr, &DynamicsEditor::udCompKneeOut1ChangingEx},
    {Dynamics::Limit, &DynamicsEditor::isLimitThresholdOut1Change, nullptr},
    {Dynamics::Limit, &DynamicsEditor::isLimitAttackOut1Change, nullptr},
    {Dynamics::Limit, &DynamicsEditor::isLimitReleaseOut1Change, nullptr},
    {Dynamics::Limit, nullptr, &DynamicsEditor::udLimitKneeOut1ChangingEx},
    {Dynamics::Gate, &DynamicsEditor::isGateThresholdInAChange, nullptr},
    {Dynamics::Gate, &DynamicsEditor::isGateAttackInAChange, nullptr},
    {Dynamics::Gate, &DynamicsEditor::isGateReleaseInAChange, nullptr},
    {Dynamics::Gate, &DynamicsEditor::isGateHoldInAChange, nullptr},
};

} // namespace

// The rows of a page follow its parameter indices, so the k-th binding of
// a kind is parameter k's.
void DynamicsEditor::BindChanges() {
    // Each kind walks the whole table and picks out its own entries in table order.
    for (Dynamics kind : {Dynamics::Gate, Dynamics::Comp, Dynamics::Limit}) {
        const int first = kind == Dynamics::Gate ? 0 : FirstOutput;
        const int count = kind == Dynamics::Gate ? GateChannels : OutputChannels;
        const auto rows = DynamicsRows(kind);
        int k = 0;
        for (const ChangeBinding& binding : ChangeBindings) {
            if (binding.kind != kind)
                continue;
            const std::string prefix = std::string(binding.upDown ? "ud" : "is") + rows[std::size_t(k)].name;
            for (int ch = first; ch < first + count; ++ch) {
                if (binding.upDown) {
                    // Up-downs get the OnChangingEx event and faders get the fader change binding,
                    // while controls that are not found stay unbound.
                    if (auto* upDown = context_.Find<TUpDown>(prefix + ChannelSuffix(ch)))
                        upDown->OnChangingEx = forms::Method(this, binding.upDown);
                } else {
                    mainform::BindFaderChange(context_.Find<TControl>(prefix + ChannelSuffix(ch)),
                                              forms::Method(this, binding.fader));
                }
            }
            // k counts only this kind's entries, so it is the row index within DynamicsRows(kind).
            ++k;
        }
    }
}

void DynamicsEditor::FaderChanged(Dynamics kind, int k, TObject* Sender) {
    auto* fader = dynamic_cast<TControl*>(Sender);
    mainform::FaderRange range;
    // Changes during a refresh or mirror, and senders whose fader range can't be read, are
    // ignored, and the channel is taken from the fader's tag.
    if (context_.updating || !mainform::ReadFaderRange(fader, range))
        return;
    ParameterChanged(kind, fader->Tag(), k, range.position);
}

// An up-down reports NewValue before it takes that value as its position, so the value is passed
// on rather than read back from the control.
void DynamicsEditor::UpDownChanging(Dynamics kind, int k, TObject* Sender, int NewValue) {
    if (auto* upDown = dynamic_cast<TUpDown*>(Sender))
        ParameterChanged(kind, upDown->Tag(), k, NewValue);
}

void DynamicsEditor::udCompRatioOut1ChangingEx(TObject* Sender, bool& /*AllowChange*/, int NewValue,
                                               TUpDownDirection /*Direction*/) {
    // The compressor's parameter 3 is the ratio and parameter 4 the knee, while the limiter's knee
    // is its parameter 3.
    UpDownChanging(Dynamics::Comp, 3, Sender, NewValue);
}

void DynamicsEditor::udCompKneeOut1ChangingEx(TObject* Sender, bool& /*AllowChange*/, int NewValue,
                                              TUpDownDirection /*Direction*/) {
    UpDownChanging(Dynamics::Comp, 4, Sender, NewValue);
}

void DynamicsEditor::udLimitKneeOut1ChangingEx(TObject* Sender, bool& /*AllowChange*/, int NewValue,
                                               TUpDownDirection /*Direction*/) {
    UpDownChanging(Dynamics::Limit, 3, Sender, NewValue);
}

namespace {

using MouseHandler = void (DynamicsEditor::*)(TObject*, TMouseButton, TShiftState, int, int);

// The controls whose press shows their channel's curve: the name before
// the channel suffix, the channels, and the handler. The gate's faders
// other than hold, and the attack and release edits of InB to InD, are
// left unbound on purpose: the page keeps its channel when they are
// pressed.
struct PressBinding {
    const char* name;
    // true binds the output channels 4 to 11, and false binds the inputs 0 to 3.
    bool outputs;
    // Binds only the first channel of the range, as for the gate attack and release edits of InA.
    bool firstOnly;
    MouseHandler handler;
};

constexpr PressBinding PressBindings[] = {
    {"isCompThreshold", true, false, &DynamicsEditor::isCompThresholdOut1MouseDown},
    {"isCompAttack", true, false, &DynamicsEditor::isCompThresholdOut1MouseDown},
    {"isCompRelease", true, false, &DynamicsEditor::isCompThresholdOut1MouseDown},
    {"cvdCompThreshold", true, false, &DynamicsEditor::cvdCompThresholdOut1MouseDown},
    {"cvdCompRatio", true, false, &DynamicsEditor::cvdCompThresholdOut1MouseDown},
    {"cvdCompAttack", true, false, &DynamicsEditor::cvdCompThresholdOut1MouseDown},
    {"cvdCompRelease", true, false, &DynamicsEditor::cvdCompThresholdOut1MouseDown},
    {"cvdCompKnee", true, false, &DynamicsEditor::cvdCompThresholdOut1MouseDown},
    {"lbComp", true, false, &DynamicsEditor::lbCompOut1MouseDown},
    {"isLimitThreshold", true, false, &DynamicsEditor::isLimitThresholdOut1MouseDown},
    {"isLimitAttack", true, false, &DynamicsEditor::isLimitThresholdOut1MouseDown},
    {"isLimitRelease", true, false, &DynamicsEditor::isLimitThresholdOut1MouseDown},
    {"cvdLimitThreshold", true, false, &DynamicsEditor::cvdLimitThresholdOut1MouseDown},
    {"cvdLimitAttack", true, false, &DynamicsEditor::cvdLimitThresholdOut1MouseDown},
    {"cvdLimitRelease", true, false, &DynamicsEditor::cvdLimitThresholdOut1MouseDown},
    {"cvdLimitKnee", true, false, &DynamicsEditor::cvdLimitThresholdOut1MouseDown},
    {"lbLimit", true, false, &DynamicsEditor::lbLimitOut1MouseDown},
    {"cvdGateThreshold", false, false, &DynamicsEditor::cvdGateThresholdInAMouseDown},
    {"isGateHold", false, false, &DynamicsEditor::isGateThresholdInAMouseDown},
    {"lbGate", false, false, &DynamicsEditor::lbGateInAMouseDown},
    {"cvdGateAttack", false, true, &DynamicsEditor::cvdGateAttackInAMouseDown},
    {"cvdGateRelease", false, true, &DynamicsEditor::cvdGateReleaseInAMouseDown},
};

} // namespace

void DynamicsEditor::BindMouseDowns() {
    for (const PressBinding& binding : PressBindings) {
        const int first = binding.outputs ? FirstOutput : 0;
        // Example: cvdGateAttack has outputs false and firstOnly true, so only channel 0 is bound.
        const int count = binding.firstOnly ? 1 : binding.outputs ? OutputChannels : GateChannels;
        for (int ch = first; ch < first + count; ++ch) {
            const std::string name = binding.name + ChannelSuffix(ch);
            // An edit reports the presses on its text box through its own
            // event.
            if (auto* edit = context_.Find<TCurvyEdit>(name))
                edit->OnMouseDown = forms::Method(this, binding.handler);
            else if (auto* control = context_.Find<TControl>(name))
                control->OnMouseDown = forms::Method(this, binding.handler);
        }
    }
}

// A sender whose fader range can't be read yields -1, so its press draws nothing.
int DynamicsEditor::PressedFader(TObject* Sender) const {
    auto* control = dynamic_cast<TControl*>(Sender);
    mainform::FaderRange range;
    return mainform::ReadFaderRange(control, range) ? control->Tag() : -1;
}

int DynamicsEditor::PressedEdit(TObject* Sender) const {
    auto* edit = dynamic_cast<TCurvyEdit*>(Sender);
    return edit != nullptr ? edit->Tag() : -1;
}

int DynamicsEditor::PressedLabel(TObject* Sender) const {
    auto* label = dynamic_cast<TLabel*>(Sender);
    return label != nullptr ? label->Tag() : -1;
}

// Each press handler draws its page's curve for the channel in the pressed control's tag and
// ignores a negative result.
void DynamicsEditor::isCompThresholdOut1MouseDown(TObject* Sender, TMouseButton, TShiftState, int, int) {
    if (const int ch = PressedFader(Sender); ch >= 0)
        DrawCompCurve(ch);
}

void DynamicsEditor::cvdCompThresholdOut1MouseDown(TObject* Sender, TMouseButton, TShiftState, int, int) {
    if (const int ch = PressedEdit(Sender); ch >= 0)
        DrawCompCurve(ch);
}

void DynamicsEditor::lbCompOut1MouseDown(TObject* Sender, TMouseButton, TShiftState, int, int) {
    if (const int ch = PressedLabel(Sender); ch >= 0)
        DrawCompCurve(ch);
}

void DynamicsEditor::isLimitThresholdOut1MouseDown(TObject* Sender, TMouseButton, TShiftState, int, int) {
    if (const int ch = PressedFader(Sender); ch >= 0)
        DrawLimitCurve(ch);
}

void DynamicsEditor::cvdLimitThresholdOut1MouseDown(TObject* Sender, TMouseButton, TShiftState, int, int) {
    if (const int ch = PressedEdit(Sender); ch >= 0)
        DrawLimitCurve(ch);
}

void DynamicsEditor::lbLimitOut1MouseDown(TObject* Sender, TMouseButton, TShiftState, int, int) {
    if (const int ch = PressedLabel(Sender); ch >= 0)
        DrawLimitCurve(ch);
}

void DynamicsEditor::cvdGateThresholdInAMouseDown(TObject* Sender, TMouseButton, TShiftState, int, int) {
    if (const int ch = PressedEdit(Sender); ch >= 0)
        DrawGateCurve(ch);
}

void DynamicsEditor::isGateThresholdInAMouseDown(TObject* Sender, TMouseButton, TShiftState, int, int) {
    if (const int ch = PressedFader(Sender); ch >= 0)
        DrawGateCurve(ch);
}

void DynamicsEditor::lbGateInAMouseDown(TObject* Sender, TMouseButton, TShiftState, int, int) {
    if (const int ch = PressedLabel(Sender); ch >= 0)
        DrawGateCurve(ch);
}

void DynamicsEditor::cvdGateAttackInAMouseDown(TObject* Sender, TMouseButton, TShiftState, int, int) {
    if (const int ch = PressedEdit(Sender); ch >= 0)
        DrawGateCurve(ch);
}

void DynamicsEditor::cvdGateReleaseInAMouseDown(TObject* Sender, TMouseButton, TShiftState, int, int) {
    if (const int ch = PressedEdit(Sender); ch >= 0)
        DrawGateCurve(ch);
}

// One handler for every fader and up-down of the three pages. The
// compressor and limiter draw on their timer's next tick, when an up-down
// has taken its new position; the gate has no up-down and draws at once.
void DynamicsEditor::ParameterChanged(Dynamics kind, int ch, int k, int v) {
    // A parameter index with no row, or a change during a refresh or mirror, changes nothing.
    const DynamicsRow* row = DynamicsRowOf(kind, k);
    if (context_.updating || row == nullptr)
        return;
    const std::string suffix = ChannelSuffix(ch);
    if (row->upDown) {
        auto* upDown = context_.Find<TUpDown>(std::string("ud") + row->name + suffix);
        // An up-down value outside its Min..Max range is dropped before any text or model change.
        if (upDown == nullptr || v < upDown->Min() || v > upDown->Max())
            return;
    }
    auto* edit = context_.Find<TControl>(std::string("cvd") + row->name + suffix);
    if (edit == nullptr)
        return;
    // The edited channel's own text is written here, and for up-down rows this is the only text
    // write that channel gets.
    edit->SetText(row->text(v));
    PageOf(kind) = ch;
    switch (kind) {
    case Dynamics::Comp:
        // Only the channel is recorded and the timer armed, so several changes before the tick end
        // in one drawing of the last channel recorded.
        CompCurveChannel = ch;
        compTimer_.SetEnabled(true);
        SetCompParameter(ch, k, v);
        MirrorComp(ch, k, v);
        return;
    case Dynamics::Limit:
        LimitCurveChannel = ch;
        limitTimer_.SetEnabled(true);
        SetLimitParameter(ch, k, v);
        MirrorLimit(ch, k, v);
        return;
    case Dynamics::Gate:
        // The gate is drawn first, with its head label left unchanged. If the channel's threshold
        // fader or the plot is missing, nothing is stored or mirrored.
        if (!DrawGate(ch, false))
            return;
        SetGateParameter(ch, k, v);
        MirrorGate(ch, k, v);
        return;
    }
}

// These Set and Mirror wrappers fix the kind for the shared SetParameter and Mirror.
void DynamicsEditor::SetCompParameter(int ch, int k, int v) {
    SetParameter(Dynamics::Comp, ch, k, v);
}

void DynamicsEditor::SetGateParameter(int ch, int k, int v) {
    SetParameter(Dynamics::Gate, ch, k, v);
}

void DynamicsEditor::SetLimitParameter(int ch, int k, int v) {
    SetParameter(Dynamics::Limit, ch, k, v);
}

void DynamicsEditor::MirrorComp(int ch, int k, int v) {
    Mirror(Dynamics::Comp, ch, k, v);
}

void DynamicsEditor::MirrorGate(int ch, int k, int v) {
    Mirror(Dynamics::Gate, ch, k, v);
}

void DynamicsEditor::MirrorLimit(int ch, int k, int v) {
    Mirror(Dynamics::Limit, ch, k, v);
}

// Reads the channel's whole setting, replaces one field and writes the setting back. Example:
// compressor k 0 with v -40 stores threshold word 140. An index past the kind's fields is ignored.
void DynamicsEditor::SetParameter(Dynamics kind, int ch, int k, int v) {
    LUnitControl& model = context_.Model();
    switch (kind) {
    case Dynamics::Comp: {
        CompSetting comp = model.GetComp(ch);
        std::uint16_t* fields[] = {&comp.threshold, &comp.attack, &comp.release, &comp.ratio, &comp.knee};
        if (k < 0 || k >= int(std::size(fields)))
            return;
        *fields[k] = k == 0 ? ThresholdWord(v) : Word(v);
        if (!context_.updating)
            model.SetComp(ch, comp);
        return;
    }
    case Dynamics::Limit: {
        LimitSetting limit = model.GetLimit(ch);
        std::uint16_t* fields[] = {&limit.threshold, &limit.attack, &limit.release, &limit.knee};
        if (k < 0 || k >= int(std::size(fields)))
            return;
        *fields[k] = k == 0 ? ThresholdWord(v) : Word(v);
        if (!context_.updating)
            model.SetLimit(ch, limit);
        return;
    }
    case Dynamics::Gate: {
        GateSetting gate = model.GetGate(ch);
        std::uint16_t* fields[] = {&gate.threshold, &gate.attack, &gate.release, &gate.hold};
        if (k < 0 || k >= int(std::size(fields)))
            return;
        *fields[k] = k == 0 ? ThresholdWord(v) : Word(v);
        if (!context_.updating)
            model.SetGate(ch, gate);
        return;
    }
    }
}

// The edited channel's up-down is in the middle of its own change and its
// handler writes its text, so the mirror leaves it alone.
void DynamicsEditor::Mirror(Dynamics kind, int ch, int k, int v) {
    const DynamicsRow* row = DynamicsRowOf(kind, k);
    if (row == nullptr)
        return;
    // The updating flag stays set until the loop ends, so handlers reached through the faders and
    // up-downs set below neither store nor mirror again.
    sys::FlagScope guard(context_.updating);
    const std::string text = row->text(v);
    // The loop returns at the first linked channel missing a control, leaving the channels after
    // it unchanged.
    for (int member : LinkMembers(context_.Model(), ch)) {
        if (row->upDown && member == ch)
            continue;
        const std::string suffix = ChannelSuffix(member);
        auto* edit = context_.Find<TControl>(std::string("cvd") + row->name + suffix);
        if (edit == nullptr)
            return;
        // Up-down rows move the up-down and fader rows move the fader, and the text is written
        // only after that move succeeds.
        if (row->upDown) {
            auto* upDown = context_.Find<TUpDown>(std::string("ud") + row->name + suffix);
            if (upDown == nullptr)
                return;
            upDown->SetPosition(v);
        } else if (!mainform::SetFaderPosition(
                       context_.Find<TControl>(std::string("is") + row->name + suffix), v)) {
            return;
        }
        edit->SetText(text);
    }
}

void DynamicsEditor::Retitle(const char* title, const char* head, int ch, const char* key) {
    // The title names the channel with the translated key, and the head label is changed only when
    // one is named.
    if (auto* label = context_.Find<TControl>(title))
        label->SetCaption(mainform::DynamicsPageTitle(ch, context_.host.Translate(key)));
    if (head == nullptr)
        return;
    if (auto* label = context_.Find<TControl>(head))
        label->SetCaption(mainform::DynamicsPageHead(ch));
}

void DynamicsEditor::DrawCompCurve(int ch) {
    const std::string n = ChannelSuffix(ch);
    auto* threshold = context_.Find<TControl>("isCompThreshold" + n);
    auto* knee = context_.Find<TUpDown>("udCompKnee" + n);
    auto* ratio = context_.Find<TUpDown>("udCompRatio" + n);
    auto* plot = context_.Find<TiXYPlot>("ipComp");
    if (!threshold || !knee || !ratio || !plot)
        return;
    // An up-down at its maximum draws the limiting curve of an infinite ratio, whatever that
    // maximum is.
    const int step = ratio->Position() == ratio->Max() ? LimitRatioStep : ratio->Position();
    // The threshold position, counted in half dB, sets both the curve and the marker.
    const int t = FaderPosition(threshold);
    DrawOn(*plot, CompressorCurve(t, knee->Position(), step), ThresholdMarker(t));
    Retitle("lbCompName", "lbHeadCompOut", ch, "SID_COMP");
    // Records the channel the compressor page now shows.
    pages_.comp = ch;
}

// Draws the compressor's curve at the limiting step, using the limiter's own plot, labels and
// page.
void DynamicsEditor::DrawLimitCurve(int ch) {
    const std::string n = ChannelSuffix(ch);
    auto* threshold = context_.Find<TControl>("isLimitThreshold" + n);
    auto* knee = context_.Find<TUpDown>("udLimitKnee" + n);
    auto* plot = context_.Find<TiXYPlot>("ipLimit");
    if (!threshold || !knee || !plot)
        return;
    const int t = FaderPosition(threshold);
    DrawOn(*plot, LimiterCurve(t, knee->Position()), ThresholdMarker(t));
    Retitle("lbLimitName", "lbHeadLimitOut", ch, "SID_LIMIT");
    pages_.limit = ch;
}

// Returns false without drawing when the channel's threshold fader or the gate plot is missing.
// head chooses whether the head label is retitled as well.
bool DynamicsEditor::DrawGate(int ch, bool head) {
    auto* threshold = context_.Find<TControl>("isGateThreshold" + ChannelSuffix(ch));
    auto* plot = context_.Find<TiXYPlot>("ipGate");
    if (!threshold || !plot)
        return false;
    const int t = FaderPosition(threshold);
    DrawOn(*plot, GateCurve(t), ThresholdMarker(t));
    Retitle("lbGateName", head ? "lbHeadGateIn" : nullptr, ch, "SID_GATE");
    pages_.gate = ch;
    return true;
}

void DynamicsEditor::DrawGateCurve(int ch) {
    DrawGate(ch, true);
}

void DynamicsEditor::DrawPageCurves() {
    // Each page starts on its first channel: the gate on channel 0, and the compressor and limiter
    // on channel 4.
    DrawGateCurve(0);
    DrawCompCurve(FirstOutput);
    DrawLimitCurve(FirstOutput);
}

void DynamicsEditor::tmCompDispTimer() {
    // Disabling first makes the timer one-shot, so it draws once for each time it is armed.
    compTimer_.SetEnabled(false);
    DrawCompCurve(CompCurveChannel);
}

void DynamicsEditor::tmLimitDispTimer() {
    limitTimer_.SetEnabled(false);
    DrawLimitCurve(LimitCurveChannel);
}

} // namespace korvan::editors
