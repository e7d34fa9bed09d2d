/*
 * Connects the Matrix page's per-cell controls to one set of handlers per output column and turns
 * their events into model writes and a repaint of the routes. A handler knows its output from its
 * column, and the input from the control's Tag or its name's letter. Route buttons call SetMatrix,
 * up-downs call SetMix, and typed entries set an up-down's position. Each write ends in
 * DrawMatrixRoutes, which repaints the routes from the model.
 */
#include "ui/main/editors/RoutingEditor.h"

#include "controls/gdip/CurvyControls.h"
#include "controls/panels/BmpButton.h"
#include "device/model/LUnitControl.h"
#include "device/protocol/ValueScales.h"
#include "platform/forms/ComCtrls.h"
#include "platform/forms/ConversionError.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/Method.h"
#include "platform/forms/VirtualKeys.h"
#include "ui/main/editors/EntryRestore.h"
#include "ui/main/editors/MixGainEntry.h"
#include "ui/main/editors/RouteLines.h"
#include "ui/main/form/PageNames.h"

#include <cstdint>
#include <string>

namespace korvan::editors {

using mainform::ChannelShort;
using mainform::InputCount;
using mainform::OutputCount;

namespace {

// Outputs follow the inputs in the model's channel numbering, so output n (1-based) is channel
// InputCount + n - 1.
constexpr int FirstOutputChannel = InputCount;

std::string Column(int output) {
    return "Out" + std::to_string(output);
}

// The input letter of a control's Tag; empty for a Tag that names none.
std::string InputLetter(const TControl& control) {
    // A Tag outside 0..InputCount-1 gives an empty letter, which callers treat as no input and
    // stop.
    const int tag = control.Tag();
    return tag >= 0 && tag < InputCount ? ChannelShort(tag) : std::string();
}

} // namespace

namespace {

using ClickHandler = void (RoutingEditor::*)(TObject*);
using ChangingHandler = void (RoutingEditor::*)(TObject*, bool&, int, TUpDownDirection);
using KeyHandler = void (RoutingEditor::*)(TObject*, std::uint16_t&, TShiftState);

// The handlers of each output's column, Out1 first.
struct ColumnHandlers {
    ClickHandler click;
    ChangingHandler changing;
    KeyHandler keyDown;
    ClickHandler exit;
};

// Indexed by output minus one; each entry's handlers pass that fixed output number on.
constexpr ColumnHandlers Columns[OutputCount] = {
    {&RoutingEditor::rzbAMatrixOut1Click, &RoutingEditor::udMixGainAOut1ChangingEx,
     &RoutingEditor::cvdAMatrixOut1KeyDown, &RoutingEditor::cvdAMatrixOut1Exit},
    {&RoutingEditor::rzbAMatrixOut2Click, &RoutingEditor::udMixGainAOut2ChangingEx,
     &RoutingEditor::cvdAMatrixOut2KeyDown, &RoutingEditor::cvdAMatrixOut2Exit},
    {&RoutingEditor::rzbAMatrixOut3Click, &RoutingEditor::udMixGainAOut3ChangingEx,
     &RoutingEditor::cvdAMatrixOut3KeyDown, &RoutingEditor::cvdAMatrixOut3Exit},
    {&RoutingEditor::rzbAMatrixOut4Click, &RoutingEditor::udMixGainAOut4ChangingEx,
     &RoutingEditor::cvdAMatrixOut4KeyDown, &RoutingEditor::cvdAMatrixOut4Exit},
    {&RoutingEditor::rzbAMatrixOut5Click, &RoutingEditor::udMixGainAOut5ChangingEx,
     &RoutingEditor::cvdAMatrixOut5KeyDown, &RoutingEditor::cvdAMatrixOut5Exit},
    {&RoutingEditor::rzbAMatrixOut6Click, &RoutingEditor::udMixGainAOut6ChangingEx,
     &RoutingEditor::cvdAMatrixOut6KeyDown, &RoutingEditor::cvdAMatrixOut6Exit},
    {&RoutingEditor::rzbAMatrixOut7Click, &RoutingEditor::udMixGainAOut7ChangingEx,
     &RoutingEditor::cvdAMatrixOut7KeyDown, &RoutingEditor::cvdAMatrixOut7Exit},
    {&RoutingEditor::rzbAMatrixOut8Click, &RoutingEditor::udMixGainAOut8ChangingEx,
     &RoutingEditor::cvdAMatrixOut8KeyDown, &RoutingEditor::cvdAMatrixOut8Exit},
};

} // namespace

void RoutingEditor::AttachHandlers() {
    for (int n = 1; n <= OutputCount; ++n) {
        const ColumnHandlers& column = Columns[n - 1];
        for (int i = 0; i < InputCount; ++i) {
            // For input 0 in output 2 the names are "rzb" or "cvd" + ChannelShort(0) +
            // "MatrixOut2", and the up-down's is "udMixGain" + ChannelShort(0) + "Out2"; a control
            // not on the form is skipped.
            const std::string cell = ChannelShort(i) + "Matrix" + Column(n);
            if (auto* button = context_.Find<TRzBmpButton>("rzb" + cell))
                button->OnClick = forms::Method(this, column.click);
            if (auto* upDown = context_.Find<TUpDown>("udMixGain" + ChannelShort(i) + Column(n)))
                upDown->OnChangingEx = forms::Method(this, column.changing);
            if (auto* edit = context_.Find<TCurvyEdit>("cvd" + cell)) {
                edit->OnKeyDown = forms::Method(this, column.keyDown);
                edit->OnExit = forms::Method(this, column.exit);
            }
        }
    }
    // The box paints nothing of its own: every paint of the diagram shows
    // exactly the model's routes over the group's background.
    if (auto* box = context_.Find<TPaintBox>("pbMatrix"))
        box->OnPaint = forms::Method(this, &RoutingEditor::rzgFftMatrixPaint);
}

// extraHeight_ is read through its reference at each paint, so the lines follow the window's
// current height.
void RoutingEditor::rzgFftMatrixPaint(TObject* /*Sender*/) {
    if (auto* box = context_.Find<TPaintBox>("pbMatrix"))
        editors::DrawMatrixRoutes(box->Canvas(), box->Width(), extraHeight_, context_.Model());
}

void RoutingEditor::MixGainKeyDown(int output, TObject* sender, std::uint16_t key) {
    // Only Enter takes the entry; Key is taken by value and never cleared, so the edit still gets
    // every key.
    if (auto* edit = dynamic_cast<TCurvyEdit*>(sender); edit != nullptr && key == VK_RETURN)
        ApplyMixGainEntry(output, *edit);
}

void RoutingEditor::MixGainExit(int output, TObject* sender) {
    if (auto* edit = dynamic_cast<TCurvyEdit*>(sender))
        ApplyMixGainEntry(output, *edit);
}

void RoutingEditor::RouteClicked(int output, TObject* sender) {
    auto* button = dynamic_cast<TRzBmpButton*>(sender);
    if (button == nullptr)
        return;
    // The click has already toggled Down, so Down is the state to store: 1 routes the button's
    // input (its Tag) into the output's channel, 0 removes it.
    context_.Model().SetMatrix(FirstOutputChannel + output - 1, button->Tag(), button->Down() ? 1 : 0);
    DrawMatrixRoutes();
}

void RoutingEditor::MixChanging(int output, TObject* sender, int newValue) {
    auto* upDown = dynamic_cast<TUpDown*>(sender);
    // A value outside the up-down's range is ignored: no text, no store.
    if (upDown == nullptr || newValue < upDown->Min() || newValue > upDown->Max())
        return;
    const std::string letter = InputLetter(*upDown);
    if (letter.empty())
        return;
    auto* button = context_.Find<TRzBmpButton>("rzb" + letter + "Matrix" + Column(output));
    auto* edit = context_.Find<TCurvyEdit>("cvd" + letter + "Matrix" + Column(output));
    if (!button || !edit)
        return;
    // The text follows the up-down even under the update guard, so a refresh from the model still
    // shows each gain.
    edit->SetText(FormatMixGain(newValue));
    if (context_.updating)
        return;
    // The model holds the gain as its offset from the up-down's Min: with Min -40, a move to -10
    // stores 30.
    context_.Model().SetMix(FirstOutputChannel + output - 1, button->Tag(),
                            static_cast<std::uint16_t>(newValue - upDown->Min()));
    DrawMatrixRoutes();
}

// A text that is no gain, or the gain already set, puts back the current
// gain's text with the caret at its end; nothing is stored or sent.
void RoutingEditor::ApplyMixGainEntry(int output, TCurvyEdit& edit) {
    const std::string letter = InputLetter(edit);
    auto* upDown = letter.empty() ? nullptr : context_.Find<TUpDown>("udMixGain" + letter + Column(output));
    if (upDown == nullptr)
        return;
    const std::optional<int> position =
        forms::ReadTypedNumber([&edit] { return ReadMixGainEntry(edit.Text()); });
    edit.SetText("");
    // Accepted only when a value was read and it differs from the current position, so retyping
    // the shown gain counts as rejected.
    const bool accepted = position && *position != upDown->Position();
    if (accepted)
        upDown->SetPosition(*position);
    // The text is rebuilt from the position, so an accepted entry shows in the up-down's own
    // format, not as typed.
    const std::string text = FormatMixGain(upDown->Position());
    if (accepted)
        edit.SetText(text);
    else
        RestoreEntryText(edit, text);
}

// Repaints the box at once, which runs rzgFftMatrixPaint; without pbMatrix nothing is drawn.
void RoutingEditor::DrawMatrixRoutes() {
    if (auto* box = context_.Find<TPaintBox>("pbMatrix"))
        box->Repaint();
}

} // namespace korvan::editors
