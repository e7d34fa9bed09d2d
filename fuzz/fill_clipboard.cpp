// A fill pasted from the clipboard: the input as the data of the private
// "GDI+ Fill" format, read into a fill. A paste that fails raises only the
// framework's exception; a fill that pasted copies and pastes back equal.

#include "controls/gdip/GDIPFill.h"
#include "controls/gdip/GdipClasses.h"
#include "fuzz/FuzzTarget.h"
#include "platform/text/Exception.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <cstdlib>
#include <memory>

namespace {

bool SameFill(const TGDIPFill& a, const TGDIPFill& b) {
    return a.Color() == b.Color() && a.ColorTo() == b.ColorTo() && a.ColorMirror() == b.ColorMirror() &&
           a.ColorMirrorTo() == b.ColorMirrorTo() && a.GradientType() == b.GradientType() &&
           a.GradientMirrorType() == b.GradientMirrorType() && a.HatchStyle() == b.HatchStyle() &&
           a.HatchStyleMirror() == b.HatchStyleMirror() && a.Opacity() == b.Opacity() &&
           a.BorderColor() == b.BorderColor() && a.Rounding() == b.Rounding() &&
           a.RoundingType() == b.RoundingType() && a.ShadowType() == b.ShadowType() &&
           a.Angle() == b.Angle() && a.Picture()->Bytes() == b.Picture()->Bytes() &&
           a.BackGroundPicture()->Bytes() == b.BackGroundPicture()->Bytes();
}

void Paste(const std::uint8_t* data, std::size_t size) {
    auto mime = std::make_unique<QMimeData>();
    mime->setData(QStringLiteral("GDI+ Fill"),
                  QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    QGuiApplication::clipboard()->setMimeData(mime.release()); // the clipboard owns it
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Lives for the whole program (reachable through qApp).
    new QApplication(*argc, *argv);
    korvan::gdip::RegisterGdipClasses();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Paste(data, size);
    TGDIPFill fill;
    try {
        fill.LoadFromClipBoard();
    } catch (const Exception&) {
        return 0;
    }
    fill.SaveToClipBoard();
    TGDIPFill again;
    again.LoadFromClipBoard();
    FuzzCheck(SameFill(fill, again));
    return 0;
}
