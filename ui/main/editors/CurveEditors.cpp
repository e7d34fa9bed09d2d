/*
 * Builds the main window's curve editors around one shared context and wires them to the form's
 * controls, which it finds by name plus channel suffix. The constructor places three timers whose
 * ticks call into the PEQ editor, the drag and the pass-curve queue, and hands each timer to the
 * member it drives. Members are built in their declaration order, so the drag receives a PEQ
 * editor and a pass-curve queue that already exist. AttachHandlers binds each channel's controls
 * once, AfterRefresh and ShowPage redraw after bulk changes, and SetPhaseView redraws one channel.
 */
#include "ui/main/editors/CurveEditors.h"

#include "controls/gdip/CurvyControls.h"
#include "controls/panels/BmpButton.h"
#include "controls/panels/PowerButton.h"
#include "device/model/LUnitControl.h"
#include "platform/forms/Timer.h"
#include "platform/forms/WinControl.h"
#include "ui/curves/LMyFFTDrawHpLp6dB.h"
#include "ui/curves/Plot.h"
#include "ui/main/form/Faders.h"
#include "ui/main/form/PageNames.h"

namespace korvan::editors {

using mainform::ChannelCount;
using mainform::ChannelSuffix;

namespace {

// Interval, in milliseconds, given to each of the three curve timers the constructor places.
constexpr unsigned CurveTimerMs = 1;
// Band buttons are looked up as rzbEq1 to rzbEq9 for each channel, and numbers a channel lacks are
// skipped.
constexpr int MaxBandCount = 9;

// A sender that is not a control yields -1, which the handlers pass on as the channel.
int TagOf(TObject* sender) {
    auto* control = dynamic_cast<TControl*>(sender);
    return control ? control->Tag() : -1;
}

} // namespace

CurveEditors::CurveEditors(const EditorContext& context, forms::LoadScope& scope)
    : context_(context),
      eqTimer_(scope.PlaceTimer("tmEqCurve", CurveTimerMs, [this] { peq_.EqCurveTimer(); })),
      mouseEqTimer_(scope.PlaceTimer("tmMouseEqCurve", CurveTimerMs, [this] { drag_.MouseEqCurveTimer(); })),
      passTimer_(scope.PlaceTimer("tmHpLpCurve", CurveTimerMs, [this] { passCurve_.Fire(); })),
      curves_(context_), overlays_(context_), peq_(context_, curves_, *eqTimer_),
      passCurve_(context_, curves_, *passTimer_), drag_(context_, curves_, peq_, *mouseEqTimer_, passCurve_),
      crossover_(context_, passCurve_) {
    // The Gain page starts showing InA and Out1, as stored with the form.
    for (const char* first : {"vrbShowAGain", "vrbShow1Gain"})
        if (auto* button = context_.Find<TVrPowerButton>(first))
            button->SetActive(true);
}

void CurveEditors::AttachHandlers(std::function<void(int)> openReset) {
    overlays_.AttachHandlers();
    drag_.AttachHandlers();
    crossover_.AttachHandlers();
    // Each control is looked up per channel by its name plus the channel's suffix, and a name the
    // form lacks leaves that control without a handler.
    for (int ch = 0; ch < ChannelCount; ++ch) {
        const std::string suffix = ChannelSuffix(ch);
        peq_.AttachGrid(ch);
        AttachPeqFaders(ch);
        AttachBandSelection(ch);
        if (auto* bypass = context_.Find<TControl>("vrbEqBypass" + suffix))
            bypass->OnClick = [this](TObject* s) { peq_.ToggleBypass(TagOf(s)); };
        if (auto* reset = context_.Find<TControl>("vrbEqReset" + suffix))
            reset->OnClick = [openReset](TObject* s) {
                if (openReset)
                    openReset(TagOf(s));
            };
        if (auto* showAll = context_.Find<TVrPowerButton>("vrbEqShowAll" + suffix))
            showAll->OnClick = [this](TObject* s) {
                if (auto* button = dynamic_cast<TVrPowerButton*>(s))
                    peq_.ShowAll(button->Tag(), button->Active());
            };
        if (auto* magnitude = context_.Find<TControl>("rbShowGain" + suffix))
            magnitude->OnClick = [this](TObject* s) { SetPhaseView(TagOf(s), false); };
        if (auto* phase = context_.Find<TControl>("rbShowPhase" + suffix))
            phase->OnClick = [this](TObject* s) { SetPhaseView(TagOf(s), true); };
    }
}

void CurveEditors::AttachPeqFaders(int ch) {
    const std::string suffix = ChannelSuffix(ch);
    const std::pair<const char*, FaderKind> faders[] = {
        {"isEqFreq", FaderKind::Frequency}, {"isEqBw", FaderKind::Q}, {"isEqGain", FaderKind::Gain}};
    // kind and ch are captured by value, so each fader's lambda keeps its own parameter and
    // channel after the loop moves on.
    for (const auto& fader : faders) {
        const FaderKind kind = fader.second;
        mainform::OnFaderChange(context_.Find<TControl>(fader.first + suffix),
                                [this, kind, ch](int position) { peq_.FaderChanged(kind, ch, position); });
    }
}

void CurveEditors::AttachBandSelection(int ch) {
    const std::string suffix = ChannelSuffix(ch);
    // A band button's group is its channel + 1, its tag its band.
    for (int n = 1; n <= MaxBandCount; ++n)
        if (auto* button = context_.Find<TRzBmpButton>("rzbEq" + std::to_string(n) + suffix))
            button->OnClick = [this](TObject* s) {
                // Example: a button with group index 2 selects, on channel 1, the band held in its
                // tag.
                if (auto* b = dynamic_cast<TRzBmpButton*>(s))
                    peq_.SelectBand(b->GroupIndex() - 1, b->Tag());
            };
    if (auto* readOut = context_.Find<TCurvyEdit>("cvdEqFreq" + suffix))
        readOut->OnKeyDown = [this, ch](TObject*, std::uint16_t& key, TShiftState) {
            peq_.SteerByKey(ch, key);
        };
}

void CurveEditors::AfterRefresh() {
    // Selecting first lets ShowPage below find a selected band on each channel and show its
    // caption.
    peq_.SelectFirstPeqBands();
    ShowPage(context_.currentPage);
}

void CurveEditors::ShowPage(int page) {
    // built is a bit mask of the channels whose curves were built, where bit ch stands for channel
    // ch. Example: 0b101 redraws channels 0 and 2 and skips channel 1.
    const std::uint32_t built = curves_.BuildAll();
    for (int ch = 0; ch < ChannelCount; ++ch) {
        if ((built >> ch & 1u) == 0)
            continue;
        MarkOverlayChanged(context_.overlayChanged, ch);
        const int band = peq_.SelectedBand(ch);
        // A channel with no selected band keeps its rebuilt curve and overlay mark but gets no
        // band caption.
        if (band == NoBand)
            continue;
        const LUnitControl& model = context_.Model();
        peq_.ShowBand(ch, band, {model.GetPeqBand(ch, band), model.IsPeqBandBypassed(ch, band)}, false);
    }
    overlays_.RefreshPage(page);
    // Hidden displays are drawn whole when they show; this is for the rest.
    for (const auto& plot : context_.plots)
        if (plot != nullptr && plot->Display != nullptr)
            plot->Display->Invalidate();
}

void CurveEditors::SetPhaseView(int ch, bool phase) {
    // A false return from the curves leaves the buttons, caption and overlays untouched.
    if (!curves_.SetPhaseView(ch, phase))
        return;
    const std::string suffix = ChannelSuffix(ch);
    auto* clicked = context_.Find<TControl>((phase ? "rbShowPhase" : "rbShowGain") + suffix);
    auto* other = context_.Find<TControl>((phase ? "rbShowGain" : "rbShowPhase") + suffix);
    // The pressed view's button turns yellow and the other turns silver, and both must be found or
    // neither is recoloured.
    if (clicked && other) {
        clicked->Font().SetColor(clYellow);
        other->Font().SetColor(clSilver);
    }
    const int band = peq_.SelectedBand(ch);
    Plot* plot = context_.PlotAt(ch);
    // The caption is shown again only when the channel has a plot and a selected band, with the
    // values read back from the model.
    if (plot != nullptr && band != NoBand) {
        const BandValues v = ValuesOf(context_.Model().GetPeqBand(ch, band));
        plot->ShowSectionParam(v.type, band, float(v.gainDb), float(v.q), true);
    }
    if (auto* group = context_.Find<TControl>("rzgFft" + suffix))
        group->Repaint();
    MarkOverlayChanged(context_.overlayChanged, ch);
    overlays_.RefreshChannelOverlays(ch);
    // The rebuilt page still holds the shaded area of the other view: the
    // display is drawn whole at its next paint.
    if (plot != nullptr && plot->Display)
        plot->Display->Invalidate();
}

} // namespace korvan::editors
