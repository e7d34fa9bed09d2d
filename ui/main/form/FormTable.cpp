/*
 * Turns the rows described in FormTable.h into live controls. Instances expands a row into its
 * repetitions. Each repetition sets only the channel, shown channel, band, page and mark fields
 * that apply to it. Expand fills the row's name, parent and caption patterns from one repetition.
 * BuildFamilies then finds or creates each control, seats it under a parent looked up by name and
 * places it by repetition index; for the controls it creates, it also sets the stored values
 * through SetStored. Parents are looked up as rows are read, so a row must follow the row that
 * makes its parent, and FamilyNames yields the same names without creating anything.
 */
#include "ui/main/form/FormTable.h"

#include "controls/gdip/CurvyControls.h"
#include "controls/panels/BmpButton.h"
#include "controls/panels/ComboBox.h"
#include "controls/panels/DemoButton.h"
#include "controls/panels/GroupBox.h"
#include "controls/panels/PowerButton.h"
#include "controls/plot/plots/XYPlot.h"
#include "platform/forms/ComCtrls.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/StdCtrls.h"
#include "ui/curves/EditorScale.h"
#include "ui/curves/LMyFFTDrawHpLp6dB.h"
#include "ui/curves/MyPEQType8.h"
#include "ui/main/form/Faces.h"
#include "ui/main/form/Faders.h"
#include "ui/main/form/PageNames.h"
#include "ui/main/form/TransferPlots.h"

#include <array>
#include <stdexcept>

namespace korvan::mainform {

namespace {

// The size of the rounded ends of the form's edits.
constexpr int EditRounding = 6;
// Entry fields are white; read-outs (PEQ, filter and gain values shown
// from their faders) a pale cyan, red 223, green 255, blue 255.
constexpr TColor EntryColour = clWhite;
constexpr TColor ReadOutColour = TColor(16777183);
// Instances repeats band rows this many times per input, and BandNumber pads these band numbers to
// two digits.
constexpr int GeqBands = 31;
// PEQ band counts by channel kind, used both for the number of PeqBands repetitions and for the
// count a channel's grid is given.
constexpr int InputPeqBands = 8;
constexpr int OutputPeqBands = 9;

// The gate's scale marks; the other meters have all but "N20".
constexpr std::array<const char*, 9> MarkNames = {"Clip", "12", "5", "0", "N5", "N15", "N20", "N30", "N60"};
// Entry for entry the captions of MarkNames; one repetition's mark indexes both arrays, so the two
// must keep the same order and size.
constexpr std::array<const char*, 9> MarkCaptions = {"Clip", "12",  "5",   "0",  "-5",
                                                     "-15",  "-20", "-30", "-60"};
// The position of "N20" in both arrays, which AddMarks leaves out of non-gate meters.
constexpr int N20 = 6;

// Numbers only the marks it adds, so index runs 0..7 on a meter without N20 and indexes an
// eight-entry tops array, while mark keeps the position in MarkNames: on a non-gate meter "N30"
// (mark 7) gets index 6.
void AddMarks(std::vector<Instance>& out, int channel, bool gate) {
    int k = 0;
    for (int m = 0; m < int(MarkNames.size()); ++m)
        if (gate || m != N20)
            out.push_back({.index = k++, .channel = channel, .mark = m});
}

// The i-th channel of the run gets index i, so a row over outputs places its first output at the
// row's own left and top rather than one step in.
void AddChannels(std::vector<Instance>& out, int first, int count) {
    for (int i = 0; i < count; ++i)
        out.push_back({.index = i, .channel = first + i});
}

// For each displayed channel d, one repetition per other channel s of the run; k skips d so the
// buttons pack without a gap. With four channels, display 1 gets shown 0, 2 and 3 at indexes 0, 1
// and 2.
void AddPairs(std::vector<Instance>& out, int first, int count) {
    for (int d = 0; d < count; ++d) {
        int k = 0;
        for (int s = 0; s < count; ++s)
            if (s != d)
                out.push_back({.index = k++, .channel = first + d, .shown = first + s});
    }
}

// A channel's number within its kind, counted from 1. For an input it is its position plus one;
// for an output it is its position after the inputs plus one, so the first output gives "1".
std::string NumberInKind(int channel) {
    return std::to_string(channel < InputCount ? channel + 1 : channel - InputCount + 1);
}

// Two digits, the tens then the units: band 4 gives n 5 and "05", and band 30 gives "31".
std::string BandNumber(int band) {
    const int n = band + 1;
    return std::string(1, char('0' + n / 10 % 10)) + char('0' + n % 10);
}

// Replaces the token at `at` of `text` with `value` when `text` holds it there.
bool Take(std::string_view text, std::size_t at, std::string_view token, const std::string& value,
          std::string& out, std::size_t& skip) {
    // substr stops at the end of text, so a token that would run past the end compares unequal and
    // is not taken.
    if (text.substr(at, token.size()) != token)
        return false;
    // On a match the caller advances by skip; on a miss neither out nor skip changes, so the
    // caller can try the next token at the same place.
    out += value;
    skip = token.size();
    return true;
}

// Makes one control of the row's kind, owned by the scope's root and named as given. Existing rows
// are looked up by BuildFamilies instead, so that case makes nothing. A kind outside the switch
// also returns null, which BuildFamilies reports as a missing control.
TControl* Create(forms::LoadScope& scope, Kind kind, const std::string& name) {
    TComponent* root = scope.Root();
    switch (kind) {
    case Kind::Existing:
        return nullptr;
    case Kind::GroupBox:
        return scope.Create<TRzGroupBox>(root, name);
    case Kind::Panel:
        return scope.Create<TPanel>(root, name);
    case Kind::Label:
        return scope.Create<TLabel>(root, name);
    case Kind::Image:
        return scope.Create<TImage>(root, name);
    case Kind::Shape:
        return scope.Create<TShape>(root, name);
    case Kind::PaintBox:
        return scope.Create<TPaintBox>(root, name);
    case Kind::XYPlot:
        return scope.Create<TiXYPlot>(root, name);
    case Kind::BmpButton:
        return scope.Create<TRzBmpButton>(root, name);
    case Kind::PowerButton:
        return scope.Create<TVrPowerButton>(root, name);
    case Kind::DemoButton:
        return scope.Create<TVrDemoButton>(root, name);
    case Kind::Display:
        return scope.Create<LMyFFTDrawHpLp6dB>(root, name);
    case Kind::Fader:
        // Faders come from CreateFader, not from a plain Create of one class.
        return CreateFader(scope, name);
    case Kind::Edit: {
        // Every edit of the form has slimmer rounded ends than the class's
        // default. They are set before the edit is placed, which places
        // its inner edit between them.
        auto* edit = scope.Create<TCurvyEdit>(root, name);
        edit->SetRounding(EditRounding);
        return edit;
    }
    case Kind::PeqGrid:
        return scope.Create<TMyPEQType8>(root, name);
    case Kind::Combo:
        return scope.Create<TRzComboBox>(root, name);
    case Kind::UpDown:
        return scope.Create<TUpDown>(root, name);
    case Kind::Radio:
        return scope.Create<TRadioButton>(root, name);
    }
    return nullptr;
}

// Fill and outline of the rounded routing cells; SetClassValues gives them to every Shape.
constexpr TColor CellColour = TColor(0x5A3A1E);
constexpr TColor CellEdge = TColor(0xB08850);

// `base` plus what `from` names of the repetition.
int NumberOf(TagFrom from, int base, const Instance& at) {
    // None and Base both give base unchanged. The others add one field of the repetition, which is
    // -1 where the repetition leaves it unset. For example, tagBase 14 with Index on the second
    // input gives 15.
    switch (from) {
    case TagFrom::None:
    case TagFrom::Base:
        return base;
    case TagFrom::Channel:
        return base + at.channel;
    case TagFrom::Index:
        return base + at.index;
    case TagFrom::Shown:
        return base + at.shown;
    case TagFrom::Band:
        return base + at.band;
    case TagFrom::Page:
        return base + at.page;
    }
    return 0;
}

bool IsChosen(const Family& f, const Instance& at) {
    // Diagonal mode picks an output's own input by wrapping the output's position after the inputs
    // over the input count. With four inputs, as Over's comments count them, channel 9 gives (9 -
    // 4) % 4 = 1, so its repetition with shown 1 starts chosen.
    if (f.chosenOnDiagonal)
        return at.shown == (at.channel - InputCount) % InputCount;
    // Otherwise the chosen repetition is the one whose index equals chosen, and the default -1
    // matches none.
    return at.index == f.chosen;
}

// Precedence: the chosen colour for the chosen repetition, then the overlay colour picked by the
// named field (with base 0), then the row's own colour. A NoColour result leaves the font's colour
// as it is in SetFont.
TColor FontColour(const Family& f, const Instance& at, bool chosen) {
    if (chosen && f.chosenFontColour != NoColour)
        return f.chosenFontColour;
    if (f.fontColourFrom != TagFrom::None)
        return OverlayColour(NumberOf(f.fontColourFrom, 0, at));
    return f.fontColour;
}

// The family's font values reach the control in one change: each change
// re-lays the control and its children and restyles their widgets.
void SetFont(TFont& font, const Family& f, TColor colour) {
    // Works on a copy so that only the final Assign changes the font. Values the row leaves at
    // their defaults (null name, zero height, not bold) keep the font's current ones.
    TFont next;
    next.Assign(font);
    if (colour != NoColour)
        next.SetColor(colour);
    if (f.fontName)
        next.SetName(f.fontName);
    if (f.fontHeight != 0)
        next.SetHeight(f.fontHeight);
    if (f.bold)
        next.SetStyle(fsBold);
    font.Assign(next);
}

// A flat text button draws its caption in the fonts of its two hover states.
void SetFonts(TControl& control, const Family& f, const Instance& at, bool chosen) {
    const TColor colour = FontColour(f, at, chosen);
    SetFont(control.Font(), f, colour);
    // Only a demo button has hover fonts, and they are set only when the row names a font or a
    // height; a colour alone reaches the button's main font only.
    if (auto* button = dynamic_cast<TVrDemoButton*>(&control); button && (f.fontName || f.fontHeight != 0))
        for (TFont* font : {button->FontLeave(), button->FontEnter()})
            SetFont(*font, f, colour);
}

// The stored values that only some classes hold.
void SetClassValues(TControl& control, const Family& f, const Instance& at) {
    // Faders take their look from SetFaderLook and none of the class values below.
    if (f.kind == Kind::Fader) {
        SetFaderLook(control);
        return;
    }
    // The casts are tried in turn and the first that matches wins, so a control takes the values
    // of one branch only.
    if (auto* label = dynamic_cast<TLabel*>(&control)) {
        label->SetAutoSize(f.autoSize);
        label->SetTransparent(true);
        if (f.centred)
            label->SetAlignment(taCenter);
        if (f.middle)
            label->SetLayout(tlCenter);
    } else if (auto* display = dynamic_cast<korvan::curves::CurveDisplay*>(&control)) {
        korvan::curves::SetEditorScale(*display);
    } else if (auto* shape = dynamic_cast<TShape*>(&control)) {
        shape->SetShape(stRoundRect);
        shape->Brush().SetColor(CellColour);
        shape->Pen().SetColor(CellEdge);
    } else if (auto* edit = dynamic_cast<TCurvyEdit*>(&control)) {
        edit->SetAlignment(taCenter);
        edit->SetBorderColor(clHighlightText);
        edit->SetColor(f.readOnly ? ReadOutColour : EntryColour);
        edit->SetReadOnly(f.readOnly);
        // Entered without selecting the text, the selection kept in view
        // when the focus leaves, and reached with Tab.
        edit->SetAutoSelect(false);
        edit->SetHideSelection(false);
        edit->SetEditTabStop(true);
        // An entry's exit writes its value back, which ends its selection;
        // a read-out has nothing to write and drops its mark itself, so
        // no field shows text selected once the keyboard has gone on.
        if (f.readOnly)
            edit->OnExit = [edit](TObject*) { edit->Edit()->SetSelStart(edit->Edit()->SelStart()); };
    } else if (auto* grid = dynamic_cast<TMyPEQType8*>(&control)) {
        // Band count by the repetition's channel; a repetition without a channel (-1) counts as an
        // input and gets the input count.
        grid->SetChannelNumber(at.channel < InputCount ? InputPeqBands : OutputPeqBands);
        grid->SetUpdownVisable(false);
        grid->SetLabelColor(clBackground);
        grid->SetEditBackColor(clWhite);
        grid->SetBypassBackColor(clSilver);
    } else if (auto* combo = dynamic_cast<TRzComboBox*>(&control)) {
        // A list with a text field and a flat button; only the items'
        // texts can be typed into it, so the text always names a type.
        combo->SetStyle(csDropDown);
        combo->SetFlatButtons(true);
        combo->SetAllowEdit(false);
        // The list reaches the widget once, not once per item.
        combo->Items()->BeginUpdate();
        for (const char* item : f.items)
            combo->Add(item);
        combo->Items()->EndUpdate();
        // The row's itemIndex is applied after the list is filled, so it indexes the items just
        // added.
        combo->SetItemIndex(f.itemIndex);
    } else if (auto* upDown = dynamic_cast<TUpDown*>(&control)) {
        upDown->SetMin(f.min);
        upDown->SetMax(f.max);
        upDown->SetPosition(f.position);
        upDown->SetWrap(false);
    } else if (auto* radio = dynamic_cast<TRadioButton*>(&control)) {
        radio->SetChecked(f.checked);
    } else if (auto* plot = dynamic_cast<TiXYPlot*>(&control)) {
        SetTransferPlot(*plot);
    } else if (auto* power = dynamic_cast<TVrPowerButton*>(&control)) {
        // A flat switch: its LED dark olive while off and yellow while on.
        power->Palette()->SetLow(clOlive);
        power->Palette()->SetHigh(clYellow);
        power->SetBevelWidth(0);
        power->SetOutlineWidth(0);
    } else if (auto* demo = dynamic_cast<TVrDemoButton*>(&control)) {
        demo->SetBevelWidth(1);
    } else if (auto* group = dynamic_cast<TRzGroupBox*>(&control); group && f.frameless) {
        group->SetGroupStyle(gsCustom);
    }
}

// The stored values of one control, in the order a stored form lists them.
void SetStored(TControl& control, const Family& f, const Instance& at) {
    // Only rows that name a tag source set a tag; the others keep the control's own.
    if (f.tagFrom != TagFrom::None)
        control.SetTag(NumberOf(f.tagFrom, f.tagBase, at));
    const bool chosen = IsChosen(f, at);
    SetClassValues(control, f, at);
    if (f.caption)
        control.SetCaption(Expand(f.caption, at));
    if (f.colour != NoColour)
        control.SetColor(f.colour);
    SetFonts(control, f, at, chosen);
    if (f.face)
        ApplyFace(control, f.face);
    if (auto* button = dynamic_cast<TRzBmpButton*>(&control)) {
        // The group index is groupIndex plus the field that groupFrom names, so each channel's
        // buttons share a group number apart from the other channels'. With groupFrom None it is
        // groupIndex alone.
        button->SetGroupIndex(NumberOf(f.groupFrom, f.groupIndex, at));
        button->SetAllowAllUp(f.allowAllUp);
        if (chosen)
            button->SetDown(true);
    }
    // The range goes in last, from the row's min, max, pageSize and position.
    if (f.kind == Kind::Fader)
        SetFaderRange(control, {f.min, f.max, f.pageSize, f.position});
    // A hidden row still shows its chosen repetition. The page groups are stored hidden with the
    // Gain page chosen, so only Gain's groups start visible.
    if (!f.visible && !chosen)
        control.SetVisible(false);
}

} // namespace

std::vector<Instance> Instances(const Family& family) {
    std::vector<Instance> out;
    switch (family.over) {
    case Over::Once:
        // One repetition with index 0 and every other field -1, so any token in its patterns stays
        // as written.
        out.push_back({});
        break;
    case Over::Inputs:
        AddChannels(out, 0, InputCount);
        break;
    case Over::Outputs:
        AddChannels(out, InputCount, OutputCount);
        break;
    case Over::Channels:
        AddChannels(out, 0, ChannelCount);
        break;
    case Over::Pages:
        // Pages below ChannelCount are also channel pages and carry their channel, so their
        // channel tokens expand; later pages get channel -1. The index is the page, so dx steps
        // page by page.
        for (int p = 0; p < PageCount; ++p)
            out.push_back({.index = p, .channel = p < ChannelCount ? p : -1, .page = p});
        break;
    case Over::InputPairs:
        AddPairs(out, 0, InputCount);
        break;
    case Over::OutputPairs:
        AddPairs(out, InputCount, OutputCount);
        break;
    case Over::InputBands:
        // The index is the band, so each input's faders start again at the row's left inside that
        // input's own group.
        for (int x = 0; x < InputCount; ++x)
            for (int b = 0; b < GeqBands; ++b)
                out.push_back({.index = b, .channel = x, .band = b});
        break;
    case Over::Marks:
    case Over::GateMarks:
        AddMarks(out, -1, family.over == Over::GateMarks);
        break;
    case Over::OutputMarks:
        // Marks restart their index for each output, since each output's panel holds its own
        // column of marks.
        for (int c = InputCount; c < ChannelCount; ++c)
            AddMarks(out, c, false);
        break;
    case Over::InputGateMarks:
        for (int c = 0; c < InputCount; ++c)
            AddMarks(out, c, true);
        break;
    case Over::PeqBands:
        for (int c = 0; c < ChannelCount; ++c)
            for (int b = 0; b < (c < InputCount ? InputPeqBands : OutputPeqBands); ++b)
                out.push_back({.index = b, .channel = c, .band = b});
        break;
    case Over::OutputSources:
        // The index is the input, so an output's source buttons step by input; chosenOnDiagonal
        // chooses among these repetitions.
        for (int c = InputCount; c < ChannelCount; ++c)
            for (int i = 0; i < InputCount; ++i)
                out.push_back({.index = i, .channel = c, .shown = i});
        break;
    }
    return out;
}

// Scans once. At each '<' it tries only the tokens that the repetition's set fields allow, in the
// order written. Any other character, including a '<' that starts no known token, is copied as it
// stands. "<N>" cannot swallow "<NN>", because the three-character compare "<NN" fails. For
// example, "isGeqCh<NN>In<x>" for input 0, band 4 gives "isGeqCh05In" followed by the channel's
// short form.
std::string Expand(const char* pattern, const Instance& at) {
    const std::string_view text(pattern);
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t skip = 0;
        if (text[i] == '<' &&
            ((at.channel >= 0 && (Take(text, i, "<c>", ChannelSuffix(at.channel), out, skip) ||
                                  Take(text, i, "<x>", ChannelShort(at.channel), out, skip) ||
                                  Take(text, i, "<N>", NumberInKind(at.channel), out, skip))) ||
             (at.shown >= 0 && (Take(text, i, "<S>", ChannelSuffix(at.shown), out, skip) ||
                                Take(text, i, "<s>", ChannelShort(at.shown), out, skip))) ||
             (at.band >= 0 && (Take(text, i, "<NN>", BandNumber(at.band), out, skip) ||
                               Take(text, i, "<B>", std::to_string(at.band + 1), out, skip))) ||
             (at.mark >= 0 && (Take(text, i, "<k>", MarkNames[std::size_t(at.mark)], out, skip) ||
                               Take(text, i, "<K>", MarkCaptions[std::size_t(at.mark)], out, skip))) ||
             (at.page >= 0 && (Take(text, i, "<p>", PageSuffix(at.page), out, skip) ||
                               Take(text, i, "<P>", PageCaption(at.page), out, skip))))) {
            // skip holds the matched token's length, set by the Take that succeeded.
            i += skip;
            continue;
        }
        out += text[i++];
    }
    return out;
}

void BuildFamilies(forms::LoadScope& scope, std::span<const Family> families) {
    TComponent* root = scope.Root();
    for (const Family& f : families) {
        for (const Instance& at : Instances(f)) {
            const std::string name = Expand(f.name, at);
            const std::string parentName = Expand(f.parent, at);
            // The root's own name selects the root itself. Any other parent must be found on the
            // root and be a windowed control, else the build stops with a logic_error naming both.
            auto* parent = parentName == root->Name()
                               ? dynamic_cast<TWinControl*>(root)
                               : dynamic_cast<TWinControl*>(root->FindComponent(parentName));
            if (parent == nullptr)
                throw std::logic_error("form: no parent " + parentName + " for " + name);
            // Existing controls are looked up by name; all others are created under the scope's
            // root.
            TControl* control = f.kind == Kind::Existing ? dynamic_cast<TControl*>(root->FindComponent(name))
                                                         : Create(scope, f.kind, name);
            if (control == nullptr)
                throw std::logic_error("form: no control " + name);
            control->SetParent(parent);
            // A lefts or tops array, when given, is indexed by the repetition's index and needs an
            // entry for every index. Otherwise the offset grows with the index: page 3's button
            // sits at 8 + 38 * 3 = 122.
            const int left = f.lefts ? f.lefts[at.index] : f.left + f.dx * at.index;
            const int top = f.tops ? f.tops[at.index] : f.top + f.dy * at.index;
            control->SetBounds(left, top, f.width, f.height);
            // Existing controls keep their own stored values and get at most a caption.
            if (f.kind != Kind::Existing)
                SetStored(*control, f, at);
            else if (f.caption)
                control->SetCaption(Expand(f.caption, at));
        }
    }
}

// The same names BuildFamilies gives, in the same order, but only for rows it creates; Existing
// rows name controls made elsewhere.
std::vector<std::string> FamilyNames(std::span<const Family> families) {
    std::vector<std::string> names;
    for (const Family& f : families)
        if (f.kind != Kind::Existing)
            for (const Instance& at : Instances(f))
                names.push_back(Expand(f.name, at));
    return names;
}

} // namespace korvan::mainform
