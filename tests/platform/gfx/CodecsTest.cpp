/*
 * Checks the BMP, PNG, JPEG, GIF and ICO encoders and decoders, and TPicture's file loading. Round
 * trips compare decoded pixels against generated samples, and file sizes and header bytes are
 * checked against each format's layout. Cut-off or wrong-format input must decode to a null image
 * without writing to stderr. GIF and ICO inputs are built byte by byte to test transparency.
 * TPicture picks the decoder from the file extension and throws EInvalidGraphic for an unknown
 * extension or a missing file.
 */
#include "platform/gfx/Codecs.h"
#include "platform/gfx/Pictures.h"
#include "tests/support/gui/GuiApplicationEnvironment.h"

#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>

using namespace korvan::gfx;

namespace {

// Each channel comes from the coordinates, e.g. (1,2) gives red 40, green 140, blue 90. With
// alpha, column 0 is fully transparent and every other column has alpha 200.
QImage Sample(int w, int h, bool alpha = false) {
    QImage img(w, h, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(
                x, y,
                qRgba(x * 40 % 256, y * 70 % 256, (x + y) * 30 % 256, alpha ? (x == 0 ? 0 : 200) : 255));
    return img;
}

// Only the size and each pixel() value are compared, not the image format.
bool SamePixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
}

} // namespace

TEST(Codecs, BmpRoundTripsAndHeaderSizes) {
    const QImage img = Sample(2, 2);
    const Bytes b24 = EncodeBmp(img, 24);
    // 54 is the 14-byte file header plus the 40-byte info header. Each row of 2 pixels × 3 bytes =
    // 6 is padded to 8, and there are two rows.
    EXPECT_EQ(b24.size(), 54u + 2 * 8); // rows padded to 4 bytes
    int bits = 0;
    EXPECT_TRUE(SamePixels(DecodeBmp(b24, &bits), img));
    EXPECT_EQ(bits, 24);
    const Bytes b32 = EncodeBmp(img, 32);
    // 2 pixels × 4 bytes = 8 per row, which needs no padding.
    EXPECT_EQ(b32.size(), 54u + 16);
    // Converting to RGB32 makes pixel() report alpha 0xFF, matching the opaque sample.
    EXPECT_TRUE(SamePixels(DecodeBmp(b32).convertToFormat(QImage::Format_RGB32), img));

    QImage bw(3, 1, QImage::Format_RGB32);
    bw.setPixel(0, 0, 0xFF000000u);
    bw.setPixel(1, 0, 0xFFFFFFFFu);
    bw.setPixel(2, 0, 0xFF000000u);
    const Bytes b1 = EncodeBmp(bw, 1);
    // 62 is the 54 header bytes plus a 2-entry palette of 4 bytes each. Three 1-bit pixels fill
    // one byte, which is padded to a 4-byte row.
    EXPECT_EQ(b1.size(), 62u + 4);
    EXPECT_TRUE(SamePixels(DecodeBmp(b1, &bits), bw));
    EXPECT_EQ(bits, 1);

    // A top-down file (negative height) comes back the right way up.
    Bytes topDown = b24;
    const std::int32_t negative = -2;
    // Offset 22 is the info header's height field (14 + 4 size bytes + 4 width bytes). Since rows
    // are stored bottom-up, the stored first row, the original bottom row, must become row 0.
    std::memcpy(topDown.data() + 22, &negative, 4);
    const QImage flipped = DecodeBmp(topDown);
    EXPECT_EQ(flipped.pixel(0, 0), img.pixel(0, 1));
}

TEST(Codecs, DecodersRejectTruncatedInput) {
    const Bytes bmp = EncodeBmp(Sample(4, 4));
    const Bytes png = EncodePng(Sample(4, 4));
    const Bytes jpg = EncodeJpeg(Sample(8, 8));
    // Cuts of 0, 10 and 30 bytes are tried on each format. Then comes a BMP missing only its last
    // byte, and data of another format handed to the GIF and ICO decoders.
    for (std::size_t cut : {std::size_t(0), std::size_t(10), std::size_t(30)}) {
        EXPECT_TRUE(DecodeBmp(ByteView(bmp).first(cut)).isNull()) << cut;
        EXPECT_TRUE(DecodePng(ByteView(png).first(cut)).isNull()) << cut;
        EXPECT_TRUE(DecodeJpeg(ByteView(jpg).first(cut)).isNull()) << cut;
    }
    EXPECT_TRUE(DecodeBmp(ByteView(bmp).first(bmp.size() - 1)).isNull());
    EXPECT_TRUE(DecodeGif(ByteView(png)).isNull());
    EXPECT_TRUE(DecodeIco(ByteView(bmp)).isNull());
}

TEST(Codecs, ARefusedPictureLeavesTheErrorOutputQuiet) {
    Bytes png = EncodePng(Sample(4, 4));
    const Bytes jpg = EncodeJpeg(Sample(8, 8));
    // Byte 29 is the first checksum byte: 8 signature bytes, then the header chunk's 4-byte
    // length, 4-byte type and 13 data bytes.
    Bytes badCrc = png;
    badCrc[29] ^= 0xFF; // inside the header chunk's checksum
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(DecodePng(ByteView(png).first(30)).isNull());
    EXPECT_TRUE(DecodePng(badCrc).isNull());
    EXPECT_TRUE(DecodeJpeg(ByteView(jpg).first(jpg.size() / 2)).isNull());
    // Every one of these failures must return a null image without any text on stderr.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST(Codecs, PngKeepsAlphaAtEveryLevel) {
    const QImage img = Sample(5, 3, true);
    const Bytes fast = EncodePng(img, 0), small = EncodePng(img, 9);
    // Level 0 must give a larger file than level 9 for the same pixels.
    EXPECT_GT(fast.size(), small.size());
    // Bytes 16 to 19 are the big-endian width, after the 8-byte signature and the chunk's length
    // and type.
    EXPECT_EQ(fast[16] << 24 | fast[17] << 16 | fast[18] << 8 | fast[19], 5); // header width
    for (const Bytes& b : {fast, small}) {
        const QImage back = DecodePng(b);
        EXPECT_TRUE(SamePixels(back, img));
        // Column 0's alpha of 0 must survive at both levels.
        EXPECT_EQ(qAlpha(back.pixel(0, 0)), 0);
    }
}

TEST(Codecs, JpegQualityAndProgressiveSettings) {
    QImage img(32, 32, QImage::Format_RGB32);
    img.fill(qRgb(200, 40, 40));
    // Only the first field differs between these two in a way that must shrink the file: quality
    // 10 against 95.
    const Bytes low = EncodeJpeg(Sample(32, 32), {10, false, JpegDct::Integer, false});
    const Bytes high = EncodeJpeg(Sample(32, 32), {95, false, JpegDct::Float, false});
    EXPECT_LT(low.size(), high.size());
    const Bytes progressive = EncodeJpeg(img, {80, true, JpegDct::FastInteger, false});
    bool sof2 = false;
    // 0xFF 0xC2 is the marker that starts a progressive frame, so finding it shows the second
    // setting took effect.
    for (std::size_t i = 0; i + 1 < progressive.size(); ++i)
        sof2 |= progressive[i] == 0xFF && progressive[i + 1] == 0xC2;
    EXPECT_TRUE(sof2);
    const QImage back = DecodeJpeg(progressive);
    ASSERT_EQ(back.size(), img.size());
    // The uniform colour must come back within 4 of its value, since the format loses detail.
    EXPECT_NEAR(qRed(back.pixel(16, 16)), 200, 4);
    EXPECT_NEAR(qGreen(back.pixel(16, 16)), 40, 4);
}

TEST(Codecs, GifFirstFrameWithTransparency) {
    const Bytes gif = {'G',  'I',  'F', '8', '9', 'a', 2, 0, 1, 0, 0x80, 0, 0, // screen, 2 colours
                       0xFF, 0,    0,   0,   0,   0,                           // red, black
                       0x21, 0xF9, 4,   1,   0,   0,   1, 0,                   // index 1 transparent
                       0x2C, 0,    0,   0,   0,   2,   0, 1, 0, 0, 2,    2, 0x44,
                       0x0A, 0,    0x3B}; // pixels 0, 1
    const QImage img = DecodeGif(gif);
    ASSERT_EQ(img.size(), QSize(2, 1));
    // Index 0 is the palette's opaque red, and index 1 is the one the control block makes
    // transparent.
    EXPECT_EQ(img.pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(qAlpha(img.pixel(1, 0)), 0);
}

TEST(Codecs, IconWithAndMask) {
    const Bytes bmp = EncodeBmp(Sample(2, 2), 24);
    // Dropping the BMP's 14-byte file header leaves the bare DIB that an icon entry holds; byte 8
    // is the low byte of its height.
    Bytes dib(bmp.begin() + 14, bmp.end());
    dib[8] = 4; // height counts colour and mask rows
    // AND mask rows bottom-up, 4 bytes each: top-left pixel transparent.
    const Bytes mask = {0, 0, 0, 0, 0x80, 0, 0, 0};
    dib.insert(dib.end(), mask.begin(), mask.end());
    // The directory has reserved 0, type 1 and one entry. The entry gives 2×2, no palette count, 1
    // plane and 24 bits; its size and offset follow as little-endian 32-bit values. The offset is
    // 22, the 6-byte directory plus the 16-byte entry.
    Bytes ico = {0, 0, 1, 0, 1, 0, 2, 2, 0, 0, 1, 0, 24, 0};
    const auto size = static_cast<std::uint32_t>(dib.size()), offset = 22u;
    for (int i = 0; i < 4; ++i)
        ico.push_back((size >> (8 * i)) & 0xFF);
    for (int i = 0; i < 4; ++i)
        ico.push_back((offset >> (8 * i)) & 0xFF);
    ico.insert(ico.end(), dib.begin(), dib.end());
    const QImage img = DecodeIco(ico);
    ASSERT_EQ(img.size(), QSize(2, 2));
    EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);
    // A pixel whose mask bit is clear keeps the bitmap's colour.
    EXPECT_EQ(img.pixel(1, 1), Sample(2, 2).pixel(1, 1));
}

TEST(Pictures, FileKindFollowsTheExtension) {
    const std::string dir = KORVAN_TEST_OUTPUT_DIR;
    std::filesystem::create_directories(dir);
    TBitmap bmp(3, 2);
    bmp.Canvas().SetPixel(1, 1, clRed);
    // The red pixel at (1,1) goes into both files, so loading each back through TPicture must find
    // it there.
    bmp.SaveToFile(dir + "/pic.bmp");
    TPngImage png;
    png.Assign(bmp);
    png.SaveToFile(dir + "/pic.png");
    for (const char* name : {"/pic.bmp", "/pic.png"}) {
        TPicture pic;
        pic.LoadFromFile(dir + name);
        ASSERT_FALSE(pic.Empty()) << name;
        EXPECT_EQ(pic.Width(), 3);
        EXPECT_EQ(pic.Bitmap().Canvas().Pixel(1, 1), clRed) << name;
    }
    TPicture pic;
    // An unknown extension and a missing file both throw EInvalidGraphic.
    EXPECT_THROW(pic.LoadFromFile(dir + "/pic.xyz"), EInvalidGraphic);
    EXPECT_THROW(pic.LoadFromFile(dir + "/missing.png"), EInvalidGraphic);
}
