/*
 * Builds small TIFF files byte by byte with TiffWriter and checks that DecodeTiff reads RGB, grey,
 * palette and alpha pictures, raw or PackBits, in either byte order. It also checks that
 * DecodeTiff refuses truncated files, unsupported compression and depths, oversized widths and
 * sample counts, and entries whose values reach past the file. Fields supplies the usual tags of a
 * baseline picture, and Write lays out the header, directory, out-of-line values and strips,
 * filling in strip offsets and counts itself. Some tests patch bytes of the written file at
 * offsets computed from that fixed layout.
 */
#include "platform/gfx/Codecs.h"
#include "platform/gfx/Gdiplus.h"

#include <gtest/gtest.h>

#include <vector>

using korvan::gfx::Bytes;
using korvan::gfx::DecodeTiff;

namespace {

// A TIFF file written field by field in either byte order: one directory
// of (tag, type, values) entries, values that do not fit the entry stored
// after it, then the strips.
class TiffWriter {
public:
    explicit TiffWriter(bool bigEndian) : big_(bigEndian) {}
    // Type 3 (SHORT) is written as 2 bytes per value; every other type is written as 4 bytes per
    // value.
    struct Field {
        unsigned tag, type;
        std::vector<std::uint32_t> values;
    };
    // Takes fields by value so that the strip offset and count entries can be rewritten without
    // touching the caller's copy.
    Bytes Write(std::vector<Field> fields, const std::vector<Bytes>& strips) const {
        // Strip offsets and counts are filled in once the layout is known.
        const std::size_t directorySize = 2 + 12 * fields.size() + 4;
        // Out-of-line values start after the 8-byte header and the directory (2-byte count, 12
        // bytes per entry, 4-byte next offset). For Fields(2, 2, 2, 3, 1, 1, 2), nine entries make
        // 114 bytes, so the extras start at 122: bits per sample (6 bytes) at 122, strip offsets
        // at 128, strip counts at 136, and the strips at 144.
        std::size_t extra = 8 + directorySize;
        // 0 means the value sits inside its entry; out-of-line offsets are at least 14, so they
        // never read as 0.
        std::vector<std::size_t> extraAt(fields.size(), 0);
        for (std::size_t i = 0; i < fields.size(); ++i) {
            // Sized from the values as given, so the 273 and 279 entries must already hold one
            // placeholder per strip, as Fields makes them.
            const std::size_t bytes = fields[i].values.size() * (fields[i].type == 3 ? 2 : 4);
            if (bytes > 4) {
                extraAt[i] = extra;
                extra += bytes;
            }
        }
        std::size_t at = extra;
        for (Field& f : fields) {
            // Tag 273 is StripOffsets: the strips follow all extras in order, at 144 and 150 in
            // the example above.
            if (f.tag == 273) {
                f.values.clear();
                for (const Bytes& s : strips) {
                    f.values.push_back(std::uint32_t(at));
                    at += s.size();
                }
            }
            if (f.tag == 279) {
                f.values.clear();
                for (const Bytes& s : strips)
                    f.values.push_back(std::uint32_t(s.size()));
            }
        }
        // "II" marks little-endian and "MM" big-endian; 42 is the TIFF magic number, and 8 is the
        // offset of the only directory, right after the header.
        Bytes out = big_ ? Bytes{'M', 'M'} : Bytes{'I', 'I'};
        U16(out, 42);
        U32(out, 8);
        U16(out, unsigned(fields.size()));
        Bytes tail;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const Field& f = fields[i];
            U16(out, f.tag);
            U16(out, f.type);
            U32(out, std::uint32_t(f.values.size()));
            Bytes values;
            for (std::uint32_t v : f.values)
                f.type == 3 ? U16(values, v) : U32(values, v);
            if (extraAt[i]) {
                U32(out, std::uint32_t(extraAt[i]));
                tail.insert(tail.end(), values.begin(), values.end());
            } else {
                // A value of up to 4 bytes sits left-justified in the entry's 4-byte field, padded
                // with zeros.
                values.resize(4, 0);
                out.insert(out.end(), values.begin(), values.end());
            }
        }
        U32(out, 0);
        // Extras go out in entry order, matching the offsets the first loop gave them.
        out.insert(out.end(), tail.begin(), tail.end());
        for (const Bytes& s : strips)
            out.insert(out.end(), s.begin(), s.end());
        return out;
    }

private:
    void U16(Bytes& b, unsigned v) const {
        if (big_)
            b.insert(b.end(), {std::uint8_t(v >> 8), std::uint8_t(v)});
        else
            b.insert(b.end(), {std::uint8_t(v), std::uint8_t(v >> 8)});
    }
    void U32(Bytes& b, std::uint32_t v) const {
        if (big_) {
            U16(b, v >> 16);
            U16(b, v & 0xFFFF);
        } else {
            U16(b, v & 0xFFFF);
            U16(b, v >> 16);
        }
    }
    bool big_;
};

using Field = TiffWriter::Field;

std::vector<Field> Fields(unsigned w, unsigned h, unsigned photometric, unsigned samples,
                          unsigned compression, unsigned rowsPerStrip, std::size_t strips) {
    std::vector<Field> f = {{256, 3, {w}},
                            {257, 4, {h}},
                            {258, 3, std::vector<std::uint32_t>(samples, 8)},
                            {259, 3, {compression}},
                            {262, 3, {photometric}},
                            {273, 4, std::vector<std::uint32_t>(strips, 0)},
                            {277, 3, {samples}},
                            {278, 3, {rowsPerStrip}},
                            {279, 4, std::vector<std::uint32_t>(strips, 0)}};
    // Tag 338 (ExtraSamples) with value 2 marks the fourth sample as unassociated alpha.
    if (samples == 4)
        f.push_back({338, 3, {2}});
    return f;
}

} // namespace

TEST(TiffCodec, RgbInEitherByteOrderAndStrips) {
    for (bool big : {false, true}) {
        // A 2 by 2 RGB picture, 8 bits per sample, uncompressed, one row per strip: each 6-byte
        // strip is one row.
        const Bytes file = TiffWriter(big).Write(Fields(2, 2, 2, 3, 1, 1, 2),
                                                 {{255, 0, 0, 0, 255, 0}, {0, 0, 255, 10, 20, 30}});
        const QImage img = DecodeTiff(file);
        ASSERT_FALSE(img.isNull()) << big;
        EXPECT_EQ(img.size(), QSize(2, 2));
        EXPECT_EQ(img.pixel(0, 0), qRgb(255, 0, 0));
        EXPECT_EQ(img.pixel(1, 0), qRgb(0, 255, 0));
        EXPECT_EQ(img.pixel(0, 1), qRgb(0, 0, 255));
        EXPECT_EQ(img.pixel(1, 1), qRgb(10, 20, 30));
        // The GDI+ image reads it by its signature.
        const auto image = Gdiplus::Image::FromBytes(file);
        EXPECT_EQ(image->GetRawFormat(), Gdiplus::ImageFormat::Tiff);
        EXPECT_EQ(image->GetWidth(), 2u);
    }
}

// The grey case uses compression 32773 (PackBits) and photometric 1 (black is zero); its unpacked
// bytes 7, 7, 7, 9, 200 fill the 5-pixel row exactly.
TEST(TiffCodec, GreyPaletteAlphaAndPackBits) {
    // PackBits: a run of three 7s, then two literal bytes.
    const QImage grey =
        DecodeTiff(TiffWriter(true).Write(Fields(5, 1, 1, 1, 32773, 1, 1), {{0xFE, 7, 1, 9, 200}}));
    ASSERT_FALSE(grey.isNull());
    EXPECT_EQ(grey.pixel(0, 0), qRgb(7, 7, 7));
    EXPECT_EQ(grey.pixel(4, 0), qRgb(200, 200, 200));
    // Photometric 0 means white is zero, so a stored 0 reads as white.
    const QImage inverted = DecodeTiff(TiffWriter(false).Write(Fields(1, 1, 0, 1, 1, 1, 1), {{0}}));
    EXPECT_EQ(inverted.pixel(0, 0), qRgb(255, 255, 255));

    std::vector<Field> palette = Fields(2, 1, 3, 1, 1, 1, 1);
    // The colour map holds 256 reds, then 256 greens, then 256 blues, each a 16-bit value brought
    // down to 8 bits: 0x8000 reads as 128 and 0xFFFF as 255.
    std::vector<std::uint32_t> map(768, 0);
    map[1] = 0xFFFF;       // entry 1 red
    map[512 + 0] = 0x8000; // entry 0 half blue
    palette.push_back({320, 3, map});
    const QImage indexed = DecodeTiff(TiffWriter(false).Write(palette, {{0, 1}}));
    ASSERT_FALSE(indexed.isNull());
    EXPECT_EQ(indexed.pixel(0, 0), qRgb(0, 0, 128));
    EXPECT_EQ(indexed.pixel(1, 0), qRgb(255, 0, 0));

    const QImage rgba = DecodeTiff(TiffWriter(false).Write(Fields(1, 1, 2, 4, 1, 1, 1), {{1, 2, 3, 4}}));
    EXPECT_EQ(rgba.pixel(0, 0), qRgba(1, 2, 3, 4));
}

TEST(TiffCodec, RefusesWhatItCannotRead) {
    const TiffWriter le(false);
    const Bytes good = le.Write(Fields(2, 1, 2, 3, 1, 1, 1), {{1, 2, 3, 4, 5, 6}});
    ASSERT_FALSE(DecodeTiff(good).isNull());
    // Every prefix of the good file, from empty to one byte short, must be refused, including cuts
    // inside the strip data.
    for (std::size_t cut = 0; cut < good.size(); ++cut)
        EXPECT_TRUE(DecodeTiff(Bytes(good.begin(), good.begin() + std::ptrdiff_t(cut))).isNull()) << cut;
    EXPECT_TRUE(DecodeTiff(le.Write(Fields(2, 1, 2, 3, 5, 1, 1), {{1, 2, 3, 4, 5, 6}})).isNull()) << "LZW";
    std::vector<Field> wide = Fields(1, 1, 1, 1, 1, 1, 1);
    // Entry 2 is tag 258 (BitsPerSample).
    wide[2].values = {16};
    EXPECT_TRUE(DecodeTiff(le.Write(wide, {{1, 2}})).isNull()) << "16 bits";
    EXPECT_TRUE(DecodeTiff(le.Write(Fields(40000, 1, 1, 1, 1, 1, 1), {{1}})).isNull()) << "too wide";
    // A PackBits run longer than the row.
    EXPECT_TRUE(DecodeTiff(le.Write(Fields(2, 1, 1, 1, 32773, 1, 1), {{0xFD, 7}})).isNull());
    // A palette picture without its colour map.
    EXPECT_TRUE(DecodeTiff(le.Write(Fields(1, 1, 3, 1, 1, 1, 1), {{0}})).isNull());
}

TEST(TiffCodec, RefusesSampleCountsAndEntriesFromOutsideTheFile) {
    const TiffWriter le(false);
    // The per-sample loop once ran as many times as the file said: four
    // billion for a 58-byte file.
    for (std::uint32_t samples : {0u, 5u, 0xFFFFu, 0xFFFFFFFFu}) {
        // Tag 277 is written as a LONG so that its count can reach 0xFFFFFFFF. With one
        // bits-per-sample value and no strips, every listed count must be refused.
        const std::vector<Field> fields = {
            {256, 3, {1}}, {257, 3, {1}}, {258, 3, {8}}, {262, 3, {2}}, {277, 4, {samples}}};
        EXPECT_TRUE(DecodeTiff(le.Write(fields, {})).isNull()) << samples;
    }

    // An entry's values past the end of the file, by count or by offset,
    // whatever tag it carries; one of a type no reader knows is skipped.
    struct Case {
        const char* what;
        Field extra;
        bool patchOffset; // point the extra entry's values past the end
        bool decodes;
    };
    const Case cases[] = {
        {"text in place", {305, 2, {0x41424300}}, false, true},
        {"unknown type", {40000, 99, {1, 2, 3}}, false, true},
        {"text past the end", {305, 2, {1, 2, 3, 4, 5, 6}}, true, false},
        {"private tag past the end", {40000, 4, {1, 2, 3}}, true, false},
        {"rationals past the end", {282, 5, {1}}, true, false},
    };
    for (const Case& c : cases) {
        std::vector<Field> fields = Fields(2, 1, 2, 3, 1, 1, 1);
        fields.push_back(c.extra);
        Bytes file = le.Write(fields, {{1, 2, 3, 4, 5, 6}});
        if (c.patchOffset) {
            // The extra field is the last entry: index 9 after Fields' nine entries, at 8 + 2 + 12
            // × 9 = 118.
            const std::size_t entry = 8 + 2 + 12 * (fields.size() - 1);
            // Bytes 8 and 9 of an entry are the low half of its little-endian value field. The
            // high half is 0, so the offset becomes 0xFFF0, far past a file of under 200 bytes.
            file[entry + 8] = 0xF0;
            file[entry + 9] = 0xFF;
        }
        EXPECT_EQ(DecodeTiff(file).isNull(), !c.decodes) << c.what;
    }

    // A strip-offset count far past what the file holds.
    Bytes file = le.Write(Fields(2, 1, 2, 3, 1, 1, 1), {{1, 2, 3, 4, 5, 6}});
    // Entry 5 of Fields is tag 273 (StripOffsets).
    const std::size_t offsetsEntry = 8 + 2 + 12 * 5;
    ASSERT_EQ(file[offsetsEntry], 273 & 0xFF);
    // Byte 7 is the top byte of the little-endian count, turning a count of 1 into 0x40000001
    // offsets, about four gigabytes of LONGs.
    file[offsetsEntry + 7] = 0x40;
    EXPECT_TRUE(DecodeTiff(file).isNull());
}
