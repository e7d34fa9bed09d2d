/*
 * Implements a bitmap button whose face comes from one of several bitmaps chosen by its state: up,
 * hot, focused, pressed, held down or disabled, with a generated embossed image when no disabled
 * bitmap is set. state_ drives what Paint draws; dragging_ marks a press in progress from the
 * mouse or the Space key; down_ marks a button held down within a group. Buttons sharing a
 * GroupIndex coordinate through a message broadcast to the parent's controls, so a button going
 * down releases the other held one, and AllowAllUp is copied between members. All buttons share
 * one lazily built down-pattern bitmap, freed when the last button is destroyed.
 */
#include "controls/panels/BmpButton.h"

#include "controls/panels/Accelerator.h"
#include "controls/panels/FrameDrawing.h"
#include "controls/panels/GradientPainting.h"
#include "controls/panels/PackText.h"
#include "controls/panels/ParentImage.h"
#include "platform/forms/Form.h"
#include "platform/forms/GraphicsProperties.h"
#include "platform/forms/Messages.h"
#include "platform/forms/VirtualKeys.h"

namespace {

using korvan::forms::ClassBuilder;

// Shared by every button: the held-down pattern, freed with the last button.
std::unique_ptr<TBitmap> gDownPattern;
// The constructor increments this count and the destructor decrements it, freeing the pattern at
// zero.
int gButtonCount = 0;

// An 8 by 8 checkerboard, white where x and y have the same parity and button face elsewhere. It
// serves as the brush for held-down buttons.
TBitmap& DownPattern() {
    if (!gDownPattern) {
        gDownPattern = std::make_unique<TBitmap>(8, 8);
        TCanvas& c = gDownPattern->Canvas();
        c.Brush().SetColor(clBtnFace);
        c.FillRect(Rect(0, 0, 8, 8));
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                if ((x % 2) == (y % 2))
                    c.SetPixel(x, y, clWhite);
    }
    return *gDownPattern;
}

} // namespace

const TClassInfo& TRzBmpButton::StaticClassInfo() {
    static const TClassInfo info =
        ClassBuilder<TRzBmpButton>("TRzBmpButton", &TCustomControl::StaticClassInfo())
            .Creator()
            .Property("AllowAllUp", &TRzBmpButton::AllowAllUp, &TRzBmpButton::SetAllowAllUp)
            .Default(false)
            .Enum("ButtonBorder", &TRzBmpButton::ButtonBorder, &TRzBmpButton::SetButtonBorder,
                  {"bbNone", "bbSingle", "bbButton"}, "TButtonBorder")
            .Default(bbNone)
            .Enum("ButtonSize", &TRzBmpButton::ButtonSize, &TRzBmpButton::SetButtonSize,
                  {"bszNeither", "bszButtonToBitmap", "bszStretchToButton", "bszTileToButton"}, "TBtnSize")
            .Default(bszButtonToBitmap)
            .Enum("ButtonStyle", &TRzBmpButton::ButtonStyle, &TRzBmpButton::SetButtonStyle,
                  {"bsAutoDetect", "bsWin31", "bsNew"}, "TButtonStyle")
            .Default(bsAutoDetect)
            // The group comes before Down so that a stored Down survives.
            .Property("GroupIndex", &TRzBmpButton::GroupIndex, &TRzBmpButton::SetGroupIndex)
            .Default(0)
            .Property("Down", &TRzBmpButton::Down, &TRzBmpButton::SetDown)
            .Default(false)
            .Property("CaptionDownOffset", &TRzBmpButton::CaptionDownOffset,
                      &TRzBmpButton::SetCaptionDownOffset)
            .Default(1)
            .Enum("Layout", &TRzBmpButton::Layout, &TRzBmpButton::SetLayout,
                  {"blGlyphLeft", "blGlyphRight", "blGlyphTop", "blGlyphBottom"}, "TButtonLayout")
            .Default(blGlyphLeft)
            .Property("Margin", &TRzBmpButton::Margin, &TRzBmpButton::SetMargin)
            .Default(-1)
            .Property("ShowDownPattern", &TRzBmpButton::ShowDownPattern, &TRzBmpButton::SetShowDownPattern)
            .Default(true)
            .Property("ShowFocus", &TRzBmpButton::ShowFocus, &TRzBmpButton::SetShowFocus)
            .Default(true)
            .Property("Spacing", &TRzBmpButton::Spacing, &TRzBmpButton::SetSpacing)
            .Default(4)
            .Property("ModalResult", &TRzBmpButton::ModalResult, &TRzBmpButton::SetModalResult)
            .Default(0)
            .Property("Bitmaps", &TRzBmpButton::Bitmaps, &TRzBmpButton::SetBitmaps)
            // The caption is stored with the button.
            .Property("Caption", &TRzBmpButton::Text, &TRzBmpButton::SetText)
            .Build();
    return info;
}

TRzBmpButton::TRzBmpButton(TComponent* owner)
    : TCustomControl(owner), bitmaps_(std::make_unique<TRzButtonBitmaps>()) {
    // The default size is 80 by 30. Hooking OnChange makes bitmap edits resize and repaint the
    // button.
    controlStyle_ = csCaptureMouse | csOpaque | csDoubleClicks;
    SetBounds(0, 0, 80, 30);
    SetTabStop(true);
    bitmaps_->OnChange = [this](TObject*) { BitmapsChanged(); };
    ++gButtonCount;
}

TRzBmpButton::~TRzBmpButton() {
    // The hook captures this, so it is cleared before bitmaps_ is destroyed with the button.
    bitmaps_->OnChange = nullptr;
    if (--gButtonCount == 0)
        gDownPattern.reset();
}

// Returns null until a held-down button has been painted, and again after the last button is gone.
const TBitmap* TRzBmpButton::DownPatternBitmap() {
    return gDownPattern.get();
}

int TRzBmpButton::BmpButtonCount() {
    return gButtonCount;
}

// ---------------------------------------------------------------- setters

void TRzBmpButton::SetAllowAllUp(bool value) {
    if (value == allowAllUp_)
        return;
    allowAllUp_ = value;
    // The broadcast makes the other members of the group copy the new AllowAllUp value.
    NotifyGroup();
}

void TRzBmpButton::SetButtonBorder(TButtonBorder value) {
    if (value == buttonBorder_)
        return;
    buttonBorder_ = value;
    // The border width feeds into the size UpdateSize computes in bszButtonToBitmap mode.
    UpdateSize();
    Invalidate();
}

void TRzBmpButton::SetButtonSize(TBtnSize value) {
    if (value == buttonSize_)
        return;
    buttonSize_ = value;
    UpdateSize();
    Invalidate();
}

void TRzBmpButton::SetButtonStyle(TButtonStyle value) {
    if (value == buttonStyle_)
        return;
    buttonStyle_ = value;
    UpdateSize();
    Invalidate();
}

void TRzBmpButton::SetCaptionDownOffset(int value) {
    if (value == captionDownOffset_)
        return;
    captionDownOffset_ = value;
    Invalidate();
}

void TRzBmpButton::SetGroupIndex(int value) {
    if (value == groupIndex_)
        return;
    groupIndex_ = value;
    // Joining a group broadcasts: a held member of the new group releases if this button is also
    // down, and the members take this button's AllowAllUp.
    NotifyGroup();
}

void TRzBmpButton::SetLayout(TButtonLayout value) {
    if (value == layout_)
        return;
    layout_ = value;
    Invalidate();
}

void TRzBmpButton::SetMargin(int value) {
    // Values below -1 are ignored; -1 is the default.
    if (value == margin_ || value < -1)
        return;
    margin_ = value;
    Invalidate();
}

void TRzBmpButton::SetShowDownPattern(bool value) {
    if (value == showDownPattern_)
        return;
    showDownPattern_ = value;
    Invalidate();
}

void TRzBmpButton::SetShowFocus(bool value) {
    if (value == showFocus_)
        return;
    showFocus_ = value;
    Invalidate();
}

void TRzBmpButton::SetSpacing(int value) {
    if (value == spacing_)
        return;
    spacing_ = value;
    Invalidate();
}

// ---------------------------------------------------------------- size

bool TRzBmpButton::NewStyle() const {
    // The framework's new-style flag is set on every supported system.
    return buttonStyle_ == bsAutoDetect || buttonStyle_ == bsNew;
}

void TRzBmpButton::UpdateSize() {
    const TBitmap* up = bitmaps_->Up();
    // Nothing happens while loading, because Loaded calls this again later. bszNeither and an
    // empty Up bitmap also leave the size alone.
    if (HasState(csLoading) || buttonSize_ == bszNeither || up->Empty())
        return;
    if (buttonSize_ == bszButtonToBitmap) {
        // The border is 0 for none, 1 for single, and 2 or 3 for a button face depending on
        // NewStyle. Example: a 32 by 24 Up bitmap with bbButton in the new style gives a 36 by 28
        // button.
        const int b = buttonBorder_ == bbNone ? 0 : buttonBorder_ == bbSingle ? 1 : NewStyle() ? 2 : 3;
        SetBounds(Left(), Top(), up->Width() + 2 * b, up->Height() + 2 * b);
    }
    // Other size modes keep their bounds but still repaint.
    Invalidate();
}

void TRzBmpButton::BitmapsChanged() {
    if (buttonSize_ == bszButtonToBitmap)
        UpdateSize();
    Invalidate();
}

void TRzBmpButton::Resize() {
    // The size follows the bitmap; OnResize is not raised.
    UpdateSize();
}

void TRzBmpButton::Loaded() {
    TCustomControl::Loaded();
    UpdateSize();
}

// ---------------------------------------------------------------- groups

void TRzBmpButton::SetDown(bool value) {
    // Outside a group a button never stays down, so the value is forced to false.
    if (groupIndex_ == 0)
        value = false;
    // A held button in a group without AllowAllUp cannot be raised here. Example: group 1, down_
    // true, allowAllUp_ false, SetDown(false) is ignored.
    if (value == down_ || (down_ && !allowAllUp_))
        return;
    down_ = value;
    state_ = value ? bsExclusive : bsUp;
    Invalidate();
    // Only going down notifies the group, so the previously held member releases.
    if (value)
        NotifyGroup();
}

void TRzBmpButton::NotifyGroup() {
    // The message carries the group index and the sender. Outside a group, or with no parent, the
    // button is simply shown up again.
    if (groupIndex_ != 0 && Parent()) {
        TMessage m;
        m.Msg = BmpButtonGroupMessage;
        m.WParam = std::uintptr_t(groupIndex_);
        m.LParam = reinterpret_cast<std::intptr_t>(this);
        Parent()->Broadcast(m);
    } else {
        state_ = bsUp;
    }
}

void TRzBmpButton::GroupNotified(TMessage& message) {
    auto* sender = reinterpret_cast<TRzBmpButton*>(message.LParam);
    // Other groups, a missing sender and the button's own broadcast are ignored.
    if (int(message.WParam) != groupIndex_ || !sender || sender == this)
        return;
    // Only a held receiver is released, and only when the sender is held as well.
    if (sender->down_ && down_) {
        down_ = false;
        state_ = bsUp;
        Invalidate();
    }
    // Any notification from the same group copies AllowAllUp, so every member ends up with the
    // same setting.
    allowAllUp_ = sender->allowAllUp_;
}

// ---------------------------------------------------------------- input

void TRzBmpButton::Click() {
    // The parent form's ModalResult is set before OnClick runs.
    if (TCustomForm* form = GetParentForm())
        form->SetModalResult(modalResult_);
    TCustomControl::Click();
}

bool TRzBmpButton::Inside(int x, int y) const {
    // The row just below the control counts as inside; the column to its
    // right does not.
    return x >= 0 && x < ClientWidth() && y >= 0 && y <= ClientHeight();
}

void TRzBmpButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TCustomControl::MouseDown(button, shift, x, y);
    // The press begins only if the button has focus by then, which isFocused_ tracks from
    // CM_FOCUSCHANGED.
    if (Enabled() && !isFocused_ && WindowVisible() && CanFocus())
        SetFocus();
    if (button == mbLeft && Enabled() && isFocused_) {
        if (!down_) {
            // A held button keeps its held face while pressed.
            state_ = bsDown;
            Repaint();
        }
        dragging_ = true;
    }
    // A double click of the left button raises OnDblClick on a held button.
    if (button == mbLeft && (shift & ssDouble) && down_)
        DblClick();
}

void TRzBmpButton::MouseMove(TShiftState shift, int x, int y) {
    TCustomControl::MouseMove(shift, x, y);
    if (!dragging_)
        return;
    // During a press the face follows the pointer, pressed inside and up outside; a held button
    // shows the held face in both cases.
    TButtonState next = down_ ? bsExclusive : bsUp;
    if (Inside(x, y))
        next = down_ ? bsExclusive : bsDown;
    if (next != state_) {
        state_ = next;
        Repaint();
    }
}

void TRzBmpButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    TCustomControl::MouseUp(button, shift, x, y);
    if (!dragging_)
        return;
    dragging_ = false;
    const bool inside = Inside(x, y);
    // For a button outside a group, NotifyGroup resets state_ to bsUp before the repaint in
    // ButtonReleased.
    NotifyGroup();
    ButtonReleased(inside);
}

void TRzBmpButton::ButtonReleased(bool inside) {
    // Ungrouped buttons just repaint. A grouped release inside toggles through SetDown, which may
    // refuse; a release outside restores the held face. Example: an up group button released
    // inside goes down, releases the held member, then clicks. Only a release inside raises Click.
    if (groupIndex_ == 0) {
        Repaint();
    } else if (inside) {
        SetDown(!down_);
    } else {
        if (down_)
            state_ = bsExclusive;
        Repaint();
    }
    if (inside)
        Click();
}

void TRzBmpButton::KeyDown(std::uint16_t& key, TShiftState shift) {
    TCustomControl::KeyDown(key, shift);
    if (!Enabled())
        return;
    // Return completes a press at once, as Space pressed and released does:
    // a button of a group goes down (or up) before its click, so a handler
    // that reads the button's state sees what the user sees. A click alone
    // would act on a button left up, or on a toggle left as it was.
    if (key == VK_RETURN) {
        dragging_ = false;
        state_ = down_ ? bsExclusive : bsUp;
        ButtonReleased(true);
    }
    // Space starts a press as a mouse press does, with no hit test; KeyUp completes it as a
    // release inside.
    if (key == VK_SPACE) {
        if (!down_) {
            state_ = bsDown;
            Repaint();
        }
        dragging_ = true;
    }
}

void TRzBmpButton::KeyUp(std::uint16_t& key, TShiftState shift) {
    TCustomControl::KeyUp(key, shift);
    if (!dragging_)
        return;
    dragging_ = false;
    // A held button of a strict group stays held: it shows the held face.
    state_ = down_ ? bsExclusive : bsUp;
    ButtonReleased(true);
}

void TRzBmpButton::WndProc(TMessage& message) {
    switch (message.Msg) {
    case BmpButtonGroupMessage:
        GroupNotified(message);
        return;
    case CM_DIALOGCHAR:
        // When the accelerator matches, the button clicks and the message goes no further.
        if (korvan::panels::ClickOnAccelerator(message, Caption(), Enabled(), [this] { Click(); }))
            return;
        break;
    case CM_FOCUSCHANGED: {
        // LParam names the control gaining focus, so this button is focused only when that control
        // is itself.
        const bool focused = message.LParam == reinterpret_cast<std::intptr_t>(this);
        if (focused != isFocused_) {
            isFocused_ = focused;
            Invalidate();
        }
        break;
    }
    case CM_MOUSEENTER:
        // At design time the enter message is swallowed without reaching the base class.
        if (HasState(csDesigning))
            return;
        mouseOverButton_ = true;
        TCustomControl::WndProc(message);
        // Without a hot bitmap the face does not change on hover, so no repaint is needed.
        if (!bitmaps_->Hot()->Empty())
            Invalidate();
        return;
    case CM_MOUSELEAVE:
        mouseOverButton_ = false;
        TCustomControl::WndProc(message);
        if (!bitmaps_->Hot()->Empty())
            Invalidate();
        return;
    case CM_ENABLEDCHANGED:
    case CM_FONTCHANGED:
    case CM_TEXTCHANGED:
    case CM_SYSCOLORCHANGE:
        TCustomControl::WndProc(message);
        Invalidate();
        return;
    default:
        break;
    }
    TCustomControl::WndProc(message);
}

// ---------------------------------------------------------------- painting

namespace korvan::panels {

// Builds a greyed image from the up bitmap for disabled buttons that have no disabled bitmap. A
// one-bit mask is taken from a copy of it. The mask is then combined three times onto a
// button-face background with raster operations, the first offset by (1,1), using white and shadow
// colours.
TBitmap EmbossedImage(const TBitmap& up) {
    const int w = up.Width(), h = up.Height();
    // The mask: white where the bitmap has its background colour.
    TBitmap source(up);
    source.Canvas().Brush().SetColor(clBlack);
    if (source.Monochrome()) {
        source.Canvas().Font().SetColor(clWhite);
        source.SetMonochrome(false);
        source.Canvas().Brush().SetColor(clWhite);
    }
    TBitmap mask(w, h);
    mask.SetMonochrome(true);
    mask.Canvas().BitBlt(0, 0, w, h, &source.Canvas(), 0, 0, SRCCOPY);

    TBitmap e(w, h);
    TCanvas& c = e.Canvas();
    c.Brush().SetColor(clBtnFace);
    c.FillRect(Rect(0, 0, w, h));
    c.Brush().SetColor(clBlack);
    c.Font().SetColor(clWhite);
    c.BitBlt(1, 1, w, h, &mask.Canvas(), 0, 0, MERGEPAINT);
    c.BitBlt(0, 0, w, h, &mask.Canvas(), 0, 0, SRCAND);
    c.Brush().SetColor(clBtnShadow);
    c.Font().SetColor(clBlack);
    c.BitBlt(0, 0, w, h, &mask.Canvas(), 0, 0, SRCPAINT);
    return e;
}

} // namespace korvan::panels

TBitmap* TRzBmpButton::ChooseBitmap(std::unique_ptr<TBitmap>& embossed) {
    TRzButtonBitmaps& b = *bitmaps_;
    // With an empty Up bitmap nothing is drawn, unless the button is disabled and has its own
    // disabled bitmap.
    if (b.Up()->Empty() && !(state_ == bsDisabled && !b.Disabled()->Empty()))
        return nullptr;
    // Each state falls back to Down and then to Up. Example: bsExclusive with empty StayDown and
    // Down bitmaps shows Up.
    switch (state_) {
    case bsUp:
        if (mouseOverButton_ && !b.Hot()->Empty())
            return b.Hot();
        if (isFocused_ && showFocus_ && !b.UpAndFocused()->Empty())
            return b.UpAndFocused();
        return b.Up();
    case bsDisabled:
        if (!b.Disabled()->Empty())
            return b.Disabled();
        // The caller's unique_ptr owns the embossed image, so the returned pointer stays valid
        // through Paint.
        embossed = std::make_unique<TBitmap>(korvan::panels::EmbossedImage(*b.Up()));
        return embossed.get();
    case bsDown:
        return !b.Down()->Empty() ? b.Down() : b.Up();
    case bsExclusive:
        if (!b.StayDown()->Empty())
            return b.StayDown();
        return !b.Down()->Empty() ? b.Down() : b.Up();
    }
    return b.Up();
}

korvan::panels::GlyphPlacement TRzBmpButton::CalcGlyphLayout(const TRect& face, const TBitmap* glyph) {
    TCanvas& c = Canvas();
    c.Font().Assign(Font());
    TSize glyphSize;
    // The glyph size counts only in bszNeither mode. Other modes draw the bitmap across the whole
    // face, so the text is placed as if there were no glyph.
    if (glyph && !glyph->Empty() && buttonSize_ == bszNeither)
        glyphSize = {glyph->Width(), glyph->Height()};
    TSize textSize;
    if (!Caption().empty()) {
        // The text is measured at the face's width; DT_CALCRECT fills in the height.
        TRect t = Rect(0, 0, face.Width(), 0);
        DrawCaptionText(c, Caption(), t, DT_CALCRECT);
        textSize = {t.Width(), t.Height()};
    }
    return korvan::panels::PlaceGlyph(face, glyphSize, textSize, layout_, margin_, spacing_);
}

TRect TRzBmpButton::DrawButtonFace(TCanvas& c) {
    // The framework's standard button face on the whole client area.
    TRect r = Rect(0, 0, ClientWidth(), ClientHeight());
    const bool pushed = state_ == bsDown || state_ == bsExclusive;
    c.Brush().SetColor(clBtnFace);
    c.Brush().SetStyle(bsSolid);
    c.FillRect(r);
    if (NewStyle()) {
        DrawCtl3DFrame(c, r, pushed, sdAllSides);
    } else {
        TRect f = r;
        c.Brush().SetColor(clWindowFrame);
        c.FrameRect(f);
        // Rounded: the corners show the face.
        for (const TPoint p : {Point(f.Left, f.Top), Point(f.Right - 1, f.Top), Point(f.Left, f.Bottom - 1),
                               Point(f.Right - 1, f.Bottom - 1)})
            c.SetPixel(p.X, p.Y, clBtnFace);
        f = f.Inflate(-1, -1);
        // A focused old-style button gets a second frame, and the bevel moves one pixel further
        // in.
        if (isFocused_ && showFocus_) {
            c.FrameRect(f);
            f = f.Inflate(-1, -1);
        }
        if (pushed)
            DrawSidesLines(c, f, clBtnShadow, clNone, sdLeft | sdTop);
        else
            DrawSidesBevel(c, f, clBtnHighlight, clBtnShadow, BevelWidth(), sdAllSides);
        c.Brush().SetColor(clBtnFace);
    }
    // The result lies 1 pixel inside on the left and top and 2 pixels inside on the right and
    // bottom. Example: 80 by 30 gives (1,1,78,28), and (2,2,79,29) when pushed.
    TRect inner = Rect(r.Left + 1, r.Top + 1, r.Right - 2, r.Bottom - 2);
    if (pushed)
        inner = inner.Offset(1, 1);
    return inner;
}

void TRzBmpButton::Paint() {
    const bool designing = HasState(csDesigning);
    // A disabled button at run time shows bsDisabled and drops any press. When re-enabled it shows
    // bsDown if held and bsUp otherwise.
    if (!Enabled() && !designing) {
        state_ = bsDisabled;
        dragging_ = false;
    } else if (state_ == bsDisabled) {
        state_ = down_ ? bsDown : bsUp;
    }
    TCanvas& c = Canvas();
    // Clears any pattern brush left from an earlier paint.
    c.Brush().SetBitmap(QImage());
    c.Brush().SetStyle(bsSolid);
    c.Pen().SetStyle(psSolid);
    c.Pen().SetColor(clBlack);
    c.SetCopyMode(cmSrcCopy);
    TRect r = Rect(0, 0, ClientWidth(), ClientHeight());
    c.Brush().SetColor(Color());
    const int dx = BevelWidth();

    switch (buttonBorder_) {
    case bbNone:
        // No wait after the parent's image: with a couple of hundred
        // buttons a pause per paint would stall the window.
        DrawParentImage(this, c, false);
        if (designing) {
            c.Pen().SetStyle(psDot);
            c.Brush().SetStyle(bsClear);
            c.Rectangle(r);
            c.Pen().SetStyle(psSolid);
            c.Brush().SetStyle(bsSolid);
        }
        break;
    // A single border fills with Color(), frames in black and shrinks the area by one pixel; a
    // button border shrinks the face by one more pixel.
    case bbSingle:
        c.FillRect(r);
        c.Brush().SetColor(clBlack);
        c.FrameRect(r);
        r = r.Inflate(-1, -1);
        break;
    case bbButton:
        r = DrawButtonFace(c).Inflate(-1, -1);
        break;
    }

    // The pattern fills r trimmed at the right and bottom, then grown by the bevel width. Example:
    // r (2,2,76,26) in the new style with dx 1 fills (1,1,75,25). r is restored afterwards for the
    // glyph and text. With no border the fill is skipped, so the parent image stays.
    if (state_ == bsExclusive) {
        if (showDownPattern_)
            c.Brush().SetBitmap(DownPattern().Image());
        const int cut = NewStyle() ? 2 : 1;
        r.Right -= cut;
        r.Bottom -= cut;
        r = r.Inflate(dx, dx);
        if (buttonBorder_ != bbNone)
            c.FillRect(r);
        r = r.Inflate(-dx, -dx);
        r.Right += cut;
        r.Bottom += cut;
        c.Brush().SetBitmap(QImage());
    }

    std::unique_ptr<TBitmap> embossed;
    TBitmap* glyph = ChooseBitmap(embossed);
    const korvan::panels::GlyphPlacement place = CalcGlyphLayout(r, glyph);
    TRect t = place.Text;
    if (glyph) {
        const TColor key = bitmaps_->TransparentColor();
        const TRect whole = Rect(0, 0, glyph->Width(), glyph->Height());
        // bszNeither draws at the placed glyph position. bszButtonToBitmap stretches the whole
        // bitmap into r, bszStretchToButton draws it into r, and bszTileToButton repeats it. The
        // key colour is left transparent in every mode.
        switch (buttonSize_) {
        case bszNeither:
            DrawTransparentBitmapRect(c, *glyph, place.Glyph, key, whole);
            break;
        case bszButtonToBitmap:
            DrawTransparentBitmapStretched(c, *glyph, r, key, whole);
            break;
        case bszStretchToButton:
            DrawTransparentBitmap(c, *glyph, r, key);
            break;
        case bszTileToButton:
            TileTransparentBitmap(c, *glyph, r, key);
            break;
        }
    }

    if (Caption().empty())
        return;
    c.Font().Assign(Font());
    c.Brush().SetStyle(bsClear);
    // Disabled captions are drawn twice, white offset by (1,1) under gray, for an engraved look.
    // Down and held captions shift by CaptionDownOffset.
    switch (state_) {
    case bsDisabled:
        c.Font().SetColor(clWhite);
        DrawCenteredText(c, Caption(), t.Offset(1, 1));
        c.Font().SetColor(clGray);
        DrawCenteredText(c, Caption(), t);
        break;
    case bsDown:
    case bsExclusive:
        DrawCenteredText(c, Caption(), t.Offset(captionDownOffset_, captionDownOffset_));
        break;
    case bsUp:
        DrawCenteredText(c, Caption(), t);
        break;
    }
    // The focus rectangle surrounds the caption by 2 pixels, so a button without a caption shows
    // no focus rectangle.
    if (isFocused_ && showFocus_) {
        c.Brush().SetColor(clBtnFace);
        c.DrawFocusRect(t.Inflate(2, 2));
    }
}
