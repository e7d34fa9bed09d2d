#pragma once
// The Matrix page: the route buttons that switch each input into each
// output, the mix gain of every input in every output by up-down or typed
// entry, and the routes drawn on the block diagram. Routing and mix gains
// are per output: no link group is followed. Each edit stores in the model,
// which sends one record.

#include "platform/forms/ComCtrls.h"
#include "ui/main/editors/EditorContext.h"

#include <cstdint>

class TObject;
class TCurvyEdit;

namespace korvan::editors {

class RoutingEditor {
public:
    // `extraHeight`: how much taller than its design the window is.
    RoutingEditor(const EditorContext& context, const int& extraHeight)
        : context_(context), extraHeight_(extraHeight) {}

    // Binds the route buttons, up-downs and edits of the eight outputs and
    // the paint box the routes are drawn on.
    void AttachHandlers();

    // The route buttons of output n (all four inputs): n is the output.
    void rzbAMatrixOut1Click(TObject* Sender) { RouteClicked(1, Sender); }
    void rzbAMatrixOut2Click(TObject* Sender) { RouteClicked(2, Sender); }
    void rzbAMatrixOut3Click(TObject* Sender) { RouteClicked(3, Sender); }
    void rzbAMatrixOut4Click(TObject* Sender) { RouteClicked(4, Sender); }
    void rzbAMatrixOut5Click(TObject* Sender) { RouteClicked(5, Sender); }
    void rzbAMatrixOut6Click(TObject* Sender) { RouteClicked(6, Sender); }
    void rzbAMatrixOut7Click(TObject* Sender) { RouteClicked(7, Sender); }
    void rzbAMatrixOut8Click(TObject* Sender) { RouteClicked(8, Sender); }
    // The mix-gain up-downs of output n, about to move to NewValue.
    void udMixGainAOut1ChangingEx(TObject* Sender, bool&, int NewValue, TUpDownDirection) {
        MixChanging(1, Sender, NewValue);
    }
    void udMixGainAOut2ChangingEx(TObject* Sender, bool&, int NewValue, TUpDownDirection) {
        MixChanging(2, Sender, NewValue);
    }
    void udMixGainAOut3ChangingEx(TObject* Sender, bool&, int NewValue, TUpDownDirection) {
        MixChanging(3, Sender, NewValue);
    }
    void udMixGainAOut4ChangingEx(TObject* Sender, bool&, int NewValue, TUpDownDirection) {
        MixChanging(4, Sender, NewValue);
    }
    void udMixGainAOut5ChangingEx(TObject* Sender, bool&, int NewValue, TUpDownDirection) {
        MixChanging(5, Sender, NewValue);
    }
    void udMixGainAOut6ChangingEx(TObject* Sender, bool&, int NewValue, TUpDownDirection) {
        MixChanging(6, Sender, NewValue);
    }
    void udMixGainAOut7ChangingEx(TObject* Sender, bool&, int NewValue, TUpDownDirection) {
        MixChanging(7, Sender, NewValue);
    }
    void udMixGainAOut8ChangingEx(TObject* Sender, bool&, int NewValue, TUpDownDirection) {
        MixChanging(8, Sender, NewValue);
    }
    // The typed gains of output n: Enter, and leaving the edit.
    void cvdAMatrixOut1KeyDown(TObject* Sender, std::uint16_t& Key, TShiftState) {
        MixGainKeyDown(1, Sender, Key);
    }
    void cvdAMatrixOut1Exit(TObject* Sender) { MixGainExit(1, Sender); }
    void cvdAMatrixOut2KeyDown(TObject* Sender, std::uint16_t& Key, TShiftState) {
        MixGainKeyDown(2, Sender, Key);
    }
    void cvdAMatrixOut2Exit(TObject* Sender) { MixGainExit(2, Sender); }
    void cvdAMatrixOut3KeyDown(TObject* Sender, std::uint16_t& Key, TShiftState) {
        MixGainKeyDown(3, Sender, Key);
    }
    void cvdAMatrixOut3Exit(TObject* Sender) { MixGainExit(3, Sender); }
    void cvdAMatrixOut4KeyDown(TObject* Sender, std::uint16_t& Key, TShiftState) {
        MixGainKeyDown(4, Sender, Key);
    }
    void cvdAMatrixOut4Exit(TObject* Sender) { MixGainExit(4, Sender); }
    void cvdAMatrixOut5KeyDown(TObject* Sender, std::uint16_t& Key, TShiftState) {
        MixGainKeyDown(5, Sender, Key);
    }
    void cvdAMatrixOut5Exit(TObject* Sender) { MixGainExit(5, Sender); }
    void cvdAMatrixOut6KeyDown(TObject* Sender, std::uint16_t& Key, TShiftState) {
        MixGainKeyDown(6, Sender, Key);
    }
    void cvdAMatrixOut6Exit(TObject* Sender) { MixGainExit(6, Sender); }
    void cvdAMatrixOut7KeyDown(TObject* Sender, std::uint16_t& Key, TShiftState) {
        MixGainKeyDown(7, Sender, Key);
    }
    void cvdAMatrixOut7Exit(TObject* Sender) { MixGainExit(7, Sender); }
    void cvdAMatrixOut8KeyDown(TObject* Sender, std::uint16_t& Key, TShiftState) {
        MixGainKeyDown(8, Sender, Key);
    }
    void cvdAMatrixOut8Exit(TObject* Sender) { MixGainExit(8, Sender); }
    // The block diagram's paint: the model's routes over its background.
    void rzgFftMatrixPaint(TObject* Sender);

    // A route button of output n (1..8) was clicked; its Down is the new
    // state and its Tag the input.
    void RouteClicked(int output, TObject* sender);
    // An up-down of output n is about to move to `newValue`.
    void MixChanging(int output, TObject* sender, int newValue);
    // The typed gain of `edit` in output n taken (Enter or leaving it).
    void ApplyMixGainEntry(int output, TCurvyEdit& edit);
    // The block diagram repainted now, with the model's routes.
    void DrawMatrixRoutes();

private:
    void MixGainKeyDown(int output, TObject* sender, std::uint16_t key);
    void MixGainExit(int output, TObject* sender);

    EditorContext context_;
    const int& extraHeight_;
};

} // namespace korvan::editors
