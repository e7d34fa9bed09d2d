/*
 * Shows one row per equaliser band: a coloured band number, frequency, Q and gain fields with
 * optional up-down spinners and frames, a type list and a bypass button, under six
 * hidden-by-default column titles. Rows are built only when first reached through Row. The band
 * values live in the Band records, and a row built later takes them over in ApplyProperties. Every
 * value setter stores its step or index, mirrors it into the row's controls when the row exists,
 * and ends in Change. Change repaints the bypass buttons and reports to OnChange.
 */
#include "ui/curves/PeqBandGrid.h"

#include "device/protocol/SharedConstants.h"
#include "platform/forms/Form.h"
#include "platform/forms/TypeInfo.h"
#include "platform/forms/VirtualKeys.h"
#include "ui/curves/PeqGridText.h"

#include <algorithm>
#include <cmath>

using namespace korvan::curves;

namespace {

// A band's row number has the colour of the band's marker on the curves;
// the 14 colours repeat.
TColor RowColor(int b) {
    return TColor(MarkerColors[size_t(b % 14)]);
}

const char* const kTitles[6] = {"EQ", "Frequency", "Q", "Gain", "Type", "Bypass"};

} // namespace

// The published properties extend the group box's own. The three colour properties carry the
// TColor type name.
const TClassInfo& TPeqBandGrid::StaticClassInfo() {
    using G = TPeqBandGrid;
    static const TClassInfo info =
        korvan::forms::ClassBuilder<G>("TPeqBandGrid", &TRzGroupBox::StaticClassInfo())
            .Property("UpdownVisable", &G::UpdownVisable, &G::SetUpdownVisable)
            .Property("TitleVisable", &G::TitleVisable, &G::SetTitleVisable)
            .Property("TopBottomSpace", &G::TopBottomSpace, &G::SetTopBottomSpace)
            .Property("ChannelNumber", &G::ChannelNumber, &G::SetChannelNumber)
            .Property("LabelColor", &G::LabelColor, &G::SetLabelColor)
            .TypeName("TColor")
            .Property("EditBackColor", &G::EditBackColor, &G::SetEditBackColor)
            .TypeName("TColor")
            .Property("BypassBackColor", &G::BypassBackColor, &G::SetBypassBackColor)
            .TypeName("TColor")
            .Build();
    return info;
}

TPeqBandGrid::TPeqBandGrid(TComponent* owner, std::vector<std::string> typeNames, std::string bypassText)
    : TRzGroupBox(owner), typeNames_(std::move(typeNames)), bypassText_(std::move(bypassText)) {
    SetCaption("");
    // The titles start hidden; SetTitleVisable shows them. No band rows are built here.
    for (int k = 0; k < 6; ++k) {
        auto* title = new TRzLabel(this);
        title->SetParent(this);
        title->SetAutoSize(false);
        title->SetAlignment(taCenter);
        title->SetCaption(kTitles[k]);
        title->SetVisible(false);
        titles_[size_t(k)] = title;
    }
    SetBounds(Left(), Top(), 490, 420);
    layoutWidth_ = 490;
    layoutHeight_ = 420;
}

TPeqBandGrid::~TPeqBandGrid() {
    // The rows' handlers reach this grid: none may run while it goes.
    Destroying();
}

TPeqBandGrid::Band& TPeqBandGrid::Row(int b) {
    // at() throws for a band outside bands_, before any row is built. Reaching row b builds every
    // row up to it.
    Band& row = bands_.at(size_t(b));
    if (b >= builtRows_)
        BuildRows(b + 1);
    return row;
}

void TPeqBandGrid::BuildRows(int count) {
    if (count <= builtRows_)
        return;
    // Nothing of the grid is aligned: its children need no realignment
    // each.
    DisableAlign();
    // builtRows_ moves past the row before ApplyProperties runs. Row(b) inside it would otherwise
    // call BuildRows again and create the row twice.
    for (int b = builtRows_; b < count; ++b) {
        CreateRow(b);
        builtRows_ = b + 1;
        ApplyProperties(b);
    }
    EnableAlign();
}

void TPeqBandGrid::ApplyProperties(int b) {
    Band& row = bands_.at(size_t(b));
    // The type list holds its names from the start, so a type set before
    // the grid is first shown is kept; language texts given later stay.
    FillTypeList(row.type);
    row.type->SetItemIndex(row.typeIndex);
    // Values written before the row existed.
    if (row.freqSet) {
        row.freq->SetText(FreqText(row.freqStep));
        row.freqUpDown->SetPosition(row.freqStep);
    }
    row.gainUpDown->SetPosition(row.gainStep);
    if (row.editColor)
        for (TEdit* edit : {row.freq, row.q, row.gain})
            edit->Font().SetColor(*row.editColor);
    if (Shown(b)) {
        ShowUpDowns(b, updownVisible_);
        // A zero colour is not applied, and the control keeps its own colour.
        if (editBackColor_ != 0)
            for (TControl* c : {static_cast<TControl*>(row.freq), static_cast<TControl*>(row.q),
                                static_cast<TControl*>(row.gain), static_cast<TControl*>(row.type)})
                c->SetColor(editBackColor_);
        if (bypassBackColor_ != 0)
            row.bypass->SetColor(bypassBackColor_);
        row.bypass->SetCaption(bypassText_);
        // Bypass colours are painted only once Change has run.
        if (changed_)
            PaintBypass(b);
    }
    // A row built after a layout lies past that layout's bands: hidden, as
    // the layout left such rows.
    if (layoutRows_ > 0 && b >= layoutRows_)
        HideRow(b);
}

void TPeqBandGrid::CreateRow(int b) {
    Band& row = bands_.at(size_t(b));
    row.number = new TRzLabel(this);
    row.number->SetParent(this);
    row.number->SetAutoSize(false);
    row.number->SetTransparent(true);
    row.number->SetAlignment(taCenter);
    row.number->Font().SetSize(12);
    row.number->Font().SetColor(RowColor(b));
    row.number->SetCaption(std::to_string(b + 1));

    auto makeEdit = [this, b](const std::string& text, void (TPeqBandGrid::*entered)(int)) {
        auto* edit = new TEdit(this);
        edit->SetParent(this);
        edit->SetAlignment(taCenter);
        edit->SetMaxLength(7);
        edit->SetTag(b);
        edit->SetText(text);
        // Leaving a field applies it only when LeftWithEntry allows it.
        edit->OnExit = [this, b, entered, edit](TObject*) {
            if (LeftWithEntry(edit))
                (this->*entered)(b);
        };
        // Return applies what the field shows, whoever wrote it: from then
        // on the field holds the user's entry, which leaving applies again.
        edit->OnKeyDown = [this, b, entered](TObject*, std::uint16_t& key, TShiftState) {
            if (key != VK_RETURN)
                return;
            programField_ = nullptr;
            (this->*entered)(b);
        };
        // A click records this row as current through Touch before the outer handler runs.
        edit->OnMouseDown = [this, b](TObject*, TMouseButton button, TShiftState shift, int x, int y) {
            Touch(b);
            if (OnEditMouseDown)
                OnEditMouseDown(this, button, shift, x, y);
        };
        return edit;
    };
    row.freq = makeEdit(std::to_string(b), &TPeqBandGrid::FrequencyEntered);
    row.q = makeEdit(QText(row.qIndex), &TPeqBandGrid::QEntered);
    row.gain = makeEdit(GainText(row.gainStep), &TPeqBandGrid::GainEntered);

    auto makeUpDown = [this, b](int min, int max, int position, TShape*& frame) {
        frame = new TShape(this);
        frame->SetParent(this);
        frame->Pen().SetColor(clGradientActiveCaption);
        frame->Brush().SetStyle(bsClear);
        // Spinners and frames start hidden; ShowUpDowns reveals them.
        frame->SetVisible(false);
        auto* upDown = new TUpDown(this);
        upDown->SetParent(this);
        upDown->SetMin(min);
        upDown->SetMax(max);
        upDown->SetPosition(position);
        upDown->SetTag(b);
        upDown->SetVisible(false);
        upDown->OnClick = [this, b, upDown](TObject*, TUDBtnType) { UpDownClicked(b, upDown); };
        return upDown;
    };
    // Only Q starts at its stored value. ApplyProperties sets the frequency spinner when a
    // frequency was given, and the gain spinner always.
    row.freqUpDown = makeUpDown(kFreqStepMin, kFreqStepMax, 0, row.freqFrame);
    row.qUpDown = makeUpDown(0, kQIndexMax, row.qIndex, row.qFrame);
    row.gainUpDown = makeUpDown(-kGainStepMax, kGainStepMax, 0, row.gainFrame);

    row.type = new TRzComboBox(this);
    // The style first: its window is then made as a plain list.
    row.type->SetStyle(csDropDownList);
    row.type->SetParent(this);
    row.type->SetTag(b);
    row.type->OnChange = [this, b](TObject*) { TypeChosen(b); };
    row.type->OnMouseWheel = [this](TObject* sender, TShiftState shift, int delta, int x, int y,
                                    bool& handled) {
        if (OnPeqTypeMouseWheel)
            OnPeqTypeMouseWheel(sender, shift, delta, x, y, handled);
    };

    row.bypass = new TRzButton(this);
    // The classic face: no theme drawing, no hot tracking.
    row.bypass->SetThemeAware(false);
    row.bypass->SetParent(this);
    row.bypass->SetTag(b);
    row.bypass->OnClick = [this, b](TObject*) { BypassClicked(b); };
}

// ------------------------------------------------------------ properties

void TPeqBandGrid::SetUpdownVisable(bool value) {
    // Only rows already built and shown change here; rows built later take the flag in
    // ApplyProperties.
    if (value == updownVisible_)
        return;
    updownVisible_ = value;
    for (int b = 0; b < BuiltShownRows(); ++b)
        ShowUpDowns(b, value);
    LayOutWhenShown();
}

void TPeqBandGrid::ShowUpDowns(int b, bool visible) {
    Band& row = Row(b);
    for (TControl* c : {static_cast<TControl*>(row.freqUpDown), static_cast<TControl*>(row.qUpDown),
                        static_cast<TControl*>(row.gainUpDown), static_cast<TControl*>(row.freqFrame),
                        static_cast<TControl*>(row.qFrame), static_cast<TControl*>(row.gainFrame)})
        c->SetVisible(visible);
}

void TPeqBandGrid::SetTitleVisable(bool value) {
    if (value == titleVisible_)
        return;
    for (TRzLabel* title : titles_)
        title->SetVisible(value);
    titleVisible_ = value;
    LayOutWhenShown();
}

void TPeqBandGrid::SetTopBottomSpace(int value) {
    // Only the low 8 bits are kept: 300 becomes 44 and -1 becomes 255. No layout follows.
    topBottomSpace_ = value & 0xFF;
}

void TPeqBandGrid::SetChannelNumber(int value) {
    // The layout divides by the band count: at least one band.
    value = std::clamp(value, 1, kRows);
    if (value == channelNumber_)
        return;
    channelNumber_ = value;
    Change();
}

void TPeqBandGrid::SetLabelColor(TColor value) {
    if (value == labelColor_)
        return;
    for (TRzLabel* title : titles_)
        title->Font().SetColor(value);
    labelColor_ = value;
    LayOutWhenShown();
}

void TPeqBandGrid::SetEditBackColor(TColor value) {
    if (value == editBackColor_)
        return;
    for (int b = 0; b < BuiltShownRows(); ++b) {
        Band& row = Row(b);
        for (TControl* c : {static_cast<TControl*>(row.freq), static_cast<TControl*>(row.q),
                            static_cast<TControl*>(row.gain), static_cast<TControl*>(row.type)})
            c->SetColor(value);
    }
    editBackColor_ = value;
    LayOutWhenShown();
}

void TPeqBandGrid::SetBypassBackColor(TColor value) {
    if (value == bypassBackColor_)
        return;
    for (int b = 0; b < BuiltShownRows(); ++b)
        Row(b).bypass->SetColor(value);
    bypassBackColor_ = value;
    LayOutWhenShown();
}

// ------------------------------------------------------------ band values

double TPeqBandGrid::GetFreqValue(int b) const {
    return FreqOfStep(Data(b).freqStep);
}

double TPeqBandGrid::GetQValue(int b) const {
    return QOfIndex(Data(b).qIndex);
}

double TPeqBandGrid::GetGainValue(int b) const {
    // A gain step is a tenth of a dB: step 35 gives 3.5.
    return Data(b).gainStep * 0.1;
}

int TPeqBandGrid::GetTypeValue(int b) const {
    const Band& row = Data(b);
    // Once the row exists, its list holds the type; before that, the stored index does.
    return Built(b) ? row.type->ItemIndex() : row.typeIndex;
}

bool TPeqBandGrid::GetBypassValue(int b) const {
    return Data(b).bypassed == 1;
}

void TPeqBandGrid::SetFreqValue(int b, double hz) {
    Band& row = Stored(b);
    row.freqStep = FreqStepFromHz(hz);
    row.freqSet = true;
    if (Built(b)) {
        ShowValue(row.freq, FreqText(row.freqStep));
        row.freqUpDown->SetPosition(row.freqStep);
    }
    Change();
}

void TPeqBandGrid::SetQValue(int b, double qIndex) {
    Band& row = Stored(b);
    // The first clamp keeps the int cast in range, and the cast truncates toward zero: 2.9 gives 2
    // and -0.5 gives 0.
    row.qIndex = std::clamp(int(std::clamp(qIndex, -1.0, 101.0)), 0, kQIndexMax);
    if (Built(b)) {
        ShowValue(row.q, QText(row.qIndex));
        row.qUpDown->SetPosition(row.qIndex);
    }
    Change();
}

void TPeqBandGrid::SetGainValue(int b, double db) {
    Band& row = Stored(b);
    row.gainStep = GainStepFromDb(db);
    if (Built(b)) {
        ShowValue(row.gain, GainText(row.gainStep));
        row.gainUpDown->SetPosition(row.gainStep);
    }
    Change();
}

void TPeqBandGrid::SetTypeValue(int b, int type) {
    StoreType(b, type);
    Change();
}

void TPeqBandGrid::SetBypassValue(int b, bool bypassed) {
    Stored(b).bypassed = bypassed ? 1 : 0;
    Change();
}

// Stores all five values, fills the controls once, and reports a single Change rather than one per
// value.
void TPeqBandGrid::SetEqParamValue(int b, double hz, double qIndex, double db, int type, bool bypassed) {
    Band& row = Stored(b);
    row.freqStep = FreqStepFromHz(hz);
    row.freqSet = true;
    row.gainStep = GainStepFromDbBand(db);
    StoreType(b, type);
    row.bypassed = bypassed ? 1 : 0;
    row.qIndex = std::clamp(int(std::clamp(qIndex, -1.0, 101.0)), 0, kQIndexMax);
    if (Built(b)) {
        ShowValue(row.freq, FreqText(row.freqStep));
        row.freqUpDown->SetPosition(row.freqStep);
        ShowValue(row.gain, GainText(row.gainStep));
        row.gainUpDown->SetPosition(row.gainStep);
        ShowValue(row.q, QText(row.qIndex));
        row.qUpDown->SetPosition(row.qIndex);
    }
    Change();
}

// ------------------------------------------------------------ selection

void TPeqBandGrid::SetColor(int b, TColor color) {
    // Rows that are not shown ignore the colour.
    if (!Shown(b))
        return;
    // A row not built yet takes the colour when it is.
    if (!Built(b)) {
        Stored(b).editColor = color;
        return;
    }
    Band& row = Row(b);
    for (TEdit* edit : {row.freq, row.q, row.gain})
        edit->Font().SetColor(color);
}

void TPeqBandGrid::SetNowIndex(int index) {
    // -1 gives the current row its normal colour back but keeps nowIndex_.
    if (index == -1) {
        SetColor(nowIndex_, normalEditColor_);
    } else if (index != nowIndex_) {
        SetColor(nowIndex_, normalEditColor_);
        nowIndex_ = index;
        SetColor(index, kHighlightColor);
    } else if (previousIndex_ != nowIndex_) {
        SetColor(previousIndex_, normalEditColor_);
        previousIndex_ = nowIndex_;
        SetColor(index, kHighlightColor);
    }
}

bool TPeqBandGrid::HoldsKeyboard() const {
    const TCustomForm* form = GetParentForm();
    // True only when the form's active control lies inside this grid.
    return form != nullptr && form->ActiveControl() != nullptr && ContainsControl(form->ActiveControl());
}

void TPeqBandGrid::Touch(int b) {
    previousIndex_ = nowIndex_;
    nowIndex_ = b;
}

// ------------------------------------------------------------ texts

void TPeqBandGrid::SetEqTypeString(const std::string& text, int index) {
    // An index outside the names is ignored. Lists already filled show the new text only after
    // ChangeLanguage.
    if (index >= 0 && index < int(typeNames_.size()))
        typeNames_[size_t(index)] = text;
}

void TPeqBandGrid::SetBypassString(const std::string& text) {
    bypassText_ = text;
}

void TPeqBandGrid::FillTypeList(TComboBox* list) {
    // The chosen index is read before the names are replaced and set again afterwards.
    const int chosen = list->ItemIndex();
    TStringList names;
    for (const std::string& name : typeNames_)
        names.Add(name);
    list->SetItems(&names);
    list->SetItemIndex(chosen);
}

void TPeqBandGrid::ChangeLanguage() {
    // Rows built later take the texts when they are built.
    for (int b = 0; b < BuiltShownRows(); ++b) {
        FillTypeList(Row(b).type);
        Row(b).bypass->SetCaption(bypassText_);
    }
}

// ------------------------------------------------------------ change

void TPeqBandGrid::PaintBypass(int b) {
    // Rows not bypassed take bypassBackColor_, which may be 0.
    Row(b).bypass->SetColor(Row(b).bypassed == 1 ? kBypassedColor : bypassBackColor_);
}

void TPeqBandGrid::StoreType(int b, int type) {
    Band& row = Stored(b);
    // For a built row only the list changes, and typeIndex keeps its old value; GetTypeValue reads
    // the list.
    if (Built(b)) {
        row.type->SetItemIndex(type);
        return;
    }
    // As the list would take it: an index past its names chooses none.
    row.typeIndex = type < -1 || type >= int(typeNames_.size()) ? -1 : type;
}

void TPeqBandGrid::Change() {
    // Without an OnChange handler nothing happens, not even the bypass repaint or changed_.
    if (!OnChange)
        return;
    changed_ = true;
    for (int b = 0; b < BuiltShownRows(); ++b)
        PaintBypass(b);
    OnChange(this);
}

void TPeqBandGrid::Paint() {
    TRzGroupBox::Paint();
    RePaint();
}
