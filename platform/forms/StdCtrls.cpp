/*
 * Standard controls (label, edit, memo, button, check box, radio button, list box, combo box,
 * group box) built on Qt widgets, except the label and group box, which draw themselves on their
 * canvas. Each control registers its published properties with ClassBuilder, makes its widget in
 * CreateWidget, and connects the widget's signals to its own events through Guarded. The control
 * keeps its own state (lines, items, index, text, check state) and pushes it into the widget.
 * While the program writes to a widget, a syncing_ flag is held through SyncScope, so the signal
 * the widget sends back is not taken for the user's. ApplyLook copies the control's font and
 * colours onto the widget at creation and on each font or colour change.
 */
#include "platform/forms/StdCtrls.h"

#include "platform/forms/ExceptionGuard.h"
#include "platform/forms/Form.h"
#include "platform/forms/LineEditWidget.h"
#include "platform/forms/Messages.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/gfx/Fonts.h"
#include "platform/sys/FlagScope.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <utility>

namespace korvan::forms {
namespace {

// Qt makes clicks itself.
constexpr TControlStyle kNativeStyle = csSetCaption;

// Marks the program's own change of a widget for as long as it lives, so
// that the change signal the widget sends back at once is not taken for the
// user's.
using SyncScope = korvan::sys::FlagScope;

// Gives a widget the control's font and colours.
// A widget that holds them already is left alone: setting a font or palette
// sends change events through the widget and all its children even when
// nothing changes.
void ApplyLook(QWidget* widget, const TControl& control, bool colorIsBase) {
    // A font that is only inherited (no WA_SetFont yet) is set even when it is equal, so the
    // widget then holds the control's font as its own.
    const QFont font = gfx::MakeQFont(control.Font());
    if (!widget->testAttribute(Qt::WA_SetFont) || widget->font() != font)
        widget->setFont(font);
    // Starts from the widget's present palette, so roles not set here (highlight and the rest)
    // stay as they are.
    QPalette pal = widget->palette();
    const QColor text = QColor::fromRgb(gfx::ToQRgb(control.Font().Color()));
    // One text colour for the three text roles, so labels, fields and button captions all show the
    // font's colour.
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::ButtonText, text);
    const QColor back = QColor::fromRgb(gfx::ToQRgb(control.Color()));
    // Fields pass true and take the colour as Base, the ground of their text area; buttons, check
    // boxes and radio buttons pass false and take it as Button.
    pal.setColor(colorIsBase ? QPalette::Base : QPalette::Button, back);
    // Window too, so what a widget paints in the window colour around its parts matches the
    // control.
    pal.setColor(QPalette::Window, back);
    // The same test as for the font: an unchanged palette that is already the widget's own is not
    // set again.
    if (!widget->testAttribute(Qt::WA_SetPalette) || widget->palette() != pal)
        widget->setPalette(pal);
}

} // namespace

// Without a widget there is nothing to update yet.
void TNativeControl::ApplyEnabled() {
    if (HandleAllocated())
        Widget()->setEnabled(Enabled());
}

// Shared setup of edit, memo, list box and combo box, each passing its own default size (121x21,
// 185x89, 121x97, 145x21). Parent colour is switched off after clWindow is set, so the field keeps
// the window colour instead of its parent's.
void TFieldControl::SetUpField(int width, int height) {
    controlStyle_ = kNativeStyle | csDoubleClicks;
    SetTabStop(true);
    SetColor(clWindow);
    SetParentColor(false);
    SetBounds(0, 0, width, height);
}

void TFieldControl::ColorChanged() {
    // The base runs first, so the control holds the new colour before it is copied to the widget.
    TWinControl::ColorChanged();
    if (HandleAllocated())
        ApplyLook(Widget(), *this, true);
}

void TFieldControl::FontChanged() {
    // As for the colour: the base first, then the widget, and only when the widget exists.
    TWinControl::FontChanged();
    if (HandleAllocated())
        ApplyLook(Widget(), *this, true);
}

void TButtonControl::WndProc(TMessage& message) {
    // A dialog character is answered here and never handed to the base, matched or not; Result 1
    // tells the sender the accelerator was used.
    if (message.Msg == CM_DIALOGCHAR) {
        if (IsAccel(unsigned(message.WParam), Caption()) && CanFocus()) {
            Accelerated();
            message.Result = 1;
        }
        return;
    }
    TWinControl::WndProc(message);
}

void TButtonControl::TextChanged() {
    // The cast holds for all three button widgets (QPushButton, QCheckBox, QRadioButton), which
    // are all QAbstractButtons.
    static_cast<QAbstractButton*>(Widget())->setText(QString::fromStdString(Caption()));
    TWinControl::TextChanged();
}

void TButtonControl::FontChanged() {
    // Buttons pass false to ApplyLook, so their colour goes to the Button role.
    TWinControl::FontChanged();
    if (HandleAllocated())
        ApplyLook(Widget(), *this, false);
}

void TButtonControl::ColorChanged() {
    TWinControl::ColorChanged();
    if (HandleAllocated())
        ApplyLook(Widget(), *this, false);
}

} // namespace korvan::forms

namespace {

using korvan::forms::ApplyLook;
using korvan::forms::ClassBuilder;
using korvan::forms::Guarded;
using korvan::forms::kNativeStyle;
using korvan::forms::SyncScope;
using korvan::forms::TButtonControl;
using korvan::forms::TFieldControl;

// The widget of each standard control.
template <class C> struct WidgetOf;
// Native casts with static_cast, so each entry must name the exact class that the control's
// CreateWidget makes.
template <> struct WidgetOf<TEdit> { using Type = korvan::forms::LineEditWidget; };
template <> struct WidgetOf<TMemo> { using Type = QPlainTextEdit; };
template <> struct WidgetOf<TButton> { using Type = QPushButton; };
template <> struct WidgetOf<TCheckBox> { using Type = QCheckBox; };
template <> struct WidgetOf<TRadioButton> { using Type = QRadioButton; };
template <> struct WidgetOf<TListBox> { using Type = QListWidget; };
template <> struct WidgetOf<TComboBox> { using Type = korvan::forms::ComboWidget; };
template <class C> typename WidgetOf<C>::Type* Native(C* control) {
    return static_cast<typename WidgetOf<C>::Type*>(control->Widget());
}

// Shared by the Alignment properties of TLabel and TEdit.
const std::vector<std::string> kAlignmentNames{"taLeftJustify", "taRightJustify", "taCenter"};

// Every alignment is centred vertically; taLeftJustify and any value not listed fall to the
// default, left.
Qt::Alignment QtAlignment(TAlignment a) {
    switch (a) {
    case taRightJustify:
        return Qt::AlignRight | Qt::AlignVCenter;
    case taCenter:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// The strings of a list, for a Qt list.
QStringList ItemTexts(const TStrings& items) {
    // One QString per entry, in list order; an empty list gives an empty QStringList.
    QStringList list;
    for (int i = 0; i < items.Count(); ++i)
        list << QString::fromStdString(items.Get(i));
    return list;
}

// Lines of a string list for a Qt text, without the last line break.
QString LinesText(const TStrings& lines) {
    // join puts breaks only between entries: lines "a" and "b" give "a\nb", with no break after
    // the last.
    return ItemTexts(lines).join('\n');
}

} // namespace

// ---------------------------------------------------------------- TLabel

const TClassInfo& TLabel::StaticClassInfo() {
    // Registers the label's published properties under the name TLabel, below TGraphicControl's
    // info, each with getter, setter and, where given, its default.
    static const TClassInfo info =
        ClassBuilder<TLabel>("TLabel", &TGraphicControl::StaticClassInfo())
            .Creator()
            .Property("Caption", &TLabel::Text, &TLabel::SetText)
            .Enum("Alignment", &TLabel::Alignment, &TLabel::SetAlignment, kAlignmentNames, "TAlignment")
            .Default(taLeftJustify)
            .Enum("Layout", &TLabel::Layout, &TLabel::SetLayout, {"tlTop", "tlCenter", "tlBottom"},
                  "TTextLayout")
            .Default(tlTop)
            .Property("AutoSize", &TLabel::AutoSize, &TLabel::SetAutoSize)
            .Default(true)
            .Property("Transparent", &TLabel::Transparent, &TLabel::SetTransparent)
            .Default(false)
            .Property("WordWrap", &TLabel::WordWrap, &TLabel::SetWordWrap)
            .Default(false)
            .Property("ShowAccelChar", &TLabel::ShowAccelChar, &TLabel::SetShowAccelChar)
            .Default(true)
            .Property("FocusControl", &TLabel::FocusControl, &TLabel::SetFocusControl)
            .Build();
    return info;
}

// A label fills its box in the colour of what it stands on unless given a
// colour of its own, so an opaque label on a coloured group shows no box.
TLabel::TLabel(TComponent* owner) : TGraphicControl(owner) {
    // Opaque because Paint fills the whole box unless Transparent is set, which clears this flag
    // again.
    controlStyle_ |= csOpaque | csReplicatable;
    SetParentColor(true);
    // 65x17 is only the starting size; with AutoSize on, AdjustBounds sets it from the text once
    // the label is loaded or its text or font changes.
    SetBounds(0, 0, 65, 17);
}

void TLabel::SetAlignment(TAlignment a) {
    // Alignment and layout only move the text inside the box, so a repaint is enough and the size
    // stays.
    if (a == alignment_)
        return;
    alignment_ = a;
    Invalidate();
}

void TLabel::SetLayout(TTextLayout l) {
    if (l == layout_)
        return;
    layout_ = l;
    Invalidate();
}

void TLabel::SetAutoSize(bool v) {
    // Turning AutoSize on fits the box at once; turning it off leaves the last size as it is.
    if (v == autoSize_)
        return;
    autoSize_ = v;
    AdjustBounds();
}

void TLabel::SetTransparent(bool v) {
    if (v == transparent_)
        return;
    transparent_ = v;
    // csOpaque follows Transparent, so a transparent label is not taken for opaque and what lies
    // beneath it is painted.
    if (v)
        controlStyle_ &= ~csOpaque;
    else
        controlStyle_ |= csOpaque;
    Invalidate();
}

void TLabel::SetWordWrap(bool v) {
    if (v == wordWrap_)
        return;
    wordWrap_ = v;
    // Wrapping changes the measured height, so the bounds come first, then the repaint.
    AdjustBounds();
    Invalidate();
}

void TLabel::SetShowAccelChar(bool v) {
    if (v == showAccelChar_)
        return;
    showAccelChar_ = v;
    // Hiding the accelerator mark drops the '&' handling, which can change the measured width.
    AdjustBounds();
    Invalidate();
}

unsigned TLabel::DrawFlags() const {
    // Example: taCenter with WordWrap on and ShowAccelChar off gives DT_EXPANDTABS | DT_CENTER |
    // DT_WORDBREAK | DT_NOPREFIX.
    unsigned flags = DT_EXPANDTABS;
    flags |= alignment_ == taRightJustify ? DT_RIGHT : alignment_ == taCenter ? DT_CENTER : DT_LEFT;
    if (wordWrap_)
        flags |= DT_WORDBREAK;
    if (!showAccelChar_)
        flags |= DT_NOPREFIX;
    return flags;
}

void TLabel::AdjustBounds() {
    // Skipped while the label is loaded or read, so properties arriving in any order do not resize
    // it on the way; Loaded fits it once afterwards.
    if (!autoSize_ || HasState(csLoading) || HasState(csReading))
        return;
    // Measured on a 1x1 image, so fitting needs no widget or canvas of the label's own.
    TCanvas measure(nullptr);
    QImage scratch(1, 1, QImage::Format_RGB32);
    measure.SetImage(&scratch);
    measure.Font().Assign(Font());
    // A wrapped label is measured within its present width; an unwrapped one starts at width 0 and
    // DT_CALCRECT widens the rectangle to the text.
    TRect r{0, 0, wordWrap_ ? Width() : 0, 0};
    // An empty caption is measured as one space, so the label keeps the height of a line instead
    // of shrinking to nothing.
    std::string text = Caption().empty() ? std::string(" ") : Caption();
    measure.DrawText(text, r, DrawFlags() | DT_CALCRECT);
    int left = Left();
    // A right-justified label keeps its right edge: Left 10 and Width 100 with a new width of 60
    // give Left 50.
    if (alignment_ == taRightJustify)
        left += Width() - r.Right;
    // r started at 0,0, so its Right and Bottom are the new width and height.
    SetBounds(left, Top(), r.Right, r.Bottom);
}

void TLabel::Loaded() {
    TGraphicControl::Loaded();
    // The fit skipped during loading is done here, once all properties are in.
    AdjustBounds();
}

void TLabel::TextChanged() {
    TGraphicControl::TextChanged();
    AdjustBounds();
}

void TLabel::FontChanged() {
    TGraphicControl::FontChanged();
    AdjustBounds();
}

void TLabel::WndProc(TMessage& message) {
    if (message.Msg == CM_DIALOGCHAR) {
        // The accelerator moves focus to FocusControl only when the label is enabled, shows its
        // accelerator, and the target can take focus; the message is not passed on either way.
        if (focusControl_ && Enabled() && showAccelChar_ && IsAccel(unsigned(message.WParam), Caption()) &&
            focusControl_->CanFocus()) {
            focusControl_->SetFocus();
            message.Result = 1;
        }
        return;
    }
    TGraphicControl::WndProc(message);
}

void TLabel::Paint() {
    TCanvas& c = Canvas();
    TRect r{0, 0, Width(), Height()};
    // A transparent label leaves its box unpainted so what lies under it shows.
    if (!transparent_) {
        c.Brush().SetColor(Color());
        c.Brush().SetStyle(bsSolid);
        c.FillRect(r);
    }
    // A clear brush, so the text draws no box of its own over the fill.
    c.Brush().SetStyle(bsClear);
    c.Font().Assign(Font());
    std::string text = Caption();
    const unsigned flags = DrawFlags();
    // Top-aligned text needs no measuring; otherwise the text block is measured and moved down.
    // Height 40 and text height 16 give an offset of 24: top 12 when centred, 24 at the bottom.
    if (layout_ != tlTop) {
        TRect calc = r;
        c.DrawText(text, calc, flags | DT_CALCRECT);
        const int offset = r.Height() - calc.Height();
        r.Top += layout_ == tlBottom ? offset : offset / 2;
    }
    // The light copy is drawn one pixel down and right, then the font turns shadow grey for the
    // main draw below, which lands on top of it.
    if (!Enabled()) {
        // The framework's disabled text: a light copy, then grey.
        TRect shifted = r.Offset(1, 1);
        c.Font().SetColor(clBtnHighlight);
        c.DrawText(text, shifted, flags);
        c.Font().SetColor(clBtnShadow);
    }
    c.DrawText(text, r, flags);
}

// ---------------------------------------------------------------- TEdit

const TClassInfo& TEdit::StaticClassInfo() {
    // Registers the edit's properties; BiDiMode is stored only when ParentBiDiMode is off, as a
    // mode taken from the parent need not be written.
    static const TClassInfo info =
        ClassBuilder<TEdit>("TEdit", &TWinControl::StaticClassInfo())
            .Creator()
            .Property("Text", &TEdit::Text, &TEdit::SetText)
            .Property("MaxLength", &TEdit::MaxLength, &TEdit::SetMaxLength)
            .Default(0)
            .Property("ReadOnly", &TEdit::ReadOnly, &TEdit::SetReadOnly)
            .Default(false)
            .Property("PasswordChar", &TEdit::PasswordChar, &TEdit::SetPasswordChar)
            .Default(0)
            .Enum("Alignment", &TEdit::Alignment, &TEdit::SetAlignment, kAlignmentNames, "TAlignment")
            .Default(taLeftJustify)
            .Property("AutoSelect", &TEdit::AutoSelect, &TEdit::SetAutoSelect)
            .Default(true)
            .Enum("BiDiMode", &TEdit::BiDiMode, &TEdit::SetBiDiMode, korvan::forms::kBiDiModeNames,
                  "TBiDiMode")
            .StoredBy([](const TEdit& e) { return !e.ParentBiDiMode(); })
            .Enum("CharCase", &TEdit::CharCase, &TEdit::SetCharCase,
                  {"ecNormal", "ecUpperCase", "ecLowerCase"}, "TEditCharCase")
            .Default(ecNormal)
            .Property("DragCursor", &TEdit::DragCursor, &TEdit::SetDragCursor)
            .TypeName("TCursor")
            .Default(crDrag)
            .Enum("DragKind", &TEdit::DragKind, &TEdit::SetDragKind, korvan::forms::kDragKindNames,
                  "TDragKind")
            .Default(dkDrag)
            .Enum("DragMode", &TEdit::DragMode, &TEdit::SetDragMode, korvan::forms::kDragModeNames,
                  "TDragMode")
            .Default(dmManual)
            .Property("HideSelection", &TEdit::HideSelection, &TEdit::SetHideSelection)
            .Default(true)
            .Enum("ImeMode", &TEdit::ImeMode, &TEdit::SetImeMode, korvan::forms::kImeModeNames, "TImeMode")
            .Default(imDontCare)
            .Property("ImeName", &TEdit::ImeName, &TEdit::SetImeName)
            .Property("NumbersOnly", &TEdit::NumbersOnly, &TEdit::SetNumbersOnly)
            .Default(false)
            .Property("OEMConvert", &TEdit::OEMConvert, &TEdit::SetOEMConvert)
            .Default(false)
            .Property("ParentBiDiMode", &TEdit::ParentBiDiMode, &TEdit::SetParentBiDiMode)
            .Default(true)
            .Property("TextHint", &TEdit::TextHint, &TEdit::SetTextHint)
            .Build();
    return info;
}

TEdit::TEdit(TComponent* owner) : TFieldControl(owner) {
    SetUpField(121, 21);
}

QWidget* TEdit::CreateWidget() {
    auto* edit = new korvan::forms::LineEditWidget();
    edit->setFrame(true);
    // textChanged comes for the program's changes as well as the user's; while settingText_ is set
    // the change is not reported as OnChange.
    QObject::connect(edit, &QLineEdit::textChanged, [this](const QString&) {
        if (!settingText_)
            Guarded([this] { Change(); });
    });
    // Font and colours set before the widget existed were not applied (ColorChanged and
    // FontChanged need a widget), so they are applied here.
    ApplyLook(edit, *this, true);
    return edit;
}

std::string TEdit::Text() const {
    // Native takes a non-const control; the text is read from the widget, so it is whatever the
    // widget shows, typed text included.
    auto* self = const_cast<TEdit*>(this);
    return Native(self)->text().toStdString();
}

void TEdit::SetText(const std::string& text) {
    // The text is put in the widget's letter case first, so the comparison is with what the widget
    // would show; an equal text sends no setText and so no change signal.
    const QString converted =
        korvan::forms::InCase(QString::fromStdString(text), Native(this)->GetLetterCase());
    if (Native(this)->text() == converted)
        return;
    Native(this)->setText(converted);
    Invalidate();
}

void TEdit::SetMaxLength(int v) {
    maxLength_ = v;
    // A negative MaxLength reaches the widget as 0, the same as the default.
    Native(this)->typedLimit = std::max(v, 0);
}

void TEdit::SetReadOnly(bool v) {
    readOnly_ = v;
    Native(this)->setReadOnly(v);
    // The IME mode is applied again after read-only changes, as after a password character change
    // below.
    ApplyImeMode();
}

void TEdit::SetPasswordChar(char c) {
    if (c == passwordChar_)
        return;
    passwordChar_ = c;
    Native(this)->SetPasswordCharacter(c);
    ApplyImeMode();
    Invalidate();
}

void TEdit::SetAlignment(TAlignment a) {
    alignment_ = a;
    Native(this)->setAlignment(QtAlignment(a));
}

void TEdit::SelectAll() {
    Native(this)->selectAll();
}

int TEdit::SelStart() const {
    // The caret position, read from the widget; it is not the start of a selection that lies
    // behind the caret.
    return Native(const_cast<TEdit*>(this))->cursorPosition();
}

void TEdit::SetSelStart(int position) {
    Native(this)->setCursorPosition(position);
}

void TEdit::Change() {
    if (OnChange)
        OnChange(this);
}

// ---------------------------------------------------------------- TMemo

const TClassInfo& TMemo::StaticClassInfo() {
    // Registers the memo's properties; Lines goes through SetLines, which copies the given list.
    static const TClassInfo info =
        ClassBuilder<TMemo>("TMemo", &TWinControl::StaticClassInfo())
            .Creator()
            .Property("Lines", &TMemo::Lines, &TMemo::SetLines)
            .Property("ReadOnly", &TMemo::ReadOnly, &TMemo::SetReadOnly)
            .Default(false)
            .Property("WantReturns", &TMemo::WantReturns, &TMemo::SetWantReturns)
            .Default(true)
            .Enum("ScrollBars", &TMemo::ScrollBars, &TMemo::SetScrollBars,
                  {"ssNone", "ssHorizontal", "ssVertical", "ssBoth"}, "TScrollStyle")
            .Default(ssNone)
            .Build();
    return info;
}

// The memo owns lines_; hooking its OnChange sends every program change of the list to the widget
// through LinesChanged.
TMemo::TMemo(TComponent* owner) : TFieldControl(owner), lines_(std::make_unique<TStringList>()) {
    SetUpField(185, 89);
    lines_->OnChange = [this](TObject*) { LinesChanged(); };
}

TMemo::~TMemo() {
    // Unhooked first, so nothing the list does from here on calls LinesChanged on a memo being
    // destroyed.
    lines_->OnChange = nullptr;
}

QWidget* TMemo::CreateWidget() {
    auto* edit = new QPlainTextEdit();
    // A user's edit copies the whole widget text into lines_. syncing_ is held while it does, so
    // LinesChanged returns at once and does not write the text back into the widget, which would
    // move the caret.
    QObject::connect(edit, &QPlainTextEdit::textChanged, [this] {
        if (syncing_)
            return;
        Guarded([this] {
            {
                SyncScope sync(syncing_);
                lines_->SetText(Native(this)->toPlainText().toStdString());
            }
            // OnChange comes once, after the scope, when lines_ already holds the new text.
            if (OnChange)
                OnChange(this);
        });
    });
    ApplyLook(edit, *this, true);
    return edit;
}

// Returns at once during the copy from the widget, so a user's edit is not echoed back.
void TMemo::LinesChanged() {
    if (syncing_)
        return;
    {
        // The widget's own textChanged from setPlainText is dropped by the same flag, so a program
        // change also gives one OnChange only.
        SyncScope sync(syncing_);
        Native(this)->setPlainText(LinesText(*lines_));
    }
    if (OnChange)
        OnChange(this);
}

void TMemo::SetLines(TStrings* lines) {
    // A null list is ignored; the entries are copied, and the caller keeps its list.
    if (lines)
        lines_->Assign(lines);
}

std::string TMemo::Text() const {
    // Read from lines_, which the user's edits keep up to date, not from the widget.
    return lines_->Text();
}

void TMemo::SetText(const std::string& text) {
    lines_->SetText(text);
}

void TMemo::SetReadOnly(bool v) {
    readOnly_ = v;
    Native(this)->setReadOnly(v);
}

void TMemo::SetScrollBars(TScrollStyle v) {
    // Values outside the four styles are ignored and leave the present bars.
    if (v < ssNone || v > ssBoth)
        return;
    scrollBars_ = v;
    // Bars are always shown or always hidden, never shown as needed.
    const auto policy = [](bool shown) { return shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff; };
    Native(this)->setVerticalScrollBarPolicy(policy(v == ssVertical || v == ssBoth));
    Native(this)->setHorizontalScrollBarPolicy(policy(v == ssHorizontal || v == ssBoth));
    // Without a horizontal bar long lines wrap at the memo's edge.
    Native(this)->setLineWrapMode(v == ssHorizontal || v == ssBoth ? QPlainTextEdit::NoWrap
                                                                   : QPlainTextEdit::WidgetWidth);
}

// ---------------------------------------------------------------- TButton

const TClassInfo& TButton::StaticClassInfo() {
    // Registers the button's properties: Caption, Default, Cancel and ModalResult.
    static const TClassInfo info =
        ClassBuilder<TButton>("TButton", &TWinControl::StaticClassInfo())
            .Creator()
            .Property("Caption", &TButton::Text, &TButton::SetText)
            .Property("Default", &TButton::Default, &TButton::SetDefault)
            .Default(false)
            .Property("Cancel", &TButton::Cancel, &TButton::SetCancel)
            .Default(false)
            .Property("ModalResult", &TButton::ModalResult, &TButton::SetModalResult)
            .Default(0)
            .Build();
    return info;
}

TButton::TButton(TComponent* owner) : TButtonControl(owner) {
    // Replaces the style outright, so a button takes no double clicks.
    controlStyle_ = kNativeStyle;
    SetTabStop(true);
    SetBounds(0, 0, 75, 25);
}

QWidget* TButton::CreateWidget() {
    auto* button = new QPushButton();
    // Qt's auto-default would make any focused push button the default; here the default look
    // follows active_, set through CM_FOCUSCHANGED.
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, [this] { Guarded([this] { Click(); }); });
    button->setText(QString::fromStdString(Caption()));
    ApplyLook(button, *this, false);
    return button;
}

void TButton::SetDefault(bool v) {
    // Setting Default also makes the button active, then the focus message is sent again with the
    // form's active control, so a focused other button takes the active role back. Skipped while
    // loading.
    default_ = v;
    active_ = v;
    Native(this)->setDefault(v);
    if (TCustomForm* form = GetParentForm(); form && !HasState(csLoading))
        Perform(CM_FOCUSCHANGED, 0, reinterpret_cast<std::intptr_t>(form->ActiveControl()));
}

void TButton::Click() {
    // The form's ModalResult follows the button's (also 0).
    if (TCustomForm* form = GetParentForm())
        form->SetModalResult(modalResult_);
    TWinControl::Click();
}

void TButton::WndProc(TMessage& message) {
    switch (message.Msg) {
    // Return clicks the active button and Escape the cancel button, only with no Shift, Ctrl or
    // Alt and only when the button can take focus; other dialog keys end here unhandled.
    case CM_DIALOGKEY: {
        const auto key = std::uint16_t(message.WParam);
        const auto shift = TShiftState(message.LParam);
        if (((key == VK_RETURN && active_) || (key == VK_ESCAPE && cancel_)) &&
            (shift & (ssShift | ssCtrl | ssAlt)) == 0 && CanFocus()) {
            Click();
            message.Result = 1;
        }
        return;
    }
    case CM_FOCUSCHANGED: {
        // A focused button is the only active one; focus on anything else, or on nothing (a null
        // cast gives null), makes the Default button active again. Example: with OK as Default and
        // Cancel focused, OK is inactive and Cancel active.
        auto* focused = reinterpret_cast<TControl*>(message.LParam);
        const bool active = dynamic_cast<TButton*>(focused) ? focused == this : default_;
        if (active != active_) {
            active_ = active;
            if (HandleAllocated())
                Native(this)->setDefault(active);
        }
        return;
    }
    default:
        TButtonControl::WndProc(message);
    }
}

// ---------------------------------------------------------------- TCheckBox

const TClassInfo& TCheckBox::StaticClassInfo() {
    // Checked is not stored, as State already holds it.
    static const TClassInfo info =
        ClassBuilder<TCheckBox>("TCheckBox", &TWinControl::StaticClassInfo())
            .Creator()
            .Property("Caption", &TCheckBox::Text, &TCheckBox::SetText)
            .Property("AllowGrayed", &TCheckBox::AllowGrayed, &TCheckBox::SetAllowGrayed)
            .Default(false)
            .Enum("State", &TCheckBox::State, &TCheckBox::SetState, {"cbUnchecked", "cbChecked", "cbGrayed"},
                  "TCheckBoxState")
            .Default(cbUnchecked)
            .Property("Checked", &TCheckBox::Checked, &TCheckBox::SetChecked)
            .Stored(false)
            .Build();
    return info;
}

TCheckBox::TCheckBox(TComponent* owner) : TButtonControl(owner) {
    controlStyle_ = kNativeStyle;
    SetTabStop(true);
    SetBounds(0, 0, 97, 17);
}

QWidget* TCheckBox::CreateWidget() {
    auto* box = new QCheckBox();
    // Qt has toggled its own box by now; SetState sets the box from the control's own cycle
    // instead, and syncing_ drops clicks that setCheckState would cause.
    QObject::connect(box, &QCheckBox::clicked, [this](bool) {
        if (syncing_)
            return;
        // The user's click: unchecked -> checked (-> grayed) -> unchecked.
        Guarded([this] {
            // Without AllowGrayed: unchecked, checked, unchecked; with it: unchecked, checked,
            // grayed, unchecked. A grayed box always goes to unchecked.
            SetState(state_ == cbUnchecked ? cbChecked
                     : state_ == cbChecked ? (allowGrayed_ ? cbGrayed : cbUnchecked)
                                           : cbUnchecked);
        });
    });
    box->setText(QString::fromStdString(Caption()));
    ApplyLook(box, *this, false);
    return box;
}

void TCheckBox::SetState(TCheckBoxState s) {
    // changed decides only the tristate setting and the Click; the check state is written to the
    // widget every time.
    const bool changed = s != state_;
    state_ = s;
    {
        // The widget shows the state again even when it is the same: a
        // user's click may have moved it.
        SyncScope sync(syncing_);
        // The box is tristate with AllowGrayed or in the grayed state, so a grayed state set by
        // the program shows even when the user may not choose it.
        if (changed)
            Native(this)->setTristate(allowGrayed_ || s == cbGrayed);
        Native(this)->setCheckState(s == cbChecked  ? Qt::Checked
                                    : s == cbGrayed ? Qt::PartiallyChecked
                                                    : Qt::Unchecked);
    }
    // Click only on a real change and not while loading.
    if (changed && !HasState(csLoading))
        Click();
}

void TCheckBox::Accelerated() {
    // Focus first, then Checked flips through its setter.
    SetFocus();
    SetChecked(!Checked());
}

// ---------------------------------------------------------------- TRadioButton

const TClassInfo& TRadioButton::StaticClassInfo() {
    // Registers the radio button's Caption and Checked.
    static const TClassInfo info = ClassBuilder<TRadioButton>("TRadioButton", &TWinControl::StaticClassInfo())
                                       .Creator()
                                       .Property("Caption", &TRadioButton::Text, &TRadioButton::SetText)
                                       .Property("Checked", &TRadioButton::Checked, &TRadioButton::SetChecked)
                                       .Default(false)
                                       .Build();
    return info;
}

TRadioButton::TRadioButton(TComponent* owner) : TButtonControl(owner) {
    // No tab stop here: SetChecked gives the tab stop to the checked button only.
    controlStyle_ = kNativeStyle;
    SetBounds(0, 0, 113, 17);
}

QWidget* TRadioButton::CreateWidget() {
    auto* button = new QRadioButton();
    // Qt's own exclusion is off; SetChecked unchecks the other radio buttons of the same parent
    // itself.
    button->setAutoExclusive(false);
    QObject::connect(button, &QRadioButton::clicked, [this, button](bool) {
        Guarded([this, button] {
            // Qt toggled the button before this runs, so it is set back to checked_: a click on a
            // checked button does not uncheck it, and an unchecked one is checked only through
            // SetChecked.
            button->setChecked(checked_);
            if (!checked_) {
                if (CanFocus())
                    SetFocus();
                SetChecked(true);
            }
        });
    });
    button->setText(QString::fromStdString(Caption()));
    ApplyLook(button, *this, false);
    return button;
}

// An unchanged value does nothing, which also ends the unchecking of siblings below after one step
// each.
void TRadioButton::SetChecked(bool v) {
    if (v == checked_)
        return;
    checked_ = v;
    Native(this)->setChecked(v);
    // Tab then lands on the checked button of a group only.
    SetTabStop(v);
    if (!v)
        return;
    // One checked radio button per parent.
    if (TWinControl* p = Parent())
        for (int i = 0; i < p->ControlCount(); ++i)
            if (auto* other = dynamic_cast<TRadioButton*>(p->Controls(i)); other && other != this)
                other->SetChecked(false);
    // No Click while loading.
    if (!HasState(csLoading))
        Click();
}

void TRadioButton::Accelerated() {
    SetFocus();
    SetChecked(true);
}

bool TRadioButton::WantSpecialKey(std::uint16_t key) const {
    // The arrows are wanted, so they reach KeyDown instead of moving focus away.
    return key == VK_LEFT || key == VK_UP || key == VK_RIGHT || key == VK_DOWN;
}

void TRadioButton::KeyDown(std::uint16_t& key, TShiftState shift) {
    // The base runs first; a key it set to 0 is no longer wanted and nothing moves.
    TWinControl::KeyDown(key, shift);
    if (!WantSpecialKey(key) || !Parent())
        return;
    const bool forward = key == VK_RIGHT || key == VK_DOWN;
    // Taken, so nothing else acts on the arrow.
    key = 0;
    std::vector<TRadioButton*> group;
    // The group is the radio buttons of the same parent, in tab order.
    for (TWinControl* c : Parent()->TabList())
        if (auto* radio = dynamic_cast<TRadioButton*>(c); radio && radio->Parent() == Parent())
            group.push_back(radio);
    const auto at = std::find(group.begin(), group.end(), this);
    if (at == group.end())
        return;
    const int n = int(group.size()), i = int(at - group.begin());
    // Steps round the group and skips buttons that cannot take focus: with 3 buttons, at 0, going
    // back, step 1 gives (0 + 2) % 3 = 2. If none can, nothing changes.
    for (int step = 1; step < n; ++step) {
        TRadioButton* next = group[size_t((i + (forward ? step : n - step)) % n)];
        if (!next->CanFocus())
            continue;
        next->SetFocus();
        next->SetChecked(true);
        return;
    }
}

// ---------------------------------------------------------------- TListBox

const TClassInfo& TListBox::StaticClassInfo() {
    // Registers the list box's Items, ItemIndex and ItemHeight.
    static const TClassInfo info =
        ClassBuilder<TListBox>("TListBox", &TWinControl::StaticClassInfo())
            .Creator()
            .Property("Items", &TListBox::Items, &TListBox::SetItems)
            .Property("ItemIndex", &TListBox::ItemIndex, &TListBox::SetItemIndex)
            .Default(-1)
            .Property("ItemHeight", &TListBox::ItemHeight, &TListBox::SetItemHeight)
            .Default(16)
            .Build();
    return info;
}

TListBox::TListBox(TComponent* owner) : TFieldControl(owner), items_(std::make_unique<TStringList>()) {
    SetUpField(121, 97);
    items_->OnChange = [this](TObject*) { ItemsChanged(); };
}

TListBox::~TListBox() {
    items_->OnChange = nullptr;
}

QWidget* TListBox::CreateWidget() {
    auto* list = new QListWidget();
    // Only the user's row changes count: syncing_ is held for clear, addItems and setCurrentRow. A
    // row of -1 comes when nothing is current.
    QObject::connect(list, &QListWidget::currentRowChanged, [this](int row) {
        if (syncing_)
            return;
        Guarded([this, row] {
            itemIndex_ = row;
            Click();
        });
    });
    ApplyLook(list, *this, true);
    return list;
}

void TListBox::SetItemHeight(int v) {
    // Heights below 1 are ignored.
    if (v < 1)
        return;
    itemHeight_ = v;
    ApplyItemHeight();
}

// Every line gets the stored height, whatever its font would ask for.
void TListBox::ApplyItemHeight() {
    // Width -1 in the size hint leaves the width to the view; the hints belong to the items, so
    // they are set again after each reload.
    QListWidget* list = Native(this);
    list->setUniformItemSizes(true);
    for (int row = 0; row < list->count(); ++row)
        list->item(row)->setSizeHint(QSize(-1, itemHeight_));
}

void TListBox::ItemsChanged() {
    // Held for the whole reload, so clearing and refilling cause no Click.
    SyncScope sync(syncing_);
    Native(this)->clear();
    Native(this)->addItems(ItemTexts(*items_));
    ApplyItemHeight();
    // An index still inside the list is kept; index 5 with 3 new items becomes -1.
    if (itemIndex_ >= items_->Count())
        itemIndex_ = -1;
    Native(this)->setCurrentRow(itemIndex_);
}

void TListBox::SetItems(TStrings* items) {
    if (items)
        items_->Assign(items);
}

void TListBox::SetItemIndex(int index) {
    // Anything outside -1 to Count-1 becomes -1; a program change raises no Click.
    if (index < -1 || index >= items_->Count())
        index = -1;
    itemIndex_ = index;
    SyncScope sync(syncing_);
    Native(this)->setCurrentRow(index);
}

// ---------------------------------------------------------------- TComboBox

namespace korvan::forms {

// The combo box's window: tells the control when its list opens and closes
// and how a list choice ended, and lets the control draw over the native
// look.
class ComboWidget : public QComboBox {
public:
    // The control is held as a plain pointer; Live checks it before each call into the control.
    explicit ComboWidget(TComboBox* control) : control_(control) {}

    // An editable box gets its edit field when it first shows or when the
    // program first needs the field, whichever comes first.
    bool EditFieldDue() const { return editFieldDue_; }
    // Lets the program ask for the edit field before the first show.
    void MakeEditFieldDue() { editFieldDue_ = true; }

    void showPopup() override {
        // No list while the control is gone or refuses the drop-down; OnDropDown runs before the
        // list opens, so it can still fill the items.
        if (!Live() || !control_->CanDropDown())
            return;
        Guarded([this] { control_->DropDown(); });
        // Marks a list opened for a choice, ended either by Activated or as a cancel.
        choosing_ = true;
        QComboBox::showPopup();
    }

    void hidePopup() override {
        // Read before Qt hides it, so closing a list that was not open reports nothing.
        const bool wasOpen = view()->isVisible();
        QComboBox::hidePopup();
        if (!wasOpen)
            return;
        // Qt reports a choice right after it closes the list: what has not
        // come by the next turn of the loop was a cancel.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // The control may be gone by the queued turn, so it is checked again.
                if (!Live())
                    return;
                // Still set means no activated came: the list was cancelled. CloseUp follows in
                // both cases.
                if (std::exchange(choosing_, false))
                    Guarded([this] { control_->ListSelectEnd(false); });
                Guarded([this] { control_->CloseUp(); });
            },
            Qt::QueuedConnection);
    }

    // A choice from the open list ends it well.
    void Activated() {
        // exchange clears the mark, so the queued check sees a good end and ListSelectEnd(true)
        // comes once per opening.
        if (std::exchange(choosing_, false))
            control_->ListSelectEnd(true);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        // Without PaintsOver the native painting stands alone.
        if (!Live() || !control_->PaintsOver()) {
            QComboBox::paintEvent(event);
            return;
        }
        // The native look into a picture, the control's drawing over it,
        // the picture onto the window.
        QImage image(size(), QImage::Format_RGB32);
        // Filled with the window colour, so pixels the style leaves untouched are not left
        // undefined.
        image.fill(palette().color(QPalette::Window));
        {
            QPainter p(&image);
            // The picture's painter knows nothing of the widget: the item
            // text is drawn in the control's font like the edit field's.
            p.setFont(font());
            QStyleOptionComboBox opt;
            initStyleOption(&opt);
            // Without the native button the style draws no arrow there.
            if (!control_->NativeButton())
                opt.subControls &= ~QStyle::SC_ComboBoxArrow;
            // A list without an edit field shows the control's colour too,
            // plain, as the edit field of the other styles does.
            opt.palette.setColor(QPalette::Button, palette().color(QPalette::Base));
            style()->drawComplexControl(QStyle::CC_ComboBox, &opt, &p, this);
            // A box without an edit field gets its text area filled with the Base colour, then the
            // label drawn on top of it.
            if (!isEditable())
                p.fillRect(
                    style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this),
                    palette().color(QPalette::Base));
            style()->drawControl(QStyle::CE_ComboBoxLabel, &opt, &p, this);
            if (!control_->NativeButton()) {
                // The native button's place, inside the native border, for
                // the control's own.
                const QRect arrow =
                    style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, this);
                // Kept 2 pixels inside the widget's edge, so the native border stays.
                p.fillRect(arrow.intersected(rect().adjusted(2, 2, -2, -2)), palette().color(QPalette::Base));
            }
        }
        // The control draws on the same picture, which goes onto the window only when finished.
        TCanvas canvas(&image);
        Guarded([&] { control_->PaintOver(canvas); });
        QPainter(this).drawImage(0, 0, image);
    }

    void showEvent(QShowEvent* event) override {
        // Only the first show makes the field due and applies it; later shows find editFieldDue_
        // set.
        if (!editFieldDue_ && Live()) {
            editFieldDue_ = true;
            Guarded([this] { control_->ApplyEditField(); });
        }
        QComboBox::showEvent(event);
    }

private:
    // False while the control is being destroyed, so Qt's late calls do not reach it.
    bool Live() const { return control_ && !control_->HasState(csDestroying); }
    TComboBox* control_;
    bool choosing_ = false;
    bool editFieldDue_ = false;
};

} // namespace korvan::forms

const TClassInfo& TComboBox::StaticClassInfo() {
    // Registers the combo box's Style, DropDownCount, Items, ItemIndex and Text.
    static const TClassInfo info =
        ClassBuilder<TComboBox>("TComboBox", &TWinControl::StaticClassInfo())
            .Creator()
            .Enum("Style", &TComboBox::Style, &TComboBox::SetStyle,
                  {"csDropDown", "csSimple", "csDropDownList", "csOwnerDrawFixed", "csOwnerDrawVariable"},
                  "TComboBoxStyle")
            .Default(csDropDown)
            .Property("DropDownCount", &TComboBox::DropDownCount, &TComboBox::SetDropDownCount)
            .Default(8)
            .Property("Items", &TComboBox::Items, &TComboBox::SetItems)
            .Property("ItemIndex", &TComboBox::ItemIndex, &TComboBox::SetItemIndex)
            .Default(-1)
            .Property("Text", &TComboBox::Text, &TComboBox::SetText)
            .Build();
    return info;
}

TComboBox::TComboBox(TComponent* owner) : TFieldControl(owner), items_(std::make_unique<TStringList>()) {
    SetUpField(145, 21);
    items_->OnChange = [this](TObject*) { ItemsChanged(); };
}

TComboBox::~TComboBox() {
    items_->OnChange = nullptr;
}

QWidget* TComboBox::CreateWidget() {
    auto* combo = new korvan::forms::ComboWidget(this);
    // Return in the edit field adds no item; the items come from items_ only.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMaxVisibleItems(dropDownCount_);
    // Only the user's choice raises events: `activated` is not emitted
    // for program changes.
    QObject::connect(combo, &QComboBox::activated, [this, combo](int index) {
        if (!syncing_)
            Guarded([this, combo, index] {
                // The list is ended well (ListSelectEnd) before Click, Select and Change run.
                combo->Activated();
                UserSelected(index);
            });
    });
    ApplyLook(combo, *this, true);
    return combo;
}

void TComboBox::ApplyEditField() {
    auto* combo = Native(this);
    // Nothing to do when the widget has or lacks the field as the style wants.
    if (combo->isEditable() == WantsEditField())
        return;
    // A field is made only once due (first show or EditField); removing one is never put off.
    if (WantsEditField() && !combo->EditFieldDue())
        return;
    combo->setEditable(WantsEditField());
    // Null after the field has been removed.
    QLineEdit* edit = combo->lineEdit();
    if (edit == nullptr)
        return;
    // Made while the box shows, the field shows with it.
    if (combo->isVisible())
        edit->show();
    // Qt gives the new field a completer; it is dropped when AutoComplete is off.
    if (!autoComplete_)
        edit->setCompleter(nullptr);
    edit->setReadOnly(editReadOnly_);
    // Each new field gets its own connection. textEdited comes for typing only, not for setText;
    // typed text clears the index even when it matches an item.
    QObject::connect(edit, &QLineEdit::textEdited, [this](const QString& text) {
        Guarded([this, text] {
            text_ = text.toStdString();
            itemIndex_ = -1;
            Change();
            EditTextChanged();
        });
    });
    // The new field shows the chosen item, or the free text when none is chosen.
    ShowChoice(itemIndex_ >= 0 ? items_->Get(itemIndex_) : text_);
}

QLineEdit* TComboBox::EditField() {
    // Null with no widget or with a style that has no field; otherwise a field not made yet is
    // made now.
    if (!HandleAllocated() || !WantsEditField())
        return nullptr;
    auto* combo = Native(this);
    if (!combo->isEditable()) {
        combo->MakeEditFieldDue();
        ApplyEditField();
    }
    return combo->lineEdit();
}

void TComboBox::UserSelected(int index) {
    // Index -1 gives empty text. Events run in the order Click, Select, Change.
    itemIndex_ = index;
    text_ = index >= 0 ? items_->Get(index) : std::string();
    Click();
    Select();
    Change();
}

void TComboBox::Change() {
    if (OnChange)
        OnChange(this);
}

void TComboBox::Select() {
    if (OnSelect)
        OnSelect(this);
}

void TComboBox::ItemsChanged() {
    {
        // Held only while refilling, so the index Qt resets on clear reaches no handler.
        SyncScope sync(syncing_);
        Native(this)->clear();
        Native(this)->addItems(ItemTexts(*items_));
    }
    // An index past the new end becomes -1; free text is then shown.
    if (itemIndex_ >= items_->Count())
        itemIndex_ = -1;
    // clear reset Qt's index, so the choice is shown again.
    ShowChoice(itemIndex_ >= 0 ? items_->Get(itemIndex_) : text_);
}

void TComboBox::ShowChoice(const std::string& text) {
    // Held for both writes, so neither raises activated or textEdited handling.
    SyncScope sync(syncing_);
    // What is shown already stays untouched (the native box puts an
    // item's text into the edit field even when the index stays), so that
    // a reload while the user types keeps the caret and the selection.
    if (Native(this)->currentIndex() != itemIndex_)
        Native(this)->setCurrentIndex(itemIndex_);
    const QString shown = QString::fromStdString(text);
    // Same check for the text: rewriting the same text would move the caret.
    if (QLineEdit* edit = Native(this)->lineEdit(); edit && edit->text() != shown)
        edit->setText(shown);
}

void TComboBox::SetItems(TStrings* items) {
    if (items)
        items_->Assign(items);
}

void TComboBox::SetItemIndex(int index) {
    // Out-of-range values become -1; the text follows the chosen item, or is emptied.
    if (index < -1 || index >= items_->Count())
        index = -1;
    itemIndex_ = index;
    text_ = index >= 0 ? items_->Get(index) : std::string();
    ShowChoice(text_);
}

std::string TComboBox::Text() const {
    // Typed text reaches text_ through textEdited, so this is the field's text as well.
    return text_;
}

void TComboBox::SetText(const std::string& text) {
    text_ = text;
    const int index = items_->IndexOf(text);
    // A drop-down list takes only its items' text: SetItemIndex sets the index and text from the
    // item, and text not in the list ends as index -1 with empty text.
    if (style_ == csDropDownList) {
        SetItemIndex(index);
        return;
    }
    // Other styles keep the text as given and pick the matching item, or none.
    itemIndex_ = index;
    ShowChoice(text);
}

void TComboBox::SetStyle(TComboBoxStyle s) {
    if (s == style_)
        return;
    style_ = s;
    // A window made later takes the style when it is made.
    if (!HandleAllocated())
        return;
    // The field is made or removed first, then the items are loaded again and the choice shown in
    // it.
    ApplyEditField();
    ItemsChanged();
}

void TComboBox::SetDropDownCount(int v) {
    dropDownCount_ = v;
    // A window made later takes the count when it is made.
    if (HandleAllocated())
        Native(this)->setMaxVisibleItems(v);
}

bool TComboBox::DroppedDown() const {
    auto* self = const_cast<TComboBox*>(this);
    // False when no widget exists.
    return self->HandleAllocated() && Native(self)->view()->isVisible();
}

void TComboBox::SetDroppedDown(bool v) {
    if (v) {
        // The field is made before the list opens; showPopup still checks CanDropDown.
        EditField();
        Native(this)->showPopup();
    } else {
        Native(this)->hidePopup();
    }
}

void TComboBox::DropDown() {
    if (OnDropDown)
        OnDropDown(this);
}

void TComboBox::CloseUp() {
    if (OnCloseUp)
        OnCloseUp(this);
}

int TComboBox::SelStart() const {
    // 0 without a field; asking for it may make the field.
    QLineEdit* edit = const_cast<TComboBox*>(this)->EditField();
    if (!edit)
        return 0;
    // The start of a selection when there is one, the caret otherwise.
    return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
}

void TComboBox::SetSelStart(int v) {
    if (QLineEdit* edit = EditField())
        edit->setCursorPosition(v);
}

int TComboBox::SelLength() const {
    QLineEdit* edit = const_cast<TComboBox*>(this)->EditField();
    // Length of the selected text in QString units; 0 without a field or a selection.
    return edit && edit->hasSelectedText() ? int(edit->selectedText().size()) : 0;
}

void TComboBox::SetSelLength(int v) {
    QLineEdit* edit = EditField();
    if (!edit)
        return;
    // Counted from the present SelStart: start 2 and length 3 select positions 2 to 4; a length of
    // 0 or less leaves only the caret at start.
    const int start = SelStart();
    if (v > 0)
        edit->setSelection(start, v);
    else
        edit->setCursorPosition(start);
}

void TComboBox::SetDroppedWidth(int width) {
    // Never narrower than the box itself.
    Native(this)->view()->setMinimumWidth(std::max(width, Width()));
}

void TComboBox::SetAutoComplete(bool v) {
    // The field picks it up when ApplyEditField makes it.
    autoComplete_ = v;
    // A window made later takes the setting when it is made: setting it
    // must not make the window before its style is known.
    if (!HandleAllocated())
        return;
    if (QLineEdit* edit = Native(this)->lineEdit(); edit && !v)
        edit->setCompleter(nullptr);
}

void TComboBox::SetEditReadOnly(bool v) {
    // Kept for the field ApplyEditField makes later.
    editReadOnly_ = v;
    // An edit field made later takes the setting when it is made.
    if (!HandleAllocated())
        return;
    if (QLineEdit* edit = Native(this)->lineEdit())
        edit->setReadOnly(v);
}

// With the list open, Return and Escape stay with the box instead of the form's default and cancel
// buttons.
bool TComboBox::WantSpecialKey(std::uint16_t key) const {
    // An open list takes Return and Escape.
    return (key == VK_RETURN || key == VK_ESCAPE) && DroppedDown();
}

bool TComboBox::DoMouseWheelDown(TShiftState shift, TPoint mousePos) {
    // A handler in the base takes precedence.
    if (TWinControl::DoMouseWheelDown(shift, mousePos))
        return true;
    // Steps to the next item as a user choice (Click, Select, Change); at the last item nothing
    // changes.
    if (itemIndex_ + 1 < items_->Count()) {
        SetItemIndex(itemIndex_ + 1);
        UserSelected(itemIndex_);
    }
    // True in every case, so the wheel goes no further even at the end of the list.
    return true;
}

bool TComboBox::DoMouseWheelUp(TShiftState shift, TPoint mousePos) {
    if (TWinControl::DoMouseWheelUp(shift, mousePos))
        return true;
    // At the first item, or with none chosen (-1), nothing changes.
    if (itemIndex_ > 0) {
        SetItemIndex(itemIndex_ - 1);
        UserSelected(itemIndex_);
    }
    return true;
}

// ---------------------------------------------------------------- TGroupBox

const TClassInfo& TGroupBox::StaticClassInfo() {
    // Registers the group box's Caption.
    static const TClassInfo info = ClassBuilder<TGroupBox>("TGroupBox", &TCustomControl::StaticClassInfo())
                                       .Creator()
                                       .Property("Caption", &TGroupBox::Text, &TGroupBox::SetText)
                                       .Build();
    return info;
}

TGroupBox::TGroupBox(TComponent* owner) : TCustomControl(owner) {
    // csAcceptsControls lets the box hold child controls; the full set replaces any style set
    // before.
    controlStyle_ = csAcceptsControls | csCaptureMouse | csClickEvents | csSetCaption | csDoubleClicks |
                    csReplicatable | csOpaque;
    SetBounds(0, 0, 185, 105);
}

TRect TGroupBox::AdjustClientRect(TRect rect) const {
    // Children start below the caption: Font().Height() of -11 gives a top margin of 15, and any
    // height smaller than 8 pixels gives at least 12; 2 pixels on the other sides.
    const int h = std::max(-Font().Height(), 8) + 4;
    return Rect(rect.Left + 2, rect.Top + h, rect.Right - 2, rect.Bottom - 2);
}

void TGroupBox::Paint() {
    TCanvas& c = Canvas();
    c.Brush().SetColor(Color());
    c.Brush().SetStyle(bsSolid);
    // The whole box is filled first, as the box is opaque.
    c.FillRect(TRect{0, 0, Width(), Height()});
    c.Font().Assign(Font());
    const int h = c.TextHeight("0");
    // An etched frame below the middle of the caption.
    TRect frame{0, h / 2 - 1, Width(), Height()};
    c.Brush().SetColor(clBtnHighlight);
    // A highlight frame one pixel down and right, then a shadow frame one pixel smaller at the
    // first place, give the etched line.
    c.FrameRect(frame.Offset(1, 1));
    c.Brush().SetColor(clBtnShadow);
    c.FrameRect(TRect{frame.Left, frame.Top, frame.Right - 1, frame.Bottom - 1});
    if (!Caption().empty()) {
        std::string text = Caption();
        // Width 0 at x 8; DT_CALCRECT widens it to the caption's width.
        TRect r{8, 0, 8, h};
        c.DrawText(text, r, DT_LEFT | DT_SINGLELINE | DT_CALCRECT);
        c.Brush().SetColor(Color());
        // Unlike the label, the caption is drawn with a solid brush in the box's colour.
        c.Brush().SetStyle(bsSolid);
        if (!Enabled())
            c.Font().SetColor(clGrayText);
        c.DrawText(text, r, DT_LEFT | DT_SINGLELINE);
    }
}
