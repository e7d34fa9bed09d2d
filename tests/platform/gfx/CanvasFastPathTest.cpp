// The canvas's fast paths against its general pixel-by-pixel paths: on small
// random images both must leave exactly the same pixels.

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/CanvasImpl.h"
#include "tests/platform/gfx/PixelProbe.h"
#include "tests/support/gui/GuiApplicationEnvironment.h"

#include <QPainter>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <random>

namespace {

using korvan::test::FirstDifference;

using Impl = TCanvas::Impl;

// Fills every pixel from rng. An opaque image is RGB32 with the alpha byte forced to 0xFF.
// Otherwise it is ARGB32 with all 32 bits random, so any alpha from 0 to 255 can occur.
QImage RandomImage(int w, int h, std::mt19937& rng, bool opaque = true) {
    QImage img(w, h, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<std::uint32_t*>(img.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = opaque ? 0xFF000000u | (rng() & 0xFFFFFF) : static_cast<std::uint32_t>(rng());
    }
    return img;
}

// x, y, w, h is the destination rectangle and sx, sy the source's top-left, all in logical units.
// dstOrg and srcOrg are the viewport origins set on each canvas. The row tests pass w, h as the
// source size too, so the copy is unscaled. The scaled test keeps the places and swaps in its own
// sizes.
struct BlitCase {
    const char* name;
    int x, y, w, h, sx, sy;
    TPoint dstOrg, srcOrg;
    std::optional<TRect> clip; // logical, on the destination
};

// Inside, over every edge of the destination and the source, origins and a
// rectangular clip.
const BlitCase kBlits[] = {
    {"inside", 2, 1, 6, 4, 1, 2, {}, {}, {}},
    {"whole", 0, 0, 13, 9, 0, 0, {}, {}, {}},
    {"over the destination's edges", -3, -2, 20, 15, 0, 0, {}, {}, {}},
    {"over the source's edges", 1, 1, 12, 8, 4, 3, {}, {}, {}},
    {"source above and left", 4, 3, 8, 6, -2, -3, {}, {}, {}},
    {"origins", 1, 0, 7, 5, 2, 1, {2, 3}, {-1, 2}, {}},
    {"rectangular clip", 0, 0, 13, 9, 0, 0, {}, {}, TRect{3, 2, 9, 7}},
    {"clip and origin", -1, 1, 10, 6, 1, 0, {1, 1}, {}, TRect{0, 0, 5, 4}},
};

// Only bits 16 to 23 of each entry reach the fast and pixel paths, so the raw numbers at the end
// go through the same way as the named ones.
const std::uint32_t kRops[] = {SRCCOPY,    SRCPAINT,    SRCAND,     SRCINVERT,  SRCERASE,
                               NOTSRCCOPY, NOTSRCERASE, MERGECOPY,  MERGEPAINT, PATCOPY,
                               PATPAINT,   PATINVERT,   DSTINVERT,  BLACKNESS,  WHITENESS,
                               DSPDxax,    0x00B80000,  0x00E40000, 0x00AA0029};

// Both canvases of a comparison go through this with the same case, so they differ only in the
// path that draws. The solid brush gives the pattern-using operations the same pattern on each
// side.
void Prepare(TCanvas& c, const BlitCase& k) {
    c.SetViewportOrg(k.dstOrg.X, k.dstOrg.Y);
    if (k.clip)
        c.SetClipRect(*k.clip);
    c.Brush().SetColor(static_cast<TColor>(0x3C5A96));
}

} // namespace

// Each case, operation and source kind gets fresh random images. The source is 11×7 against a 13×9
// destination, so the edge cases run off the source as well as the destination.
TEST(CanvasFastPaths, RowBlitsMatchThePixelPathForEveryRasterOperation) {
    std::mt19937 rng(7);
    for (const BlitCase& k : kBlits) {
        for (std::uint32_t rop : kRops) {
            for (bool opaqueSource : {true, false}) {
                // Takes the operation's code byte, e.g. SRCCOPY 0x00CC0020 >> 16 gives 0xCC.
                const std::uint8_t code = static_cast<std::uint8_t>(rop >> 16);
                QImage srcImage = RandomImage(11, 7, rng, opaqueSource);
                const QImage start = RandomImage(13, 9, rng);
                // Both copies start with the same pixels, so any difference afterwards comes only
                // from the two paths.
                QImage rows = start, pixels = start;
                TCanvas src(&srcImage), byRows(&rows), byPixels(&pixels);
                src.SetViewportOrg(k.srcOrg.X, k.srcOrg.Y);
                Prepare(byRows, k);
                Prepare(byPixels, k);
                // ASSERT stops here when the row path refuses an unscaled case, since comparing
                // against an untouched image would then prove nothing.
                ASSERT_TRUE(Impl::BltRows(byRows, k.x, k.y, k.w, k.h, &src, k.sx, k.sy, k.w, k.h, code))
                    << k.name;
                Impl::BltPixels(byPixels, k.x, k.y, k.w, k.h, &src, k.sx, k.sy, k.w, k.h, code);
                // FirstDifference is used only to build the failure message.
                EXPECT_EQ(rows, pixels) << k.name << ", rop " << std::hex << rop << ", first difference "
                                        << FirstDifference(rows, pixels);
            }
        }
    }
}

// The source is the destination itself. A 6×5 block at (3,3) in a 12×10 image is read from a place
// shifted up to 3 columns and 2 rows, still inside the image (3 + 3 + 6 = 12). The row path must
// read each pixel as it was before its own writes, just as the pixel path does.
TEST(CanvasFastPaths, RowBlitsWithinOneImageCopyWhatWasThereBefore) {
    std::mt19937 rng(11);
    const QPoint shifts[] = {{2, 1}, {-2, -1}, {3, 0}, {-3, 0}, {0, 2}, {0, -2}, {1, -2}, {-1, 2}, {0, 0}};
    for (const QPoint shift : shifts) {
        for (std::uint32_t rop : {SRCCOPY, SRCINVERT, MERGEPAINT}) {
            const std::uint8_t code = static_cast<std::uint8_t>(rop >> 16);
            const QImage start = RandomImage(12, 10, rng);
            QImage rows = start, pixels = start;
            TCanvas byRows(&rows), byPixels(&pixels);
            // The same canvas appears as both destination and source.
            ASSERT_TRUE(Impl::BltRows(byRows, 3, 3, 6, 5, &byRows, 3 + shift.x(), 3 + shift.y(), 6, 5, code));
            Impl::BltPixels(byPixels, 3, 3, 6, 5, &byPixels, 3 + shift.x(), 3 + shift.y(), 6, 5, code);
            EXPECT_EQ(rows, pixels) << shift.x() << "," << shift.y() << " rop " << std::hex << rop
                                    << ", first difference " << FirstDifference(rows, pixels);
        }
    }
}

// Each refusal changes one setting and resets it before the next case, so every EXPECT_FALSE has a
// single cause.
TEST(CanvasFastPaths, RowBlitsLeaveTheOtherCasesToThePixelPath) {
    std::mt19937 rng(3);
    QImage srcImage = RandomImage(6, 6, rng), dstImage = RandomImage(6, 6, rng);
    TCanvas src(&srcImage), dst(&dstImage);
    const std::uint8_t copy = SRCCOPY >> 16;
    // A 2×2 source stretched onto 4×4.
    EXPECT_FALSE(Impl::BltRows(dst, 0, 0, 4, 4, &src, 0, 0, 2, 2, copy)) << "scaled";
    // Negative widths on both sides.
    EXPECT_FALSE(Impl::BltRows(dst, 3, 0, -4, 4, &src, 0, 0, -4, 4, copy)) << "mirrored";
    dst.Brush().SetStyle(bsCross);
    EXPECT_FALSE(Impl::BltRows(dst, 0, 0, 4, 4, &src, 0, 0, 4, 4, PATCOPY >> 16)) << "hatched pattern";
    // The hatched brush is still set, but SRCCOPY never reads the pattern, so the row path takes
    // the case.
    EXPECT_TRUE(Impl::BltRows(dst, 0, 0, 4, 4, &src, 0, 0, 4, 4, copy)) << "the pattern is not used";
    dst.Brush().SetStyle(bsSolid);
    dst.ExcludeClipRect(TRect{1, 1, 2, 2});
    EXPECT_FALSE(Impl::BltRows(dst, 0, 0, 4, 4, &src, 0, 0, 4, 4, copy)) << "clip with a hole";
    dst.SelectClipRegion(std::nullopt);
    src.SetMonochrome(true);
    EXPECT_FALSE(Impl::BltRows(dst, 0, 0, 4, 4, &src, 0, 0, 4, 4, copy)) << "monochrome source";
    src.SetMonochrome(false);
    dst.SetMonochrome(true);
    EXPECT_FALSE(Impl::BltRows(dst, 0, 0, 4, 4, &src, 0, 0, 4, 4, copy)) << "monochrome destination";
}

// w, h is the destination size and sw, sh the source size; a negative value on either side is
// included. The "unscaled" entry checks that StretchCopy also handles equal sizes. The "far
// stretched" entry blows 2×2 up to 40×30, past the 13×9 destination.
TEST(CanvasFastPaths, ScaledCopiesMatchThePixelPath) {
    struct Scale {
        const char* name;
        int w, h, sw, sh;
    };
    const Scale scales[] = {
        {"stretched", 13, 9, 3, 2}, {"shrunk", 4, 3, 11, 7},           {"one column wide", 12, 8, 1, 7},
        {"mirrored", -9, 6, 5, 4},  {"source mirrored", 8, -5, -6, 3}, {"both mirrored", -7, -6, -4, -5},
        {"unscaled", 6, 4, 6, 4},   {"far stretched", 40, 30, 2, 2},
    };
    std::mt19937 rng(19);
    for (const BlitCase& k : kBlits) {
        for (const Scale& scale : scales) {
            for (bool opaqueSource : {true, false}) {
                QImage srcImage = RandomImage(11, 7, rng, opaqueSource);
                const QImage start = RandomImage(13, 9, rng);
                QImage fast = start, pixels = start;
                TCanvas src(&srcImage), byFast(&fast), byPixels(&pixels);
                src.SetViewportOrg(k.srcOrg.X, k.srcOrg.Y);
                Prepare(byFast, k);
                Prepare(byPixels, k);
                const std::uint8_t copy = SRCCOPY >> 16;
                // The places come from the blit case and the sizes from the scale.
                ASSERT_TRUE(Impl::StretchCopy(byFast, k.x, k.y, scale.w, scale.h, &src, k.sx, k.sy, scale.sw,
                                              scale.sh, copy))
                    << k.name << ", " << scale.name;
                Impl::BltPixels(byPixels, k.x, k.y, scale.w, scale.h, &src, k.sx, k.sy, scale.sw, scale.sh,
                                copy);
                EXPECT_EQ(fast, pixels)
                    << k.name << ", " << scale.name << ", first difference " << FirstDifference(fast, pixels);
            }
        }
    }
    // Within one image: what was there before is copied.
    const QImage start = RandomImage(12, 10, rng);
    // The destination (1,1)–(10,8) overlaps the source (2,3)–(6,6). A copy that wrote before it
    // read would therefore pick up its own output.
    QImage fast = start, pixels = start;
    TCanvas byFast(&fast), byPixels(&pixels);
    ASSERT_TRUE(Impl::StretchCopy(byFast, 1, 1, 10, 8, &byFast, 2, 3, 5, 4, SRCCOPY >> 16));
    Impl::BltPixels(byPixels, 1, 1, 10, 8, &byPixels, 2, 3, 5, 4, SRCCOPY >> 16);
    EXPECT_EQ(fast, pixels) << "first difference " << FirstDifference(fast, pixels);
}

// StretchCopy takes only SRCCOPY between colour canvases with a clip that has no hole; every other
// case must return false.
TEST(CanvasFastPaths, ScaledCopiesLeaveTheOtherCasesToThePixelPath) {
    std::mt19937 rng(5);
    QImage srcImage = RandomImage(6, 6, rng), dstImage = RandomImage(6, 6, rng);
    TCanvas src(&srcImage), dst(&dstImage);
    const std::uint8_t copy = SRCCOPY >> 16;
    EXPECT_FALSE(Impl::StretchCopy(dst, 0, 0, 4, 4, &src, 0, 0, 2, 2, SRCINVERT >> 16))
        << "another operation";
    dst.ExcludeClipRect(TRect{1, 1, 2, 2});
    EXPECT_FALSE(Impl::StretchCopy(dst, 0, 0, 4, 4, &src, 0, 0, 2, 2, copy)) << "clip with a hole";
    dst.SelectClipRegion(std::nullopt);
    src.SetMonochrome(true);
    EXPECT_FALSE(Impl::StretchCopy(dst, 0, 0, 4, 4, &src, 0, 0, 2, 2, copy)) << "monochrome source";
    src.SetMonochrome(false);
    dst.SetMonochrome(true);
    EXPECT_FALSE(Impl::StretchCopy(dst, 0, 0, 4, 4, &src, 0, 0, 2, 2, copy)) << "monochrome destination";
    dst.SetMonochrome(false);
    // The monochrome destination is reset first, so this case shows the refusals came from the
    // settings that were undone.
    EXPECT_TRUE(Impl::StretchCopy(dst, 0, 0, 4, 4, &src, 0, 0, 2, 2, copy)) << "colour to colour";
}

namespace {

// The ends are inclusive, since QRect::right() and bottom() are left + width − 1 and top + height
// − 1. The test's QRect(-6, -6, 36, 28) gives x in −6..29 and y in −6..21, around a 24×16 image,
// so many strokes cross its edges.
std::vector<QPoint> RandomPolyline(std::mt19937& rng, int count, QRect area) {
    std::uniform_int_distribution<int> x(area.left(), area.right()), y(area.top(), area.bottom());
    std::vector<QPoint> pts;
    for (int i = 0; i < count; ++i)
        pts.emplace_back(x(rng), y(rng));
    return pts;
}

} // namespace

TEST(CanvasFastPaths, SolidPensWrittenDirectlyGiveThePixelsOfTheRasterOperationPath) {
    // Copying pens write their pixels (one-pixel steps, wide runs)
    // directly; the same stroke through pmMerge onto black goes pixel by
    // pixel through the raster operation and must end with the same pixels
    // (merging the pen into black gives the pen). Widths 0 to 5, origins
    // and rectangular clips.
    std::mt19937 rng(13);
    // The round picks every setting: width round % 6, 2 to 8 points, origin (round % 3, −(round %
    // 2)), and a clip on rounds where round % 4 is 2 or 3. The colour also changes each round.
    for (int round = 0; round < 96; ++round) {
        const int width = round % 6;
        std::vector<TPoint> pts;
        for (const QPoint& p : RandomPolyline(rng, 2 + round % 7, QRect(-6, -6, 36, 28)))
            pts.push_back({p.x(), p.y()});
        QImage direct(24, 16, QImage::Format_RGB32), merged(24, 16, QImage::Format_RGB32);
        direct.fill(0xFF000000u);
        merged.fill(0xFF000000u);
        TCanvas byCopy(&direct), byMerge(&merged);
        byMerge.Pen().SetMode(pmMerge);
        // Both canvases get identical pens, origins and clips. byCopy keeps its default pen mode,
        // and byMerge differs only by pmMerge.
        for (TCanvas* c : {&byCopy, &byMerge}) {
            c->Pen().SetWidth(width);
            c->Pen().SetColor(static_cast<TColor>(0x2050A0 + round));
            c->SetViewportOrg(round % 3, -(round % 2));
            if (round % 4 >= 2)
                c->IntersectClipRect(TRect{3, 2, 19, 13});
            c->Polyline(pts);
        }
        EXPECT_EQ(direct, merged) << "round " << round << ", width " << width << ", first difference "
                                  << FirstDifference(direct, merged);
    }
}

// A plain copy of a whole picture onto one of its size and format shares the
// pixels: the same pixels as the general path, no second buffer, and a
// drawing on either side afterwards leaves the other as it was.
TEST(CanvasFastPaths, WholeCopiesShareThePixelsUntilEitherSideIsDrawnOn) {
    std::mt19937 rng(5);
    const QImage source = RandomImage(13, 9, rng);
    QImage srcImage = source, shared = RandomImage(13, 9, rng), pixels = shared;
    TCanvas src(&srcImage), dst(&shared), byPixels(&pixels);
    // A whole 13×9 SRCCOPY through the public call onto an image of the same size and format.
    // BltPixels below gives the reference pixels.
    dst.StretchBlt(0, 0, 13, 9, &src, 0, 0, 13, 9, SRCCOPY);
    Impl::BltPixels(byPixels, 0, 0, 13, 9, &src, 0, 0, 13, 9, SRCCOPY >> 16);
    EXPECT_EQ(shared, pixels) << FirstDifference(shared, pixels);
    // The same buffer address shows the destination took the source's pixels instead of copying
    // them.
    EXPECT_EQ(shared.constBits(), srcImage.constBits());
    // A write on each side must first give that side its own buffer. The next two checks read the
    // pixel the other side wrote, which must still hold the original value.
    dst.SetPixel(4, 4, clRed);
    src.SetPixel(5, 5, clBlue);
    EXPECT_EQ(srcImage.pixel(4, 4), source.pixel(4, 4));
    EXPECT_EQ(shared.pixel(5, 5), source.pixel(5, 5));
    EXPECT_NE(shared.constBits(), srcImage.constBits());

    // Anything else copies: part of the picture, an offset, a clip, another
    // size or format, another raster operation, a monochrome side.
    struct Case {
        const char* name;
        std::function<void(TCanvas& dst, TCanvas& src, QImage& dstImage, QImage& srcImage)> blit;
    };
    // Each case changes one thing from the sharing call above; each then gets fresh images, so no
    // case inherits another's state.
    const Case cases[] = {
        {"part", [](TCanvas& d, TCanvas& s, QImage&,
                    QImage&) { d.StretchBlt(0, 0, 12, 9, &s, 0, 0, 12, 9, SRCCOPY); }},
        {"offset", [](TCanvas& d, TCanvas& s, QImage&,
                      QImage&) { d.StretchBlt(1, 0, 13, 9, &s, 0, 0, 13, 9, SRCCOPY); }},
        {"origin",
         [](TCanvas& d, TCanvas& s, QImage&, QImage&) {
             d.SetViewportOrg(1, 1);
             d.StretchBlt(0, 0, 13, 9, &s, 0, 0, 13, 9, SRCCOPY);
         }},
        {"clip",
         [](TCanvas& d, TCanvas& s, QImage&, QImage&) {
             d.SetClipRect(TRect{0, 0, 5, 5});
             d.StretchBlt(0, 0, 13, 9, &s, 0, 0, 13, 9, SRCCOPY);
         }},
        {"format",
         [](TCanvas& d, TCanvas& s, QImage&, QImage& si) {
             // convertToFormat returns a new ARGB32 image into si, and the canvas is pointed at si
             // again before the copy.
             si = si.convertToFormat(QImage::Format_ARGB32);
             s.SetImage(&si);
             d.StretchBlt(0, 0, 13, 9, &s, 0, 0, 13, 9, SRCCOPY);
         }},
        {"raster operation", [](TCanvas& d, TCanvas& s, QImage&,
                                QImage&) { d.StretchBlt(0, 0, 13, 9, &s, 0, 0, 13, 9, SRCINVERT); }},
        {"monochrome",
         [](TCanvas& d, TCanvas& s, QImage&, QImage&) {
             s.SetMonochrome(true);
             d.StretchBlt(0, 0, 13, 9, &s, 0, 0, 13, 9, SRCCOPY);
         }},
        {"painter open",
         [](TCanvas& d, TCanvas& s, QImage& di, QImage&) {
             // The painter stays active on the destination until the lambda returns, so it is open
             // during the copy.
             QPainter open(&di);
             d.StretchBlt(0, 0, 13, 9, &s, 0, 0, 13, 9, SRCCOPY);
         }},
    };
    for (const Case& c : cases) {
        QImage si = source, di = RandomImage(13, 9, rng);
        TCanvas s(&si), d(&di);
        c.blit(d, s, di, si);
        EXPECT_NE(di.constBits(), si.constBits()) << c.name;
    }
}

// A bitmap's copy holds the same pixels in the same buffer until one of the
// two is drawn on.
TEST(CanvasFastPaths, BitmapCopiesShareThePixelsUntilDrawnOn) {
    // The navy fill draws on face before it is copied, so both copies below start from a drawn
    // image, not a fresh one.
    TBitmap face(20, 10);
    face.Canvas().Brush().SetColor(clNavy);
    face.Canvas().FillRect(TRect{0, 0, 20, 10});
    TBitmap copy(face);
    TBitmap assigned;
    assigned.Assign(face);
    EXPECT_EQ(copy.Image().constBits(), face.Image().constBits());
    EXPECT_EQ(assigned.Image().constBits(), face.Image().constBits());
    // Each copy is drawn on differently. face must stay navy, and copy must keep navy away from
    // its own pixel at (3,3).
    copy.Canvas().SetPixel(3, 3, clRed);
    assigned.Canvas().Brush().SetColor(clLime);
    assigned.Canvas().FillRect(TRect{0, 0, 5, 5});
    EXPECT_EQ(face.Canvas().Pixel(3, 3), clNavy);
    EXPECT_EQ(copy.Canvas().Pixel(3, 3), clRed);
    EXPECT_EQ(assigned.Canvas().Pixel(3, 3), clLime);
    EXPECT_EQ(copy.Canvas().Pixel(10, 5), clNavy);
}

// Fresh bitmaps hold no pixels of their own until drawn on: they read white
// from pixels they share, keep doing so when resized undrawn, and a drawing
// on one touches no other.
TEST(CanvasFastPaths, FreshBitmapsShareWhitePixelsUntilDrawnOn) {
    // Two fresh bitmaps of different sizes have the same buffer address, so the shared white
    // pixels do not depend on the size.
    TBitmap a(30, 20), b(20, 10);
    EXPECT_EQ(a.Image().constBits(), b.Image().constBits());
    EXPECT_EQ(a.Canvas().Pixel(29, 19), clWhite);
    EXPECT_EQ(b.Canvas().Pixel(19, 9), clWhite);
    b.SetSize(25, 12);
    EXPECT_EQ(b.Image().constBits(), a.Image().constBits());
    // The first drawing gives b a buffer of its own; a and the later fresh bitmap c still read
    // white.
    b.Canvas().SetPixel(2, 2, clRed);
    EXPECT_NE(b.Image().constBits(), a.Image().constBits());
    EXPECT_EQ(b.Canvas().Pixel(2, 2), clRed);
    EXPECT_EQ(a.Canvas().Pixel(2, 2), clWhite);
    TBitmap c(30, 20);
    EXPECT_EQ(c.Canvas().Pixel(2, 2), clWhite);
    // A drawn bitmap keeps what it has when it grows; the rest is white.
    b.SetSize(40, 30);
    EXPECT_EQ(b.Canvas().Pixel(2, 2), clRed);
    EXPECT_EQ(b.Canvas().Pixel(39, 29), clWhite);
    // Painted with a painter, too, a blank takes pixels of its own first.
    QPainter p(&c.Image());
    p.fillRect(0, 0, 5, 5, Qt::blue);
    // The painter is ended before the pixels are read.
    p.end();
    EXPECT_EQ(a.Canvas().Pixel(2, 2), clWhite);
    EXPECT_EQ(c.Canvas().Pixel(2, 2), clBlue);
}
