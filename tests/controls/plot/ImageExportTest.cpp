// Pictures of a control: BMP, JPEG (quality, progressive), PNG (deflate
// level) and metafile exports read back, the range checks, and the lock the
// byte exports paint under.

#include "controls/plot/core/ImageExport.h"
#include "controls/plot/core/MetaFile.h"
#include "controls/plot/core/PackDrawing.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Codecs.h"
#include "platform/gfx/Pictures.h"
#include "platform/text/Exception.h"
#include "tests/controls/plot/MetaFileRecords.h"
#include "tests/support/gui/GuiApplicationEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using namespace korvan::plot;
using Bytes = std::vector<std::uint8_t>;

// A small picture with areas of flat colour, a gradient and text.
class TestPicture : public IImageSource {
public:
    // The fixed 160 x 90 size is where the bitmap size, the metafile bounds (159, 89) and the
    // frame width checked below come from.
    int ImageWidth() const override { return 160; }
    int ImageHeight() const override { return 90; }
    // Each paint fills white, draws a left-to-right gradient band over the top 30 rows, adds red
    // and lime blocks, a bevel and the text "Plot", and counts itself. The count lets a test tell
    // whether an export drew anything at all.
    void PaintImageTo(TCanvas& canvas) override {
        ++paints;
        canvas.Brush().SetColor(clWhite);
        canvas.FillRect({0, 0, 160, 90});
        GradientFill(canvas, {0, 0, 160, 30}, ifdLeftRight, RGB(0, 40, 200), RGB(250, 200, 20));
        canvas.Brush().SetColor(clRed);
        canvas.FillRect({10, 40, 50, 80});
        canvas.Brush().SetColor(clLime);
        canvas.FillRect({60, 40, 100, 80});
        DrawBevel(canvas, {110, 40, 150, 80}, 1);
        canvas.Brush().SetStyle(bsClear);
        canvas.Font().SetColor(clBlack);
        canvas.TextOut(112, 52, "Plot");
    }
    // Locking and unlocking only count calls. CompressionRanges compares the two totals to show
    // that every lock taken was released.
    void LockImage() override { ++locks; }
    void UnlockImage() override { ++unlocks; }
    int paints = 0, locks = 0, unlocks = 0;
};

// Reads the whole file as raw bytes. A missing file gives an empty vector, which then fails the
// decode or compare that follows.
Bytes ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// The first quantisation table's first value and whether the frame is
// progressive, from the JPEG markers.
struct JpegMarkers {
    int firstQuant = -1;
    bool progressive = false;
    bool baseline = false;
};
// Walks the segments after the two-byte start marker. Each segment is FF, a marker byte, then a
// big-endian length that counts its own two bytes, so the next segment starts 2 + length further
// on: a length of 67 moves 69 bytes. DB is a quantisation table, C0 a baseline frame and C2 a
// progressive one. The walk stops at start of scan (DA) because entropy-coded data follows it, and
// it also stops at any byte that is not FF.
JpegMarkers ReadMarkers(const Bytes& b) {
    JpegMarkers m;
    std::size_t at = 2;
    while (at + 4 <= b.size() && b[at] == 0xFF) {
        const int marker = b[at + 1];
        const std::size_t length = std::size_t(b[at + 2] << 8 | b[at + 3]);
        // Only the first DB segment is read. at + 4 is the precision/table byte, so the table's
        // first value sits at at + 5, and that index must lie inside the buffer.
        if (marker == 0xDB && m.firstQuant < 0 && at + 5 < b.size())
            m.firstQuant = b[at + 5]; // after the length and the precision/table byte
        if (marker == 0xC2)
            m.progressive = true;
        if (marker == 0xC0)
            m.baseline = true;
        if (marker == 0xDA)
            break;
        at += 2 + length;
    }
    return m;
}

// The second byte of the zlib stream in the first IDAT chunk: its level
// field tells the deflate level class.
int ZlibLevelByte(const Bytes& png) {
    // Skips the 8-byte PNG signature. Each chunk is a 4-byte big-endian length, a 4-byte type, the
    // data and a 4-byte CRC, hence the step of 12 + length. Returns -1 when no IDAT chunk comes
    // before the bytes run out.
    std::size_t at = 8;
    while (at + 12 <= png.size()) {
        const std::size_t length = std::size_t(png[at]) << 24 | std::size_t(png[at + 1]) << 16 |
                                   std::size_t(png[at + 2]) << 8 | png[at + 3];
        // The chunk data starts at at + 8 with zlib's CMF byte, so at + 9 is FLG, whose top two
        // bits hold the level class.
        if (std::string(png.begin() + long(at) + 4, png.begin() + long(at) + 8) == "IDAT")
            return png[at + 9];
        at += 12 + length;
    }
    return -1;
}

// The first pixel where two pictures differ, or "same".
std::string FirstDifference(const QImage& a, const QImage& b) {
    // Compares row by row and reports the first mismatch as "x,y: a vs b" with the raw pixel
    // values. A failing EXPECT_EQ against "same" then shows where the pictures part.
    if (a.size() != b.size())
        return "sizes differ";
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return std::to_string(x) + "," + std::to_string(y) + ": " + std::to_string(a.pixel(x, y)) +
                       " vs " + std::to_string(b.pixel(x, y));
    return "same";
}

class ImageExport : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::path(KORVAN_TEST_OUTPUT_DIR) / "plot-export";
        std::filesystem::create_directories(dir);
        // The reference is the level-0 PNG export decoded. That export locks and paints, so the
        // picture is then replaced, and each test starts with paints, locks and unlocks at zero.
        expected = korvan::gfx::DecodePng(GetBytesPNG(picture, 0));
        picture = TestPicture();
    }
    std::string Path(const std::string& name) const { return (dir / name).string(); }
    std::filesystem::path dir;
    TestPicture picture;
    QImage expected;
};

// Each case must either throw with the given message or, when the message is empty, succeed. Both
// files are removed and paints is zeroed before every case, so a refused call can be shown to have
// neither painted nor written a file.
TEST_F(ImageExport, CompressionRanges) {
    struct Case {
        const char* what;
        std::function<void()> save;
        const char* message; // empty: succeeds
    };
    const std::string jpg = Path("range.jpg"), png = Path("range.png");
    for (const Case& c :
         {Case{"jpeg 0", [&] { SaveImageToJPEG(picture, jpg, 0, false); },
               "Compression must be in the range of 1-100"},
          Case{"jpeg 101", [&] { SaveImageToJPEG(picture, jpg, 101, false); },
               "Compression must be in the range of 1-100"},
          Case{"jpeg bytes 0", [&] { GetBytesJPEG(picture, 0, true); },
               "Compression must be in the range of 1-100"},
          Case{"jpeg image 101", [&] { GetJPEGImage(picture, 101, true); },
               "Compression must be in the range of 1-100"},
          Case{"png 10", [&] { SaveImageToPNG(picture, png, 10); },
               "Compression must be in the range of 0-9"},
          Case{"png -1", [&] { SaveImageToPNG(picture, png, -1); },
               "Compression must be in the range of 0-9"},
          Case{"png bytes 10", [&] { GetBytesPNG(picture, 10); }, "Compression must be in the range of 0-9"},
          Case{"jpeg 1", [&] { SaveImageToJPEG(picture, jpg, 1, false); }, ""},
          Case{"jpeg 100", [&] { SaveImageToJPEG(picture, jpg, 100, false); }, ""},
          Case{"png 0", [&] { SaveImageToPNG(picture, png, 0); }, ""},
          Case{"png 9", [&] { SaveImageToPNG(picture, png, 9); }, ""}}) {
        std::filesystem::remove(jpg);
        std::filesystem::remove(png);
        picture.paints = 0;
        std::string message;
        try {
            c.save();
        } catch (const Exception& e) {
            message = e.Message();
        }
        EXPECT_EQ(message, c.message) << c.what;
        // *c.message is non-zero only for a refusing case. Such a case must reject the value
        // before painting or creating the file.
        if (*c.message) {
            EXPECT_EQ(picture.paints, 0) << c.what;
            EXPECT_FALSE(std::filesystem::exists(jpg) || std::filesystem::exists(png)) << c.what;
        }
    }
    // The byte exports release their lock on failure too.
    EXPECT_EQ(picture.locks, picture.unlocks);
    // Only the byte exports lock (file exports do not, as the bitmap test checks), and all three
    // byte-export cases are refusals. A positive count therefore shows they took the lock before
    // throwing.
    EXPECT_GT(picture.locks, 0);
}

TEST_F(ImageExport, BitmapReadsBackPixelForPixel) {
    SaveImageToBitmap(picture, Path("picture.bmp"));
    int bits = 0;
    // Compared against the PNG-decoded reference, so the bitmap must come back as 24-bit and
    // lossless.
    const QImage back = korvan::gfx::DecodeBmp(ReadAll(Path("picture.bmp")), &bits);
    EXPECT_EQ(bits, 24);
    ASSERT_EQ(back.size(), QSize(160, 90));
    EXPECT_EQ(FirstDifference(back, expected), "same");
    EXPECT_EQ(picture.locks, 0); // file exports paint without the lock
}

TEST_F(ImageExport, JpegQualityAndProgressiveMarkers) {
    SaveImageToJPEG(picture, Path("q100.jpg"), 100, false);
    SaveImageToJPEG(picture, Path("q50.jpg"), 50, true);
    const Bytes q100 = ReadAll(Path("q100.jpg")), q50 = ReadAll(Path("q50.jpg"));
    // The standard luminance table scaled by the quality: 16 at 50, all
    // ones at 100.
    const JpegMarkers m100 = ReadMarkers(q100), m50 = ReadMarkers(q50);
    // With the usual quality scaling of the base value 16: quality 100 gives a scale of 0, which
    // is clamped to 1, and quality 50 gives 100 %, which is 16.
    EXPECT_EQ(m100.firstQuant, 1);
    EXPECT_TRUE(m100.baseline);
    EXPECT_FALSE(m100.progressive);
    EXPECT_EQ(m50.firstQuant, 16);
    EXPECT_TRUE(m50.progressive);
    // The coarser table at quality 50 should give a smaller file even though it is progressive.
    EXPECT_LT(q50.size(), q100.size());
    EXPECT_EQ(korvan::gfx::DecodeJpeg(q50).size(), QSize(160, 90));

    const Bytes bytes = GetBytesJPEG(picture, 10, true);
    // Quality 10 scales by 5000 / 10 = 500 %, so 16 becomes 80.
    EXPECT_EQ(ReadMarkers(bytes).firstQuant, 80);
    EXPECT_TRUE(ReadMarkers(bytes).progressive);
    // A single byte export locks exactly once around its paint and unlocks once.
    EXPECT_EQ(picture.locks, 1);
    EXPECT_EQ(picture.unlocks, 1);

    std::unique_ptr<TJPEGImage> image = GetJPEGImage(picture, 75, false);
    EXPECT_EQ(image->Width(), 160);
    EXPECT_EQ(image->CompressionQuality, 75);
    // Saving the returned image again uses its CompressionQuality: 200 - 2 x 75 = 50 %, so 16
    // becomes 8.
    EXPECT_EQ(ReadMarkers(image->SaveToBytes()).firstQuant, 8);
}

TEST_F(ImageExport, PngLevelIsTheDeflateLevel) {
    SaveImageToPNG(picture, Path("picture.png"), 9);
    const Bytes level9 = ReadAll(Path("picture.png"));
    const Bytes level0 = GetBytesPNG(picture, 0);
    EXPECT_EQ(FirstDifference(korvan::gfx::DecodePng(level9), expected), "same");
    EXPECT_EQ(FirstDifference(korvan::gfx::DecodePng(level0), expected), "same");
    // zlib's header names the level class: 0 stores, 9 compresses most.
    EXPECT_EQ(ZlibLevelByte(level0), 0x01);
    EXPECT_EQ(ZlibLevelByte(level9), 0xDA);
    // The stored stream holds the raw rows of the picture. Level 9 coming in under a quarter of
    // that size shows that the flat areas really compressed.
    EXPECT_LT(level9.size() * 4, level0.size());
}

// The metafile holds the drawing itself, call by call: the fills with their
// brushes, the text, the lines of the gradient and the bevel; no picture of
// the whole control stands in for them.
TEST_F(ImageExport, MetaFileHoldsTheRecordedDrawing) {
    SaveImageToMetaFile(picture, Path("picture.emf"));
    const Bytes emf = ReadAll(Path("picture.emf"));
    const auto info = ReadMetaFile(emf);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->Version, 0x10000u);
    // The header's own byte count must match the file length, so no records follow the EOF record.
    EXPECT_EQ(info->Bytes, emf.size());
    // Bounds are inclusive, so 160 pixels wide ends at 159.
    EXPECT_EQ(info->BoundsRight, 159);
    EXPECT_EQ(info->BoundsBottom, 89);
    // 160 pixels at 96 an inch are 42.33 mm.
    EXPECT_EQ(info->FrameRight, 4233 - 1);
    EXPECT_EQ(info->Description, std::vector<std::string>{"Tashel"});
    ASSERT_GT(info->RecordList.size(), 10u);
    EXPECT_EQ(info->RecordList.front().Type, kEmrHeader);
    EXPECT_EQ(info->RecordList.back().Type, kEmrEof);

    const korvan::testing::MetaFileRecords records = korvan::testing::ReadRecords(emf);
    EXPECT_EQ(records.texts, std::vector<std::string>{"Plot"});
    // Metafile colours are stored as 0x00BBGGRR, so 0x0000FF is the red fill and 0x00FF00 the lime
    // one, beside the white ground.
    for (const std::uint32_t colour : {0xFFFFFFu, 0x0000FFu, 0x00FF00u})
        EXPECT_NE(std::find(records.brushColors.begin(), records.brushColors.end(), colour),
                  records.brushColors.end())
            << std::hex << colour;
    EXPECT_GE(records.Count(kEmrRectangle), 3);
    // The gradient is drawn as lines rather than a bitmap, so a 160-pixel band should leave at
    // least 30 line records.
    EXPECT_GE(records.Count(kEmrLineTo) + records.Count(kEmrPolyline), 30) << "the gradient's lines";
    // Any embedded bitmap must be smaller than the whole 160 x 90 area, so no full-control raster
    // replaces the recorded calls.
    for (const QRect& bitmap : records.bitmaps)
        EXPECT_LT(bitmap.width() * bitmap.height(), 160 * 90);
    // The picture that comes with the recording is the control's drawing.
    EXPECT_EQ(FirstDifference(RecordImage(picture).Picture, expected), "same");
    // The byte export must produce exactly the file export's bytes.
    EXPECT_EQ(GetBytesMetaFile(picture), emf);
}

TEST(MetaFileReader, RefusesBrokenFiles) {
    QImage image(7, 3, QImage::Format_RGB32);
    image.fill(qRgb(1, 2, 3));
    // Encodes a raster image with two description strings and reads it back.
    const Bytes good = EncodeMetaFile(image, "Creator", "Title");
    const auto info = ReadMetaFile(good);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->Description, (std::vector<std::string>{"Creator", "Title"}));
    EXPECT_EQ(FirstDifference(info->Picture, image), "same");

    // An empty image yields no bytes rather than a header without content.
    EXPECT_TRUE(EncodeMetaFile(QImage(), "x").empty());

    // A file written by another writer: 4 x 2 pixels, bottom-up rows.
    const auto seed = ReadMetaFile(ReadAll(KORVAN_SOURCE_DIR "/fuzz/corpus/metafile/small.emf"));
    ASSERT_TRUE(seed);
    ASSERT_EQ(seed->Picture.size(), QSize(4, 2));
    EXPECT_EQ(seed->Picture.pixel(3, 1), qRgb(200, 0, 180));
    EXPECT_EQ(seed->Picture.pixel(0, 0), qRgb(200, 120, 0));
    // Truncations to 0, 40 and 100 bytes, and to one byte short, must all be refused.
    for (std::size_t cut : {std::size_t(0), std::size_t(40), std::size_t(100), good.size() - 1}) {
        const Bytes shorter(good.begin(), good.begin() + long(cut));
        EXPECT_FALSE(ReadMetaFile(shorter)) << cut;
    }
    struct Patch {
        std::size_t at;
        std::uint8_t value;
        const char* what;
    };
    // The header offsets used are 40 for the signature, 52 for the record count and 4 for the
    // header size. The last patch starts from the header size (low byte good[4]), where the first
    // record after the header begins; adding 4 lands in that record's size field.
    for (const Patch& p :
         {Patch{40, 'X', "signature"}, Patch{52, 9, "record count"}, Patch{4, 3, "header size"},
          Patch{std::size_t(good[4]) + 4, 0xFF, "raster size"}}) {
        Bytes bad = good;
        bad[p.at] = p.value;
        EXPECT_FALSE(ReadMetaFile(bad)) << p.what;
    }
}

} // namespace
