/*
 * Shows a drag value in a small borderless, stay-on-top window. ActivateHint stores the text,
 * measures it with CalcHintRect, which reads only the stored text, and pads the measured size by
 * 16 by 4 pixels. FitHintRect then shifts the rectangle back inside the monitor under its corner
 * before showing and repainting the window. Paint fills the window, draws a light top-left and
 * dark bottom-right edge, and centres the text on a single line.
 */
#include "controls/gdip/TrackHintWindow.h"

#include "controls/gdip/TrackBarDrawing.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace korvan::gdip {

// Only the right and bottom edges are checked. Example: monitor Right 1920 and rect Right 1950
// shift the rect by -32 to end at 1918. A rect wider than the monitor ends up partly left of it.
TRect FitHintRect(TRect rect, const TRect& monitor) {
    if (rect.Right > monitor.Right)
        rect = rect.Offset(monitor.Right - 2 - rect.Right, 0);
    if (rect.Bottom > monitor.Bottom)
        rect = rect.Offset(0, monitor.Bottom - 2 - rect.Bottom);
    return rect;
}

} // namespace korvan::gdip

namespace {

// The monitor nearest to `p`, in screen coordinates.
TRect MonitorRectAt(TPoint p) {
    // screenAt gives null for a point on no screen, so the primary screen is used instead. With no
    // screen at all, a very large rect makes FitHintRect leave the hint where it is.
    QScreen* screen = QGuiApplication::screenAt(QPoint(p.X, p.Y));
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return Rect(0, 0, 1 << 20, 1 << 20);
    const QRect g = screen->geometry();
    return Bounds(g.x(), g.y(), g.width(), g.height());
}

} // namespace

const TClassInfo& TTrackHintWindow::StaticClassInfo() {
    static const TClassInfo info =
        korvan::forms::ClassBuilder<TTrackHintWindow>("TTrackHintWindow", &TCustomForm::StaticClassInfo())
            .Build();
    return info;
}

// WA_ShowWithoutActivating lets the hint appear while the activation stays with the window that
// had it.
TTrackHintWindow::TTrackHintWindow(TComponent* owner) : TCustomForm(owner) {
    SetBorderStyle(bsNone);
    SetFormStyle(fsStayOnTop);
    SetColor(clInfoBk);
    Window()->setAttribute(Qt::WA_ShowWithoutActivating);
}

TRect TTrackHintWindow::CalcHintRect(int /*maxWidth*/, const std::string& /*hint*/) const {
    const TSize size = korvan::gdip::TextSize(Font(), text_);
    return Rect(0, 0, size.cx, size.cy);
}

void TTrackHintWindow::ActivateHint(const TRect& rect, const std::string& hint) {
    text_ = hint;
    // text_ must be set first, because CalcHintRect measures text_ and ignores its arguments.
    const TRect measured = CalcHintRect(0, text_);
    textWidth_ = measured.Width();
    textHeight_ = measured.Height();
    // Example: text measuring 50 by 14 gives a 66 by 18 window with its corner at rect's top-left.
    const TRect r = korvan::gdip::FitHintRect(Bounds(rect.Left, rect.Top, textWidth_ + 16, textHeight_ + 4),
                                              MonitorRectAt(Point(rect.Left, rect.Top)));
    SetBounds(r.Left, r.Top, r.Width(), r.Height());
    // An already visible hint is only resized and invalidated, so the new text is repainted.
    if (!Visible())
        Show();
    Invalidate();
}

void TTrackHintWindow::ReleaseHint() {
    Hide();
}

void TTrackHintWindow::Paint() {
    TCanvas& c = Canvas();
    const TRect r = ClientRect();
    c.Brush().SetColor(Color());
    c.Brush().SetStyle(bsSolid);
    c.FillRect(r);
    c.Pen().SetColor(cl3DLight);
    c.MoveTo(r.Left, r.Bottom - 2);
    c.LineTo(r.Left, r.Top);
    c.LineTo(r.Right - 1, r.Top);
    c.Pen().SetColor(cl3DDkShadow);
    c.MoveTo(r.Left, r.Bottom - 1);
    c.LineTo(r.Right - 1, r.Bottom - 1);
    c.LineTo(r.Right - 1, r.Top - 1);
    c.Font().Assign(Font());
    c.SetBkMode(TRANSPARENT);
    TRect text = r;
    std::string s = text_;
    c.TextRect(text, s, tfCenter | tfVerticalCenter | tfSingleLine);
}
