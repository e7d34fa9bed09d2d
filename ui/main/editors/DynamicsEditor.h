#pragma once
// The gate, compressor and limiter pages: every fader and up-down stores
// its parameter over the link group (one record for the edited channel),
// shows it on the group's other channels and has the page's transfer curve
// redrawn; the typed entries move those controls. A curve is drawn from
// the controls of one channel, which becomes the page's channel.

#include "platform/forms/ComCtrls.h"
#include "platform/forms/LoadScope.h"

#include "ui/main/editors/EditorContext.h"
#include <cstdint>

class TTimer;

namespace korvan::editors {

enum class Dynamics { Gate, Comp, Limit };

// The channel each page shows (its curve, title and level meter).
struct DynamicsPages {
    int& gate;
    int& comp;
    int& limit;
};

class DynamicsEditor {
public:
    // Places the deferred-redraw timers tmCompDisp and tmLimitDisp.
    DynamicsEditor(const EditorContext& context, forms::LoadScope& scope, DynamicsPages pages);

    // Binds the faders, up-downs, edits and channel labels of the pages to
    // the handlers below.
    void AttachHandlers();

    // Parameter k of channel ch moved to control position v (a fader's new
    // position or an up-down's requested one): the text, the page, the
    // curve, the model and the linked channels. Does nothing under the
    // update guard or for an up-down request past its range.
    void ParameterChanged(Dynamics kind, int ch, int k, int v);

    // Store parameter k of channel ch in its record and send it, unless the
    // update guard is set.
    void SetCompParameter(int ch, int k, int v);
    void SetGateParameter(int ch, int k, int v);
    void SetLimitParameter(int ch, int k, int v);
    // Show v as parameter k on every channel of ch's link group.
    void MirrorComp(int ch, int k, int v);
    void MirrorGate(int ch, int k, int v);
    void MirrorLimit(int ch, int k, int v);

    void DrawCompCurve(int ch);
    void DrawLimitCurve(int ch);
    void DrawGateCurve(int ch);
    // The three pages' curves from the controls, as after a refresh: InA's
    // gate, Out1's compressor and limiter.
    void DrawPageCurves();

    // The deferred redraws' ticks: the curve of the channel edited last.
    void tmCompDispTimer();
    void tmLimitDispTimer();
    int CompCurveChannel = 4;
    int LimitCurveChannel = 4;

    // The change handlers, each shared by its row's controls of every
    // channel (the channel is the sender's Tag).
    void isCompThresholdOut1Change(TObject* Sender) { FaderChanged(Dynamics::Comp, 0, Sender); }
    void isCompAttackOut1Change(TObject* Sender) { FaderChanged(Dynamics::Comp, 1, Sender); }
    void isCompReleaseOut1Change(TObject* Sender) { FaderChanged(Dynamics::Comp, 2, Sender); }
    void udCompRatioOut1ChangingEx(TObject* Sender, bool& AllowChange, int NewValue,
                                   TUpDownDirection Direction);
    void udCompKneeOut1ChangingEx(TObject* Sender, bool& AllowChange, int NewValue,
                                  TUpDownDirection Direction);
    void isLimitThresholdOut1Change(TObject* Sender) { FaderChanged(Dynamics::Limit, 0, Sender); }
    void isLimitAttackOut1Change(TObject* Sender) { FaderChanged(Dynamics::Limit, 1, Sender); }
    void isLimitReleaseOut1Change(TObject* Sender) { FaderChanged(Dynamics::Limit, 2, Sender); }
    void udLimitKneeOut1ChangingEx(TObject* Sender, bool& AllowChange, int NewValue,
                                   TUpDownDirection Direction);
    void isGateThresholdInAChange(TObject* Sender) { FaderChanged(Dynamics::Gate, 0, Sender); }
    void isGateAttackInAChange(TObject* Sender) { FaderChanged(Dynamics::Gate, 1, Sender); }
    void isGateReleaseInAChange(TObject* Sender) { FaderChanged(Dynamics::Gate, 2, Sender); }
    void isGateHoldInAChange(TObject* Sender) { FaderChanged(Dynamics::Gate, 3, Sender); }

    // Pressing a control of a channel shows that channel's curve.
    void isCompThresholdOut1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void cvdCompThresholdOut1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void lbCompOut1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void isLimitThresholdOut1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void cvdLimitThresholdOut1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X,
                                        int Y);
    void lbLimitOut1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void cvdGateThresholdInAMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void isGateThresholdInAMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void lbGateInAMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void cvdGateAttackInAMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void cvdGateReleaseInAMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

    // The typed entries: Enter in an edit, or leaving it, runs its family's
    // entry on the edit's channel (its Tag).
    void cvdCompThresholdOut1KeyDown(TObject* Sender, std::uint16_t& Key, TShiftState) {
        EntryKeyDown(Dynamics::Comp, 0, Sender, Key);
    }
    void cvdCompThresholdOut1Exit(TObject* Sender) { EntryExit(Dynamics::Comp, 0, Sender); }
    void cvdCompAttackOut1KeyDown(TObject* Sender, std::uint16_t& Key, TShiftState) {
        EntryKeyDown(Dynamics::Comp, 1, Sender, Key);
    }
    void cvdCompAttackOut1Exit(TObject* Sender) { EntryExit(Dynamics::Comp, 1, Sender); }
    void cvdCompReleaseOut1KeyDown(TObject* Sender, std::uint16_t& Key, TShiftState) {
        EntryKeyDown(Dynamics::Comp, 2, Sender, Key);
    }
    void cvdCompReleaseOut1Exit(TObject* Sender) { EntryExit(Dynamics::Comp, 2, Sender); }
    void cvdCompRatioOut1KeyDown(TObject* Sender, std::uint16_t& Key, TShiftState) {
        EntryKeyDown(Dynamics::Comp, 3, Sender, Key);
    }
    void cvdCompRatioOut1Exit(TObject* Sender) { EntryExit(Dynamics::Comp, 3, Sender); }
    void cvdCompKneeOut1KeyDown(TObject* Sender, std::uint16_t& Key, TShiftState) {
        EntryKeyDown(Dynamics::Comp, 4, Sender, Key);
    }
    void cvdCompKneeOut1Exit(TObject* Sender) { EntryExit(Dynamics::Comp, 4, Sender); }
    void cvdLimitThresholdOut1KeyDown(TObject* Sender, std::uint16_t& Key, TShiftState) {
        EntryKeyDown(Dynamics::Limit, 0, Sender, Key);
    }
    void cvdLimitThresholdOut1Exit(TObject* Sender) { EntryExit(Dynamics::Limit, 0, Sender); }
    void cvdLimitAttackOut1KeyDown(TObject* Sender, std::uint16_t& Key, TShiftState) {
        EntryKeyDown(Dynamics::Limit, 1, Sender, Key);
    }
    void cvdLimitAttackOut1Exit(TObject* Sender) { EntryExit(Dynamics::Limit, 1, Sender); }
    void cvdLimitReleaseOut1KeyDown(TObject* Sender, std::uint16_t& Key, TShiftState) {
        EntryKeyDown(Dynamics::Limit, 2, Sender, Key);
    }
    void cvdLimitReleaseOut1Exit(TObject* Sender) { EntryExit(Dynamics::Limit, 2, Sender); }
    void cvdLimitKneeOut1KeyDown(TObject* Sender, std::uint16_t& Key, TShiftState) {
        EntryKeyDown(Dynamics::Limit, 3, Sender, Key);
    }
    void cvdLimitKneeOut1Exit(TObject* Sender) { EntryExit(Dynamics::Limit, 3, Sender); }
    void cvdGateThresholdInAKeyDown(TObject* Sender, std::uint16_t& Key, TShiftState) {
        EntryKeyDown(Dynamics::Gate, 0, Sender, Key);
    }
    void cvdGateThresholdInAExit(TObject* Sender) { EntryExit(Dynamics::Gate, 0, Sender); }
    void cvdGateAttackInAKeyDown(TObject* Sender, std::uint16_t& Key, TShiftState) {
        EntryKeyDown(Dynamics::Gate, 1, Sender, Key);
    }
    void cvdGateAttackInAExit(TObject* Sender) { EntryExit(Dynamics::Gate, 1, Sender); }
    void cvdGateReleaseInAKeyDown(TObject* Sender, std::uint16_t& Key, TShiftState) {
        EntryKeyDown(Dynamics::Gate, 2, Sender, Key);
    }
    void cvdGateReleaseInAExit(TObject* Sender) { EntryExit(Dynamics::Gate, 2, Sender); }
    void cvdGateHoldInAKeyDown(TObject* Sender, std::uint16_t& Key, TShiftState) {
        EntryKeyDown(Dynamics::Gate, 3, Sender, Key);
    }
    void cvdGateHoldInAExit(TObject* Sender) { EntryExit(Dynamics::Gate, 3, Sender); }

    // The entry families: the typed text of parameter k's edit on channel
    // ch moves its control, or the previous text comes back with the caret
    // at its end.
    void ApplyThresholdEntry(Dynamics kind, int ch, int k) { ApplyEntry(kind, ch, k); }
    void ApplyTimeEntry(Dynamics kind, int ch, int k) { ApplyEntry(kind, ch, k); }
    void ApplyKneeEntry(Dynamics kind, int ch, int k) { ApplyEntry(kind, ch, k); }
    void ApplyRatioEntry(Dynamics kind, int ch, int k) { ApplyEntry(kind, ch, k); }

private:
    void FaderChanged(Dynamics kind, int k, TObject* Sender);
    void UpDownChanging(Dynamics kind, int k, TObject* Sender, int NewValue);
    // The channel of a pressed control of the expected kind; -1 otherwise.
    int PressedFader(TObject* Sender) const;
    int PressedEdit(TObject* Sender) const;
    int PressedLabel(TObject* Sender) const;
    void EntryKeyDown(Dynamics kind, int k, TObject* Sender, std::uint16_t key);
    void EntryExit(Dynamics kind, int k, TObject* Sender);
    // Runs the entry family of parameter k.
    void ApplyFamilyEntry(Dynamics kind, int ch, int k);
    void ApplyEntry(Dynamics kind, int ch, int k);
    void SetParameter(Dynamics kind, int ch, int k, int v);
    void Mirror(Dynamics kind, int ch, int k, int v);
    // The gate's curve and title; the meter's head label only when `head`.
    bool DrawGate(int ch, bool head);
    void Retitle(const char* title, const char* head, int ch, const char* key);
    int& PageOf(Dynamics kind);
    void BindChanges();
    void BindMouseDowns();
    void BindEntries();

    EditorContext context_;
    DynamicsPages pages_;
    TTimer& compTimer_;
    TTimer& limitTimer_;
};

} // namespace korvan::editors
