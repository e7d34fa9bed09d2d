/*
 * Keeps each channel's delay controls in step: a fader, a text field, a dashed line label and an
 * icon sliding along it, plus one set of unit buttons shared by all channels. A fader move stores
 * the delay and, with the context's updating flag set, copies position, icon place and text to
 * every channel linked with it. Typed entries and drags on the line only move the fader, and the
 * unit buttons rewrite each channel's text from its fader position.
 */
#include "ui/main/editors/DelayEditor.h"

#include "controls/gdip/CurvyControls.h"
#include "device/model/LUnitControl.h"
#include "platform/forms/ConversionError.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/sys/FlagScope.h"
#include "ui/main/editors/DelayText.h"
#include "ui/main/editors/EntryRestore.h"
#include "ui/main/editors/LinkMembers.h"
#include "ui/main/form/Faders.h"
#include "ui/main/form/PageNames.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace korvan::editors {

using mainform::ChannelCount;
using mainform::ChannelSuffix;

namespace {

// Unit buttons rzbUnit0 to rzbUnit2, one for each display unit of FormatDelayText.
constexpr int UnitCount = 3;
// Pixel offset of the icon's left edge at delay 0, and the point the line's dashes count from.
constexpr int LineStart = 40;
constexpr int DashWidth = 6;
// Half-width, in pixels, of the square around the grab point that starts a drag.
constexpr int HotZone = 15;

// Maps position p onto a span of lineWidth - 90 pixels. Example: width 690, max 600 and p 300 give
// 300 * 600 / 600 + 40 = 340. The 64-bit product keeps the multiplication from overflowing, and
// max is taken as at least 1 so the division is never by zero.
int IconLeft(int p, int lineWidth, int max) {
    return int(std::int64_t(p) * (lineWidth - 90) / std::max(max, 1)) + LineStart;
}

// The line's dashes, cut from a run of 132.
void SetDashes(TControl& line, int count) {
    // A negative count, as when the icon sits left of LineStart, gives an empty caption.
    line.SetCaption(std::string(std::size_t(std::clamp(count, 0, 132)), '-'));
}

} // namespace

// The icon lies over its line: a press on it is a press on the line at
// the same place, and while it is held the icon gets the moves.
void DelayEditor::ForwardToLine(TControl& icon, TControl& line, int ch) {
    // Moves a point from icon coordinates to line coordinates. Example: with the icon at left 340
    // and the line at 0, a press at px 5 reaches the line as 345.
    const auto onLine = [&icon, &line](int& px, int& py) {
        px += icon.Left() - line.Left();
        py += icon.Top() - line.Top();
    };
    icon.OnMouseDown = [this, ch, onLine](TObject*, TMouseButton, TShiftState, int px, int py) {
        onLine(px, py);
        LineMouseDown(ch, px, py);
    };
    icon.OnMouseMove = [this, ch, onLine](TObject*, TShiftState, int px, int py) {
        onLine(px, py);
        LineMouseMove(ch, px, py);
    };
    icon.OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) { LineMouseUp(); };
}

void DelayEditor::AttachHandlers() {
    for (int ch = 0; ch < ChannelCount; ++ch) {
        const std::string x = ChannelSuffix(ch);
        mainform::OnFaderChange(context_.Find<TControl>("isDelay" + x),
                                [this, ch](int position) { DelayMoved(ch, position); });
        if (auto* field = context_.Find<TCurvyEdit>("cvdDelay" + x)) {
            field->OnKeyDown = [this, ch](TObject*, std::uint16_t& key, TShiftState) {
                if (key == VK_RETURN)
                    ApplyEntry(ch);
            };
            field->OnExit = [this, ch](TObject*) { ApplyEntry(ch); };
        }
        if (auto* line = context_.Find<TControl>("lbDelayLine" + x)) {
            line->OnMouseDown = [this, ch](TObject*, TMouseButton, TShiftState, int px, int py) {
                LineMouseDown(ch, px, py);
            };
            line->OnMouseMove = [this, ch](TObject*, TShiftState, int px, int py) {
                LineMouseMove(ch, px, py);
            };
            line->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) { LineMouseUp(); };
            if (auto* icon = context_.Find<TControl>("imDelay" + x))
                ForwardToLine(*icon, *line, ch);
        }
    }
    for (int unit = 0; unit < UnitCount; ++unit)
        if (auto* button = context_.Find<TControl>("rzbUnit" + std::to_string(unit)))
            button->OnClick = [this, button](TObject*) { UnitClicked(button->Tag()); };
}

int DelayEditor::Position(int ch) const {
    mainform::FaderRange range;
    mainform::ReadFaderRange(context_.Find<TControl>("isDelay" + ChannelSuffix(ch)), range);
    return range.position;
}

int DelayEditor::Max(int ch) const {
    mainform::FaderRange range;
    mainform::ReadFaderRange(context_.Find<TControl>("isDelay" + ChannelSuffix(ch)), range);
    return range.max;
}

// The fader moves every copy of the delay through the mirror, so one move
// stores and sends once.
void DelayEditor::DelayMoved(int ch, int p) {
    // Moves made during a refresh, or while MirrorDelay below has the flag set, store nothing.
    if (context_.updating)
        return;
    auto* line = context_.Find<TControl>("lbDelayLine" + ChannelSuffix(ch));
    if (line == nullptr)
        return;
    // The delay is stored once, for the edited channel, before any copies are made.
    context_.Model().SetDelay(ch, static_cast<std::uint16_t>(p));
    // The icon place is worked out from the edited channel's line width and range, and every
    // linked channel is given that same place.
    MirrorDelay(ch, p, IconLeft(p, line->Width(), Max(ch)));
}

void DelayEditor::MirrorDelay(int ch, int p, int left) {
    sys::FlagScope guard(context_.updating);
    const std::string text = FormatDelayText(p, context_.Model().GetDelayUnit());
    // The loop returns at the first linked channel missing its field, fader or icon, so the
    // channels after it are left as they were.
    for (int member : LinkMembers(context_.Model(), ch)) {
        const std::string x = ChannelSuffix(member);
        auto* field = context_.Find<TControl>("cvdDelay" + x);
        auto* fader = context_.Find<TControl>("isDelay" + x);
        auto* icon = context_.Find<TControl>("imDelay" + x);
        if (!field || !fader || !icon)
            return;
        icon->SetLeft(left);
        field->SetText(text);
        if (auto* time = context_.Find<TControl>("lbFftDelayTime" + x))
            time->SetCaption(text);
        // This runs after the icon has moved, because the time label and the dashes are placed
        // from the icon's new position.
        PlaceDelayLine(member);
        mainform::SetFaderPosition(fader, p);
    }
}

void DelayEditor::PlaceDelayLine(int ch) {
    const std::string x = ChannelSuffix(ch);
    auto* icon = context_.Find<TControl>("imDelay" + x);
    auto* line = context_.Find<TControl>("lbDelayLine" + x);
    auto* time = context_.Find<TControl>("lbFftDelayTime" + x);
    if (!icon || !line || !time)
        return;
    // The time label sits just right of the icon, a quarter of the icon's height down, and the
    // dashes fill from LineStart to the icon. Example: icon left 340 gives (340 - 40) / 6 = 50
    // dashes.
    time->SetLeft(icon->Left() + icon->Width());
    time->SetTop(icon->Top() + icon->Height() / 4);
    SetDashes(*line, (icon->Left() - LineStart) / DashWidth);
}

void DelayEditor::PlaceAll() {
    for (int ch = 0; ch < ChannelCount; ++ch)
        PlaceDelayLine(ch);
}

void DelayEditor::UnitClicked(int unit) {
    for (int ch = 0; ch < ChannelCount; ++ch) {
        const std::string x = ChannelSuffix(ch);
        auto* field = context_.Find<TControl>("cvdDelay" + x);
        auto* time = context_.Find<TControl>("lbFftDelayTime" + x);
        // As in the mirror, the loop returns at the first channel missing a control, and the
        // model's unit is then not set either.
        if (!field || !time || !context_.Find<TControl>("isDelay" + x))
            return;
        const std::string text = FormatDelayText(Position(ch), unit);
        field->SetText(text);
        time->SetCaption(text);
    }
    if (!context_.updating)
        context_.Model().SetDelayUnit(static_cast<std::uint8_t>(unit));
}

// A text that is no delay puts back the current delay's text with the
// caret at its end (a conversion error is reported); the model and the
// unit are not touched.
void DelayEditor::ApplyEntry(int ch) {
    const std::string x = ChannelSuffix(ch);
    auto* field = context_.Find<TCurvyEdit>("cvdDelay" + x);
    auto* fader = context_.Find<TControl>("isDelay" + x);
    if (!field || !fader)
        return;
    const int unit = context_.Model().GetDelayUnit();
    const std::optional<int> samples =
        forms::ReadTypedNumber([&] { return ReadDelayEntry(field->Text(), unit, Max(ch)); });
    field->SetText("");
    if (samples)
        mainform::SetFaderPosition(fader, *samples);
    // The text is formatted from the fader's position after the move, so an entry clamped to max
    // shows the delay of max rather than what was typed.
    const std::string text = FormatDelayText(Position(ch), unit);
    if (samples)
        field->SetText(text);
    else
        RestoreEntryText(*field, text);
}

// The grab point lies 25 pixels left of the icon's left edge, at the line's vertical middle.
// Example: icon left 340 accepts x from 301 to 329.
bool DelayEditor::InHotZone(int ch, int x, int y) const {
    const std::string suffix = ChannelSuffix(ch);
    auto* icon = context_.Find<TControl>("imDelay" + suffix);
    auto* line = context_.Find<TControl>("lbDelayLine" + suffix);
    return icon && line && std::abs(x - (icon->Left() - 25)) < HotZone &&
           std::abs(y - line->Height() / 2) < HotZone;
}

void DelayEditor::LineMouseDown(int ch, int x, int y) {
    if (InHotZone(ch, x, y))
        dragging_ = true;
}

void DelayEditor::LineMouseMove(int ch, int x, int y) {
    const std::string suffix = ChannelSuffix(ch);
    auto* line = context_.Find<TControl>("lbDelayLine" + suffix);
    auto* fader = context_.Find<TControl>("isDelay" + suffix);
    if (!line || !fader)
        return;
    // When no drag is under way, the cursor turns to a hand over the hot zone.
    if (!dragging_) {
        line->SetCursor(InHotZone(ch, x, y) ? crHandPoint : crDefault);
        return;
    }
    // x is capped at width - 75, shifted back by 15, then scaled over the same width - 90 span
    // that IconLeft uses. Example: width 690, max 600 and x 400 give at 385, position 385 and 64
    // dashes.
    const int at = std::min(x, line->Width() - 75) - 15;
    const int span = std::max(line->Width() - 90, 1);
    const int p = std::clamp(int(std::int64_t(at) * Max(ch) / span), 0, Max(ch));
    mainform::SetFaderPosition(fader, p);
    SetDashes(*line, at / DashWidth);
}

} // namespace korvan::editors
