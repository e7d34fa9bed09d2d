// Playing a metafile onto a canvas: a recorded drawing played at its own
// size is its picture; played three times as large it is the same drawing
// made at that size (lines three pixels wide that step along their slope,
// shapes on the scaled pixel edges, text in a font three times as tall).
// Whatever the bytes, playing stays within the target and leaves the
// canvas as it was; the metafile picture draws by playing its records.

#include "controls/plot/core/MetaFilePlayer.h"
#include "controls/plot/core/MetaFile.h"
#include "controls/plot/core/MetaFileCanvas.h"
#include "controls/plot/core/MetaFileGraphic.h"
#include "controls/plot/core/PackDrawing.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Color.h"
#include "platform/gfx/Region.h"
#include "tests/controls/plot/MetaFileRecords.h"
#include "tests/controls/plot/ScaledPixels.h"
#include "tests/support/gui/GuiApplicationEnvironment.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using korvan::plot::PlayMetaFile;
using korvan::plot::RecordMetaFile;
using Bytes = std::vector<std::uint8_t>;

constexpr int kWidth = 160, kHeight = 100;

// Each kind of call the recorder writes, on a grey ground: lines of three
// slopes, dashed and dotted pens, a wide pen, filled and outlined shapes,
// a hatched brush, pixels, text three ways, a clip, and copied pixels (a
// gradient and a bevel).
void PaintSample(TCanvas& c) {
    c.Brush().SetColor(RGB(200, 200, 200));
    c.FillRect({0, 0, kWidth, kHeight});
    c.Pen().SetColor(clBlack);
    c.MoveTo(4, 90);
    c.LineTo(64, 54); // slope 0.6
    c.Polyline({{4, 40}, {24, 60}, {34, 90}});
    c.Pen().SetStyle(psDash);
    c.MoveTo(70, 4);
    c.LineTo(156, 4);
    c.Pen().SetStyle(psDot);
    c.Brush().SetStyle(bsClear);
    c.Rectangle(70, 8, 100, 20);
    c.Pen().SetStyle(psSolid);
    c.Pen().SetWidth(3);
    c.Pen().SetColor(clNavy);
    c.MoveTo(104, 10);
    c.LineTo(150, 22);
    c.Pen().SetWidth(1);
    c.Pen().SetColor(clBlack);
    c.Brush().SetColor(clRed);
    c.Rectangle(70, 26, 100, 46);
    c.Brush().SetColor(clLime);
    c.Ellipse(104, 26, 130, 46);
    c.Brush().SetColor(clYellow);
    c.RoundRect(132, 26, 156, 46, 8, 8);
    c.Pie(70, 50, 96, 76, 96, 63, 83, 50);
    c.Chord(100, 50, 126, 76, 100, 63, 126, 63);
    c.Arc(130, 50, 156, 76, 156, 63, 130, 63);
    c.Brush().SetColor(clBlue);
    c.Polygon({{40, 6}, {62, 6}, {50, 30}});
    c.PolyBezier({{4, 4}, {14, 30}, {24, -10}, {34, 20}});
    c.Brush().SetStyle(bsDiagCross);
    c.Brush().SetColor(clMaroon);
    c.Rectangle(4, 64, 30, 84);
    c.SetPixel(36, 70, clFuchsia);
    c.SetPixel(38, 70, clFuchsia);
    c.Brush().SetStyle(bsClear);
    c.Font().SetName("Arial");
    c.Font().SetHeight(-13);
    c.Font().SetColor(clBlack);
    c.TextOut(70, 80, "Plot 42");
    c.Brush().SetColor(clWhite);
    c.TextRect(TRect{120, 80, 140, 96}, 120, 80, "Clipped");
    c.Brush().SetStyle(bsClear);
    c.Font().SetHeight(-11);
    TRect box{130, 80, 158, 98};
    c.DrawText("A B", box, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
    c.SaveDC();
    c.IntersectClipRect({40, 34, 60, 50});
    c.Pen().SetColor(clGreen);
    c.MoveTo(36, 30);
    c.LineTo(66, 54);
    c.RestoreDC(-1);
    korvan::plot::GradientFill(c, {4, 94, 64, 99}, ifdLeftRight, RGB(0, 40, 200), RGB(250, 200, 20));
}

korvan::plot::TRecordedMetaFile RecordSample() {
    return RecordMetaFile(kWidth, kHeight, PaintSample, "Tester");
}

QImage Played(const Bytes& bytes, int width, int height, const TRect& target) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    TCanvas canvas(&image);
    EXPECT_TRUE(PlayMetaFile(bytes, canvas, target));
    return image;
}

int DifferingPixels(const QImage& a, const QImage& b) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF))
                ++differing;
    return differing;
}

// The rows (top and bottom, inclusive) where column x holds colour, within
// rows [from, to]; {-1, -1} when it holds none.
std::pair<int, int> RowsOf(const QImage& image, int x, int from, int to, QRgb colour) {
    std::pair<int, int> rows{-1, -1};
    for (int y = from; y <= to; ++y)
        if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) {
            if (rows.first < 0)
                rows.first = y;
            rows.second = y;
        }
    return rows;
}

// The height of the ink (pixels darker than mid grey) in an area.
int InkHeight(const QImage& image, const QRect& area) {
    int top = -1, bottom = -1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100) {
                if (top < 0)
                    top = y;
                bottom = y;
            }
    return top < 0 ? 0 : bottom - top + 1;
}

// A record of the given type holding the given 32-bit fields.
Bytes Record(std::uint32_t type, const std::vector<std::uint32_t>& fields) {
    Bytes out;
    const auto put = [&](std::uint32_t w) {
        for (int i = 0; i < 4; ++i)
            out.push_back(std::uint8_t(w >> (8 * i)));
    };
    put(type);
    put(std::uint32_t(8 + 4 * fields.size()));
    for (const std::uint32_t f : fields)
        put(f);
    return out;
}

// A 2 x 2 picture stretched to cx x cy, its source starting at (srcX, 0)
// and srcW wide.
Bytes StretchedBitmap(std::int32_t cx, std::int32_t cy, std::int32_t srcX, std::int32_t srcW) {
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    Bytes record = korvan::plot::StretchDIBitsRecord(picture, 0, 0);
    const auto put = [&](std::size_t at, std::int32_t v) { std::memcpy(record.data() + at, &v, 4); };
    put(72, cx);
    put(76, cy);
    put(32, srcX);
    if (srcW != 0)
        put(40, srcW);
    return record;
}

// A metafile of the sample's size holding these records and four handles.
Bytes Drawing(const std::vector<Bytes>& records) {
    return korvan::plot::EncodeMetaFileRecords(kWidth, kHeight, records, 4, "Tester");
}

// Played at its own size, the drawing is its picture pixel for pixel: the
// player makes the canvas calls the drawing made, with the same tools, at
// the same points, and nothing this drawing does is lost in its records.
// (A drawing whose clip has holes would differ there: a clip is recorded
// as its box.)
TEST(MetaFilePlayer, PlaysARecordedDrawingAtItsOwnSizeAsItsPicture) {
    const auto recorded = RecordSample();
    const QImage played = Played(recorded.Bytes, kWidth, kHeight, {0, 0, kWidth, kHeight});
    EXPECT_EQ(DifferingPixels(played, recorded.Picture), 0);

    // Offset in a larger canvas: the same, moved, and nothing outside. (By
    // whole hatch cells: a hatch lies on the device's pixels, as the
    // canvas draws it.)
    const QImage moved =
        Played(recorded.Bytes, kWidth + 40, kHeight + 40, {16, 24, 16 + kWidth, 24 + kHeight});
    EXPECT_EQ(DifferingPixels(moved.copy(16, 24, kWidth, kHeight), recorded.Picture), 0);
    for (const QPoint p : {QPoint(15, 23), QPoint(16 + kWidth, 60), QPoint(100, 24 + kHeight), QPoint(0, 0)})
        EXPECT_EQ(moved.pixel(p) & 0xFFFFFF, 0xFFFFFFu) << p.x() << "," << p.y();
}

// Three times as large: every pixel edge of the drawing lands on three
// times its place, lines are three pixels wide and step along their slope,
// and text is set in a font three times as tall.
TEST(MetaFilePlayer, PlaysARecordedDrawingThreeTimesAsLargeAsTheScaledDrawing) {
    const auto recorded = RecordSample();
    const QImage& small = recorded.Picture;
    const QImage large = Played(recorded.Bytes, 3 * kWidth, 3 * kHeight, {0, 0, 3 * kWidth, 3 * kHeight});

    // Filled areas: each pixel of the picture becomes a 3 x 3 block of its
    // colour (those inside the shapes, away from their outlines).
    struct Area {
        const char* what;
        QPoint at;
    };
    for (const Area& a :
         {Area{"ground", {2, 50}}, Area{"red box", {85, 36}}, Area{"green ellipse", {117, 36}},
          Area{"yellow round box", {144, 36}}, Area{"blue polygon", {50, 12}}, Area{"gradient", {30, 96}}})
        for (int dy = 0; dy < 3; ++dy)
            for (int dx = 0; dx < 3; ++dx)
                EXPECT_EQ(large.pixel(3 * a.at.x() + dx, 3 * a.at.y() + dy) & 0xFFFFFF,
                          small.pixel(a.at) & 0xFFFFFF)
                    << a.what;

    // The red box's edges: its outline (a one-pixel black pen) is the
    // outer three pixels, the red starts at the fourth.
    EXPECT_EQ(RowsOf(large, 3 * 85, 3 * 20, 3 * 50, 0x000000), std::make_pair(3 * 26, 3 * 46 - 1));
    EXPECT_EQ(large.pixel(3 * 85, 3 * 26 + 3) & 0xFFFFFF, 0xFF0000u);

    // The dashed line at y 4: three pixels thick, in dashes three times as
    // long as the one-pixel pen's.
    const auto dashRows = RowsOf(large, 3 * 72, 3 * 2, 3 * 6, 0x000000);
    EXPECT_EQ(dashRows.second - dashRows.first + 1, 3);
    int dashes = 0;
    for (int x = 3 * 70; x < 3 * 156; ++x)
        if ((large.pixel(x, 3 * 4 + 1) & 0xFFFFFF) == 0 && (large.pixel(x - 1, 3 * 4 + 1) & 0xFFFFFF) != 0)
            ++dashes;
    int smallDashes = 0;
    for (int x = 70; x < 156; ++x)
        if ((small.pixel(x, 4) & 0xFFFFFF) == 0 && (small.pixel(x - 1, 4) & 0xFFFFFF) != 0)
            ++smallDashes;
    EXPECT_EQ(dashes, smallDashes);

    // The line of slope 0.6 between X 40 and 60: its edge moves every
    // column or two, where a picture blown up would hold it for three.
    const QRect line(3 * 40, 3 * 52, 3 * 20, 3 * 20);
    EXPECT_LE(korvan::testing::LongestFlatEdge(large, line, korvan::testing::IsColour(0)), 2);
    EXPECT_GE(korvan::testing::LongestFlatEdge(small.scaled(3 * kWidth, 3 * kHeight), line,
                                               korvan::testing::IsColour(0)),
              3)
        << "the measure tells an enlarged picture";
    // Down a column it is three pixels across its slope (3.5 down).
    const auto across = RowsOf(large, 3 * 50, 3 * 52, 3 * 72, 0x000000);
    EXPECT_NEAR(across.second - across.first + 1, 3.5, 1);

    // The clipped green line stops at the clip's scaled edges.
    for (int x = 0; x < 3 * kWidth; ++x)
        for (int y = 0; y < 3 * kHeight; ++y)
            if ((large.pixel(x, y) & 0xFFFFFF) == 0x008000u) {
                EXPECT_GE(x, 3 * 40);
                EXPECT_LT(x, 3 * 60);
                EXPECT_GE(y, 3 * 34);
                EXPECT_LT(y, 3 * 50);
            }

    // The text: three times as tall, with smoothed edges of its own.
    const int smallInk = InkHeight(small, {70, 78, 48, 18});
    EXPECT_GT(smallInk, 6);
    EXPECT_NEAR(InkHeight(large, {3 * 70, 3 * 78, 3 * 48, 3 * 18}), 3 * smallInk, 3);
    EXPECT_GT(korvan::testing::LoneEdgeShare(large, {3 * 70, 3 * 78, 3 * 48, 3 * 18}, qRgb(200, 200, 200), 0),
              0.05);
}

// A clip lasts until the region selection with no region resets it; the
// metafiles this program wrote before carried that reset under the
// clip-path record's number, and play as they were drawn.
TEST(MetaFilePlayer, AClipLastsUntilItIsReset) {
    using namespace korvan::plot;
    struct Case {
        const char* what;
        std::vector<Bytes> reset;
        bool outsideDrawn;
    };
    for (const Case& c :
         {Case{"no reset", {}, false}, Case{"region selection", {Record(kEmrExtSelectClipRgn, {0, 5})}, true},
          Case{"as written before", {Record(67, {0, 5})}, true},
          Case{"a region selection that is no reset", {Record(kEmrExtSelectClipRgn, {0, 1})}, false}}) {
        SCOPED_TRACE(c.what);
        std::vector<Bytes> records{Record(kEmrIntersectClipRect, {0, 0, 10, 10})};
        records.insert(records.end(), c.reset.begin(), c.reset.end());
        records.push_back(Record(kEmrRectangle, {2, 2, 40, 40}));
        const QImage played = Played(Drawing(records), kWidth, kHeight, {0, 0, kWidth, kHeight});
        EXPECT_EQ(played.pixel(2, 5) & 0xFFFFFF, 0u) << "the outline inside the clip";
        EXPECT_EQ((played.pixel(39, 20) & 0xFFFFFF) == 0, c.outsideDrawn);
    }
}

// The recorder's records are those a reader of the format expects: the
// clip reset is the region selection with no region, and the background a
// dashed pen draws over is recorded with it.
TEST(MetaFilePlayer, RecordsTheClipResetAndTheBackgroundOfDashes) {
    const auto records = korvan::testing::ReadRecords(RecordSample().Bytes);
    EXPECT_GE(records.Count(korvan::plot::kEmrExtSelectClipRgn), 1);
    EXPECT_EQ(records.Count(67), 0) << "the clip-path selection";

    // A dashed line over black, on a canvas whose background is opaque
    // white: the gaps are white at any size.
    const auto dashed = RecordMetaFile(
        40, 10,
        [](TCanvas& c) {
            c.Brush().SetColor(clBlack);
            c.FillRect({0, 0, 40, 10});
            c.Brush().SetColor(clWhite);
            c.Pen().SetStyle(psDash);
            c.Pen().SetColor(clRed);
            c.MoveTo(0, 5);
            c.LineTo(40, 5);
        },
        "Tester");
    ASSERT_EQ(dashed.Picture.pixel(20, 5) & 0xFFFFFF, 0xFFFFFFu) << "a gap, in the background colour";
    const QImage large = Played(dashed.Bytes, 160, 40, {0, 0, 160, 40});
    EXPECT_EQ(large.pixel(4 * 20 + 1, 4 * 5 + 1) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(large.pixel(4 * 5, 4 * 5 + 1) & 0xFFFFFF, 0xFF0000u);
}

// Bytes from outside: cut short, lying counts and sizes, handles beyond
// the table, extreme coordinates and bounds. Playing never reads past the
// data, never draws outside the target and leaves the canvas's tools and
// clip as they were.
TEST(MetaFilePlayer, SurvivesAnyBytesWithinTheTarget) {
    const Bytes good = RecordSample().Bytes;
    const std::size_t firstRecord = korvan::plot::ReadMetaFile(good)->RecordList.front().Size;
    const auto patched = [&](std::size_t at, std::uint32_t value) {
        Bytes out = good;
        std::memcpy(out.data() + at, &value, 4);
        return out;
    };
    using namespace korvan::plot;
    struct Case {
        std::string what;
        Bytes bytes;
        bool metafile;
    };
    std::vector<Case> cases = {
        {"empty", {}, false},
        {"header cut", Bytes(good.begin(), good.begin() + 60), false},
        {"header size beyond", patched(4, 0x7FFFFFF0), false},
        {"bounds inverted", patched(8, 0x7FFFFFFF), true},
        {"bounds of the whole range", patched(16, 0x7FFFFFFF), true},
        {"bounds of one pixel", patched(20, 0), true},
        {"no handles", patched(56, 0), true},
        {"record size zero", patched(firstRecord + 4, 0), true},
        {"record size beyond", patched(firstRecord + 4, 0x7FFFFFF0), true},
        {"record size not in words", patched(firstRecord + 4, 10), true},
        {"polyline count beyond", Drawing({Record(kEmrPolyline, {0, 0, 9, 9, 0xFFFFFFFF, 1, 1})}), true},
        {"polyline far out",
         Drawing({Record(kEmrPolyline, {0, 0, 0, 0, 2, 0x80000000, 0x80000000, 0x7FFFFFFF, 0x7FFFFFFF})}),
         true},
        {"objects in handles beyond",
         Drawing({Record(kEmrCreatePen, {60000, 0, 5, 0, 0xFF}),
                  Record(kEmrCreateBrushIndirect, {4, 0, 0xFF, 0}), Record(kEmrSelectObject, {0x7FFFFFFF}),
                  Record(kEmrSelectObject, {60000}), Record(kEmrSelectObject, {0xFFFFFFFF}),
                  Record(kEmrDeleteObject, {0xFFFFFFFF}), Record(kEmrRectangle, {0, 0, 200, 200})}),
         true},
        {"the widest pen, dashed",
         Drawing({Record(kEmrCreatePen, {1, 1, 0x7FFFFFFF, 0, 0}), Record(kEmrSelectObject, {1}),
                  Record(kEmrMoveToEx, {0x80000000, 0x80000000}),
                  Record(kEmrLineTo, {0x7FFFFFFF, 0x7FFFFFFF})}),
         true},
        {"a deleted pen still selected",
         Drawing({Record(kEmrCreatePen, {1, 0, 1, 0, 0xFF}), Record(kEmrSelectObject, {1}),
                  Record(kEmrDeleteObject, {1}), Record(kEmrSelectObject, {1}), Record(kEmrLineTo, {9, 9})}),
         true},
        {"text count beyond",
         Drawing(
             {Record(kEmrExtTextOutW, {0, 0, 9, 9, 1, 0, 0, 5, 5, 0xFFFFFFFF, 76, 0, 0, 0, 9, 9, 76, 0x41})}),
         true},
        {"text offsets beyond",
         Drawing({Record(kEmrExtTextOutW, {0, 0, 9, 9, 1, 0, 0, 5, 5, 2, 0xFFFFFFF0, 6, 0x80000000,
                                           0x80000000, 0x7FFFFFFF, 0x7FFFFFFF, 0xFFFFFFF0, 0x410041})}),
         true},
        {"advances beyond",
         Drawing({Record(kEmrExtTextOutW, {0, 0, 9, 9, 1, 0, 0, 5, 5, 2, 76, 0, 0, 0, 9, 9, 80, 0x410041})}),
         true},
        {"the tallest font, turned",
         Drawing({Record(kEmrExtCreateFontIndirectW,
                         {3, 0x80000000, 0, 0x7FFFFFFF, 0, 700, 0x01010101, 0, 0, 0, 0, 0,
                          0, 0,          0, 0,          0, 0,   0,          0, 0, 0, 0, 0}),
                  Record(kEmrSelectObject, {3}),
                  Record(kEmrExtTextOutW, {0,  0, 9, 9, 1, 0, 0,  5,        5,          2,
                                           76, 0, 0, 0, 9, 9, 80, 0x410041, 0x7FFFFFFF, 0x80000000})}),
         true},
        {"bitmap sizes lying",
         Drawing({Record(kEmrStretchDIBits,
                         {0, 0, 9, 9, 0, 0, 0, 0, 4, 4, 80, 40, 120, 0xFFFFFF00, 0, 0x00CC0020, 4, 4})}),
         true},
        {"bitmap stretched far out", Drawing({StretchedBitmap(0x7FFFFFFF, 0x7FFFFFFF, 0, 0)}), true},
        {"bitmap mirrored", Drawing({StretchedBitmap(-0x7FFFFFFF, -3, 0, 0)}), true},
        {"bitmap source beyond", Drawing({StretchedBitmap(4, 4, 1, 0x7FFFFFFF)}), true},
        {"clip far out",
         Drawing({Record(kEmrIntersectClipRect, {0x80000000, 0x80000000, 0x7FFFFFFF, 0x7FFFFFFF}),
                  Record(kEmrRectangle, {0, 0, 200, 200})}),
         true},
        {"shapes far out",
         Drawing({Record(kEmrEllipse, {0x80000000, 0x80000000, 0x7FFFFFFF, 0x7FFFFFFF}),
                  Record(kEmrRoundRect, {0x80000000, 0, 0x7FFFFFFF, 9, 0x7FFFFFFF, 0x80000000}),
                  Record(kEmrPie, {0, 0, 0x7FFFFFFF, 0x7FFFFFFF, 0x80000000, 0, 0, 0x80000000}),
                  Record(kEmrSetPixelV, {0x7FFFFFFF, 0x80000000, 0xFF})}),
         true},
    };
    for (std::size_t cut = firstRecord; cut < good.size(); cut += 97)
        cases.push_back(
            {"cut at " + std::to_string(cut), Bytes(good.begin(), good.begin() + long(cut)), true});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QImage image(60, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        TCanvas canvas(&image);
        canvas.Pen().SetColor(clTeal);
        canvas.Pen().SetWidth(2);
        canvas.Brush().SetColor(clOlive);
        canvas.Font().SetHeight(-9);
        canvas.SetClipRect({0, 0, 50, 40});
        const TRect clipBefore = canvas.ClipRect();
        // Each input is a vector of exactly its length: a read past its end
        // is seen by the sanitizers.
        EXPECT_EQ(PlayMetaFile(c.bytes, canvas, {10, 10, 40, 30}), c.metafile);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 60; ++x) {
                if (x < 10 || x >= 40 || y < 10 || y >= 30) {
                    ASSERT_EQ(image.pixel(x, y) & 0xFFFFFF, 0xFFFFFFu) << x << "," << y;
                }
            }
        EXPECT_EQ(canvas.Pen().Color(), clTeal);
        EXPECT_EQ(canvas.Pen().Width(), 2);
        EXPECT_EQ(canvas.Brush().Color(), clOlive);
        EXPECT_EQ(canvas.Font().Height(), -9);
        EXPECT_EQ(canvas.ClipRect(), clipBefore);
    }
}

// The metafile picture: a loaded metafile of lines and text draws them at
// the size it is drawn at; a recorded one shows its picture at its own
// size and plays its records at any other.
TEST(MetaFilePlayer, TheMetaFilePictureDrawsItsRecords) {
    const auto recorded = RecordSample();
    TiMetaFileGraphic loaded;
    loaded.LoadFromBytes(recorded.Bytes);
    EXPECT_EQ(loaded.Width(), kWidth);
    EXPECT_EQ(loaded.Height(), kHeight);
    EXPECT_EQ(DifferingPixels(loaded.ToImage(), recorded.Picture), 0);

    const QImage played = Played(recorded.Bytes, 2 * kWidth, 2 * kHeight, {0, 0, 2 * kWidth, 2 * kHeight});
    const TiMetaFileGraphic made(recorded);
    for (const TiMetaFileGraphic* graphic : std::vector<const TiMetaFileGraphic*>{&loaded, &made}) {
        SCOPED_TRACE(graphic == &loaded ? "loaded" : "recorded");
        QImage large(2 * kWidth, 2 * kHeight, QImage::Format_RGB32);
        large.fill(Qt::white);
        TCanvas canvas(&large);
        canvas.StretchDraw({0, 0, 2 * kWidth, 2 * kHeight}, *graphic->Clone());
        EXPECT_EQ(DifferingPixels(large, played), 0);

        QImage own(kWidth, kHeight, QImage::Format_RGB32);
        own.fill(Qt::white);
        TCanvas ownCanvas(&own);
        ownCanvas.Draw(0, 0, *graphic->Clone());
        EXPECT_EQ(DifferingPixels(own, recorded.Picture), 0);
    }
    // A clone draws as its original.
    const std::unique_ptr<TGraphic> clone = loaded.Clone();
    EXPECT_EQ(clone->Width(), kWidth);
    EXPECT_EQ(DifferingPixels(clone->ToImage(), loaded.ToImage()), 0);
}

} // namespace
