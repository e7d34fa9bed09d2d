// The typed entries of the dynamics pages. An entry never stores or sends
// by itself: it moves the fader or up-down, whose change handler does.
// Enter applies the text; leaving the edit applies it again, which the
// unchanged test turns into the failure path, so nothing goes twice.

#include "controls/gdip/CurvyControls.h"
#include "platform/forms/ComCtrls.h"
#include "platform/forms/ConversionError.h"
#include "platform/forms/Method.h"
#include "platform/forms/VirtualKeys.h"
#include "ui/main/editors/DynamicsEditor.h"
#include "ui/main/editors/DynamicsEntry.h"
#include "ui/main/editors/DynamicsRows.h"
#include "ui/main/editors/EntryRestore.h"
#include "ui/main/form/Faders.h"
#include "ui/main/form/PageNames.h"

#include <cmath>
#include <cstdint>

namespace korvan::editors {

using mainform::ChannelSuffix;

namespace {

// Typed thresholds and knees are held within these dB limits.
constexpr double ThresholdLow = -90;
constexpr double ThresholdHigh = 20;
constexpr double KneeLow = 0;
constexpr double KneeHigh = 12;

// What a typed text does to its control: a new position, the failure
// path, or (for the ratio, which has no unchanged test) the same position.
struct Outcome {
    // False takes the restore path: the field gets back its control's current text.
    bool move = false;
    int position = 0;
};

// The texts written back: without the mirror's leading blanks.
std::string TimeEntryText(int position) {
    return std::to_string(position + 1) + "ms";
}

// Reads the text against the control's current position and range; the entry readers may raise the
// conversion error instead of returning.
Outcome ReadEntry(const DynamicsRow& row, const std::string& text, int current, int min, int max) {
    switch (row.entry) {
    case EntryKind::Threshold:
    case EntryKind::Knee: {
        const bool threshold = row.entry == EntryKind::Threshold;
        // Threshold positions count half dB, knee positions whole dB: a threshold of "-10.7"
        // scales to -21.4 and is truncated toward zero to -21; a knee of 3.5 gives 3.
        const double scale = threshold ? 2.0 : 1.0;
        const auto value =
            ReadDecimalEntry(text, threshold ? ThresholdLow : KneeLow, threshold ? ThresholdHigh : KneeHigh);
        // The unchanged test compares the scaled value before truncation.
        if (!value || *value * scale == current)
            return {};
        return {true, int(std::trunc(*value * scale))};
    }
    case EntryKind::Time: {
        // Position 0 is 1 ms, so reading shifts the range up by one and "10ms" lands on position
        // 9.
        const auto ms = ReadTimeEntry(text, min + 1, max + 1);
        if (!ms || *ms - 1 == current)
            return {};
        return {true, *ms - 1};
    }
    case EntryKind::Ratio: {
        // A read ratio always moves, even onto the current step.
        const auto step = ReadRatioEntry(text);
        return step ? Outcome{true, *step} : Outcome{};
    }
    }
    // Reached only for a kind outside the four cases, which gives the failure outcome.
    return {};
}

} // namespace

namespace {

using KeyHandler = void (DynamicsEditor::*)(TObject*, std::uint16_t&, TShiftState);
using ExitHandler = void (DynamicsEditor::*)(TObject*);

// The entry handlers of each row of the three pages, in parameter order.
struct EntryBinding {
    Dynamics kind;
    // Wired as OnKeyDown and OnExit of the row's field on each channel of the page.
    KeyHandler keyDown;
    ExitHandler exit;
};

// Per page, the order must match DynamicsRows: BindEntries pairs the page's n-th binding with row
// n.
constexpr EntryBinding EntryBindings[] = {
    {Dynamics::Comp, &DynamicsEditor::cvdCompThresholdOut1KeyDown, &DynamicsEditor::cvdCompThresholdOut1Exit},
    {Dynamics::Comp, &DynamicsEditor::cvdCompAttackOut1KeyDown, &DynamicsEditor::cvdCompAttackOut1Exit},
    {Dynamics::Comp, &DynamicsEditor::cvdCompReleaseOut1KeyDown, &DynamicsEditor::cvdCompReleaseOut1Exit},
    {Dynamics::Comp, &DynamicsEditor::cvdCompRatioOut1KeyDown, &DynamicsEditor::cvdCompRatioOut1Exit},
    {Dynamics::Comp, &DynamicsEditor::cvdCompKneeOut1KeyDown, &DynamicsEditor::cvdCompKneeOut1Exit},
    {Dynamics::Limit, &DynamicsEditor::cvdLimitThresholdOut1KeyDown,
     &DynamicsEditor::cvdLimitThresholdOut1Exit},
    {Dynamics::Limit, &DynamicsEditor::cvdLimitAttackOut1KeyDown, &DynamicsEditor::cvdLimitAttackOut1Exit},
    {Dynamics::Limit, &DynamicsEditor::cvdLimitReleaseOut1KeyDown, &DynamicsEditor::cvdLimitReleaseOut1Exit},
    {Dynamics::Limit, &DynamicsEditor::cvdLimitKneeOut1KeyDown, &DynamicsEditor::cvdLimitKneeOut1Exit},
    {Dynamics::Gate, &DynamicsEditor::cvdGateThresholdInAKeyDown, &DynamicsEditor::cvdGateThresholdInAExit},
    {Dynamics::Gate, &DynamicsEditor::cvdGateAttackInAKeyDown, &DynamicsEditor::cvdGateAttackInAExit},
    {Dynamics::Gate, &DynamicsEditor::cvdGateReleaseInAKeyDown, &DynamicsEditor::cvdGateReleaseInAExit},
    {Dynamics::Gate, &DynamicsEditor::cvdGateHoldInAKeyDown, &DynamicsEditor::cvdGateHoldInAExit},
};

} // namespace

// Wires the handlers onto every channel's field of each row; fields not on the form are passed
// over.
void DynamicsEditor::BindEntries() {
    for (Dynamics kind : {Dynamics::Gate, Dynamics::Comp, Dynamics::Limit}) {
        const auto rows = DynamicsRows(kind);
        // Gate rows sit on channels 0 to 3, compressor and limiter rows on 4 to 11.
        const int first = kind == Dynamics::Gate ? 0 : 4;
        const int count = kind == Dynamics::Gate ? 4 : 8;
        std::size_t k = 0;
        for (const EntryBinding& binding : EntryBindings) {
            if (binding.kind != kind)
                continue;
            for (int ch = first; ch < first + count; ++ch)
                if (auto* field =
                        context_.Find<TCurvyEdit>(std::string("cvd") + rows[k].name + ChannelSuffix(ch))) {
                    field->OnKeyDown = forms::Method(this, binding.keyDown);
                    field->OnExit = forms::Method(this, binding.exit);
                }
            // Moves on for every binding of the page, whether its fields were found or not, so the
            // table and the rows stay in step.
            ++k;
        }
    }
}

// Only Return applies; the field's Tag gives the channel.
void DynamicsEditor::EntryKeyDown(Dynamics kind, int k, TObject* Sender, std::uint16_t key) {
    if (auto* field = dynamic_cast<TCurvyEdit*>(Sender); field != nullptr && key == VK_RETURN)
        ApplyFamilyEntry(kind, field->Tag(), k);
}

void DynamicsEditor::EntryExit(Dynamics kind, int k, TObject* Sender) {
    if (auto* field = dynamic_cast<TCurvyEdit*>(Sender))
        ApplyFamilyEntry(kind, field->Tag(), k);
}

void DynamicsEditor::ApplyFamilyEntry(Dynamics kind, int ch, int k) {
    const DynamicsRow* row = DynamicsRowOf(kind, k);
    if (row == nullptr)
        return;
    switch (row->entry) {
    case EntryKind::Threshold:
        ApplyThresholdEntry(kind, ch, k);
        return;
    case EntryKind::Time:
        ApplyTimeEntry(kind, ch, k);
        return;
    case EntryKind::Knee:
        ApplyKneeEntry(kind, ch, k);
        return;
    case EntryKind::Ratio:
        ApplyRatioEntry(kind, ch, k);
        return;
    }
}

// Reads the typed text against the row's up-down or fader on channel ch, moves that control, and
// writes its text back.
void DynamicsEditor::ApplyEntry(Dynamics kind, int ch, int k) {
    const DynamicsRow* row = DynamicsRowOf(kind, k);
    if (row == nullptr)
        return;
    const std::string suffix = ChannelSuffix(ch);
    auto* field = context_.Find<TCurvyEdit>(std::string("cvd") + row->name + suffix);
    // Up-down rows use a control named "ud", the others a fader named "is", plus the row name and
    // the suffix.
    TControl* control = context_.Find<TControl>(std::string(row->upDown ? "ud" : "is") + row->name + suffix);
    auto* upDown = dynamic_cast<TUpDown*>(control);
    mainform::FaderRange fader;
    // Nothing happens without the field or a readable control; a successful fader read also fills
    // fader for the reading below.
    if (field == nullptr || (upDown == nullptr && !mainform::ReadFaderRange(control, fader)))
        return;
    // Read afresh on each call, so after a move the text follows where the control stands.
    const auto position = [&] {
        if (upDown != nullptr)
            return upDown->Position();
        mainform::ReadFaderRange(control, fader);
        return fader.position;
    };
    // Time texts are the position plus one with "ms": position 9 gives "10ms".
    const auto text = [&](int p) { return row->entry == EntryKind::Time ? TimeEntryText(p) : row->text(p); };
    const std::optional<Outcome> outcome = forms::ReadTypedNumber([&]() -> std::optional<Outcome> {
        if (upDown != nullptr)
            return ReadEntry(*row, field->Text(), upDown->Position(), upDown->Min(), upDown->Max());
        return ReadEntry(*row, field->Text(), fader.position, fader.min, fader.max);
    });
    // A failed or empty read, or an unchanged value, leaves the control alone and puts back the
    // text of its position.
    if (!outcome || !outcome->move) {
        RestoreEntryText(*field, text(position()));
        return;
    }
    field->SetText("");
    if (upDown != nullptr)
        upDown->SetPosition(outcome->position);
    else
        mainform::SetFaderPosition(control, outcome->position);
    // The text comes from the position read back after the move, not from the typed characters.
    field->SetText(text(position()));
}

} // namespace korvan::editors
