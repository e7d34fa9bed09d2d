// A metafile's bytes: what reads gives a picture that encodes to a metafile
// reading back to the same picture; played onto a small canvas, whatever
// the bytes, the drawing stays within its target and leaves the canvas's
// tools and clip as they were.

#include "controls/plot/core/MetaFile.h"
#include "controls/plot/core/MetaFilePlayer.h"
#include "fuzz/FuzzTarget.h"
#include "platform/gfx/Canvas.h"

#include <QGuiApplication>
#include <QImage>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Lives for the whole program (reachable through qApp): text needs fonts.
    new QGuiApplication(*argc, *argv);
    return 0;
}

namespace {

void Play(std::span<const std::uint8_t> bytes) {
    constexpr int kWidth = 64, kHeight = 48;
    const TRect target{3, 5, 61, 45};
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    TCanvas canvas(&image);
    canvas.Pen().SetWidth(2);
    canvas.Brush().SetColor(clOlive);
    canvas.SetClipRect({1, 1, 62, 46});
    const TRect clip = canvas.ClipRect();
    korvan::plot::PlayMetaFile(bytes, canvas, target);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (x < target.Left || x >= target.Right || y < target.Top || y >= target.Bottom)
                FuzzCheck((image.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF);
    FuzzCheck(canvas.Pen().Width() == 2 && canvas.Brush().Color() == clOlive && canvas.ClipRect() == clip);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A copy of exactly the input's length, so a read past the end is seen.
    const auto copy = std::make_unique<std::uint8_t[]>(size);
    std::copy(data, data + size, copy.get());
    Play({copy.get(), size});
    const auto info = korvan::plot::ReadMetaFile({copy.get(), size});
    if (!info || info->Picture.isNull())
        return 0;
    FuzzCheck(info->Bytes <= size);
    const auto again = korvan::plot::ReadMetaFile(korvan::plot::EncodeMetaFile(info->Picture, "fuzz"));
    FuzzCheck(again && again->Picture == info->Picture);
    return 0;
}
