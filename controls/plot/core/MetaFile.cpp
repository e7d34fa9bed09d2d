/*
 * Builds and parses enhanced metafile byte streams. The encoder writes a header record holding the
 * reference-device geometry and a UTF-16 description, copies the caller's records in unchanged,
 * and closes with an end record. StretchDIBitsRecord makes one such record from an image, and
 * EncodeMetaFile uses that record as the whole drawing. The reader checks the header with
 * MetaFileHeaderSize, then walks every record by its size field up to the end record, decoding the
 * first picture record that yields an image through StretchDIBitsPicture. All multi-byte fields
 * are little-endian, written by Writer and read through MetaFileBytes.
 */
#include "controls/plot/core/MetaFile.h"

#include "controls/plot/core/MetaFileBytes.h"
#include "platform/gfx/Codecs.h"

#include <limits>

namespace korvan::plot {

namespace {

constexpr std::uint32_t kEmfSignature = 0x464D4520; // " EMF"
constexpr std::uint32_t kMinHeaderSize = 88;        // without the header extensions
// The header written is this size plus the padded description, and the description always starts
// at this offset.
constexpr std::uint32_t kHeaderSize = 108;          // with both header extensions
// Fixed part of a stretch record: the bitmap info follows at this offset and the pixels follow it,
// 120 bytes into the record.
constexpr std::uint32_t kStretchDIBitsSize = 80;
constexpr std::uint32_t kBitmapInfoSize = 40;
constexpr std::uint32_t kEofSize = 20;
constexpr std::uint32_t kSrcCopy = 0x00CC0020;
// The reference device: a screen of 96 pixels an inch.
constexpr std::int32_t kDeviceWidth = 1920, kDeviceHeight = 1080;
constexpr std::int32_t kDeviceWidthMm = 508, kDeviceHeightMm = 286;

// Appends little-endian fields to bytes; PutU32 overwrites bytes already written, so at + 4 must
// not exceed the current size.
class Writer {
public:
    void U16(std::uint16_t v) {
        bytes.push_back(std::uint8_t(v));
        bytes.push_back(std::uint8_t(v >> 8));
    }
    void U32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(std::uint8_t(v >> (8 * i)));
    }
    void I32(std::int32_t v) { U32(std::uint32_t(v)); }
    void Rect(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
        I32(l);
        I32(t);
        I32(r);
        I32(b);
    }
    void PutU32(std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes[at + std::size_t(i)] = std::uint8_t(v >> (8 * i));
    }
    std::vector<std::uint8_t> bytes;
};

// Row length of a 24-bit bitmap, rounded up to a multiple of four bytes: width 5 gives 15 bytes,
// rounded to 16.
std::uint32_t RowBytes(std::uint32_t width) {
    return (width * 3 + 3) & ~3u;
}

// Converts a pixel count to hundredths of a millimetre on the reference device, rounding to
// nearest in 64 bits so the product cannot overflow: 100 pixels across gives (100 × 508 × 100 +
// 960) / 1920 = 2646.
std::int32_t PixelsToHundredthsMm(std::int32_t pixels, std::int32_t devicePixels, std::int32_t deviceMm) {
    return std::int32_t((std::int64_t(pixels) * deviceMm * 100 + devicePixels / 2) / devicePixels);
}

} // namespace

QImage StretchDIBitsPicture(std::span<const std::uint8_t> record) {
    // Capping the size at 32 bits lets every later bound be compared in 32-bit arithmetic.
    if (record.size() < kStretchDIBitsSize || record.size() > std::numeric_limits<std::uint32_t>::max())
        return {};
    const MetaFileBytes r(record);
    const auto size = std::uint32_t(record.size());
    // Offsets 48 to 60 hold the bitmap info and pixel offsets and sizes, relative to the record
    // start as StretchDIBitsRecord writes them; each size is compared against size minus its
    // offset so the sum cannot wrap.
    const std::uint32_t offBmi = r.U32(48), cbBmi = r.U32(52);
    const std::uint32_t offBits = r.U32(56), cbBits = r.U32(60);
    if (cbBmi < kBitmapInfoSize || offBmi > size || cbBmi > size - offBmi || offBits > size ||
        cbBits > size - offBits)
        return {};
    const std::size_t bmi = offBmi;
    const std::int32_t width = r.I32(bmi + 4), rawHeight = r.I32(bmi + 8);
    const std::uint16_t bits = r.U16(bmi + 14);
    const std::uint32_t compression = r.U32(bmi + 16);
    // INT32_MIN is refused because its negation would overflow; only uncompressed 24- or 32-bit
    // pixels are decoded.
    if (rawHeight == INT32_MIN || compression != 0 || (bits != 24 && bits != 32))
        return {};
    const bool topDown = rawHeight < 0;
    const std::int32_t height = topDown ? -rawHeight : rawHeight;
    if (!korvan::gfx::FitsPictureBudget(width, height))
        return {};
    // 32-bit rows need no padding because four bytes a pixel keeps them word-aligned. Requiring
    // stride × height to fit in cbBits, whose range lies within the record, keeps every pixel read
    // below in bounds.
    const std::uint64_t stride = bits == 24 ? RowBytes(std::uint32_t(width)) : std::uint64_t(width) * 4;
    if (stride * std::uint64_t(height) > cbBits)
        return {};
    QImage image(width, height, QImage::Format_RGB32);
    const std::size_t pixelBytes = bits / 8;
    for (std::int32_t y = 0; y < height; ++y) {
        // Bottom-up data stores the image's last row first, so image row y comes from stored row
        // height − 1 − y; for height 3, image row 0 reads stored row 2.
        const std::size_t row = offBits + std::size_t(topDown ? y : height - 1 - y) * stride;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (std::int32_t x = 0; x < width; ++x) {
            const std::size_t p = row + std::size_t(x) * pixelBytes;
            // Stored bytes are blue, green, red; the fourth byte of a 32-bit pixel is ignored.
            line[x] = qRgb(r.data[p + 2], r.data[p + 1], r.data[p]);
        }
    }
    return image;
}

// Rows are written bottom-up at 24 bits, each padded by RowBytes, so a 5 × 2 image needs 32 bytes
// of pixels and a 152-byte record.
std::vector<std::uint8_t> StretchDIBitsRecord(const QImage& source, std::int32_t x, std::int32_t y) {
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const std::int32_t w = image.width(), h = image.height();
    const std::uint32_t bitsSize = RowBytes(std::uint32_t(w)) * std::uint32_t(h);
    const std::uint32_t size = kStretchDIBitsSize + kBitmapInfoSize + bitsSize;
    Writer out;
    out.bytes.reserve(size);
    out.U32(kEmrStretchDIBits);
    out.U32(size);
    // Bounds are inclusive, so the right edge is x + w − 1.
    out.Rect(x, y, x + w - 1, y + h - 1);
    out.I32(x); // destination x, y
    out.I32(y);
    out.I32(0); // source x, y, width, height
    out.I32(0);
    out.I32(w);
    out.I32(h);
    out.U32(kStretchDIBitsSize);
    out.U32(kBitmapInfoSize);
    // The pixels start right after the bitmap info, 120 bytes in.
    out.U32(kStretchDIBitsSize + kBitmapInfoSize);
    out.U32(bitsSize);
    out.U32(0); // RGB colours
    out.U32(kSrcCopy);
    out.I32(w);
    out.I32(h);
    // Bitmap info header: 24 bits, bottom-up.
    out.U32(kBitmapInfoSize);
    out.I32(w);
    out.I32(h);
    out.U16(1);
    out.U16(24);
    out.U32(0);
    out.U32(bitsSize);
    out.I32(3780); // 96 pixels an inch, in pixels a metre
    out.I32(3780);
    out.U32(0);
    out.U32(0);
    const std::uint32_t stride = RowBytes(std::uint32_t(w));
    // Starting at the last row matches the positive, bottom-up height written above.
    for (std::int32_t row = h - 1; row >= 0; --row) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(row));
        for (std::int32_t col = 0; col < w; ++col) {
            out.bytes.push_back(std::uint8_t(qBlue(line[col])));
            out.bytes.push_back(std::uint8_t(qGreen(line[col])));
            out.bytes.push_back(std::uint8_t(qRed(line[col])));
        }
        for (std::uint32_t pad = std::uint32_t(w) * 3; pad < stride; ++pad)
            out.bytes.push_back(0);
    }
    return out.bytes;
}

std::vector<std::uint8_t> EncodeMetaFileRecords(std::int32_t w, std::int32_t h,
                                                const std::vector<std::vector<std::uint8_t>>& records,
                                                std::uint16_t handles, const std::string& creator,
                                                const std::string& title) {
    if (w <= 0 || h <= 0)
        return {};
    // "creator\0title\0\0" in UTF-16, padded to whole 32-bit words.
    std::vector<std::uint16_t> description;
    // Each string ends in a zero and the list ends in one more: creator "ab" and title "c" give a,
    // b, 0, c, 0, 0, which is six units and 12 bytes, so the header record is 120 bytes.
    for (const std::string* part : {&creator, &title}) {
        for (const QChar c : QString::fromStdString(*part))
            description.push_back(c.unicode());
        description.push_back(0);
    }
    description.push_back(0);
    const std::uint32_t descriptionBytes = std::uint32_t(description.size() * 2);
    const std::uint32_t headerRecordSize = kHeaderSize + ((descriptionBytes + 3) & ~3u);
    std::uint64_t total = std::uint64_t(headerRecordSize) + kEofSize;
    for (const auto& record : records)
        total += record.size();
    // The total must fit the header's 32-bit size field.
    if (total > std::numeric_limits<std::uint32_t>::max())
        return {};

    Writer out;
    out.bytes.reserve(std::size_t(total));
    out.U32(kEmrHeader);
    out.U32(headerRecordSize);
    out.Rect(0, 0, w - 1, h - 1);
    // The frame is the same size in hundredths of a millimetre on the reference device, inclusive
    // like the bounds.
    out.Rect(0, 0, PixelsToHundredthsMm(w, kDeviceWidth, kDeviceWidthMm) - 1,
             PixelsToHundredthsMm(h, kDeviceHeight, kDeviceHeightMm) - 1);
    out.U32(kEmfSignature);
    out.U32(0x10000);
    out.U32(std::uint32_t(total));
    // The record count includes the header and end records along with the caller's records.
    out.U32(std::uint32_t(records.size() + 2));
    out.U16(handles);
    out.U16(0); // reserved
    // The description length is in UTF-16 units with its zeros included; its offset is the fixed
    // header size.
    out.U32(std::uint32_t(description.size()));
    out.U32(kHeaderSize);
    out.U32(0); // palette entries
    out.I32(kDeviceWidth);
    out.I32(kDeviceHeight);
    out.I32(kDeviceWidthMm);
    out.I32(kDeviceHeightMm);
    out.U32(0); // pixel format size
    out.U32(0); // pixel format offset
    out.U32(0); // no OpenGL records
    // Device size in micrometres.
    out.I32(kDeviceWidthMm * 1000);
    out.I32(kDeviceHeightMm * 1000);
    for (const std::uint16_t c : description)
        out.U16(c);
    // Pads the description up to the four-byte boundary already counted into headerRecordSize.
    while (out.bytes.size() < headerRecordSize)
        out.bytes.push_back(0);
    for (const auto& record : records)
        out.bytes.insert(out.bytes.end(), record.begin(), record.end());
    // End of file: no palette.
    out.U32(kEmrEof);
    out.U32(kEofSize);
    out.U32(0);
    out.U32(16);
    out.U32(kEofSize);
    return out.bytes;
}

std::vector<std::uint8_t> EncodeMetaFile(const QImage& source, const std::string& creator,
                                         const std::string& title) {
    // Null or over-budget images return empty before any record is built; one handle covers the
    // reserved zeroth one.
    if (source.isNull() || !korvan::gfx::FitsPictureBudget(source.width(), source.height()))
        return {};
    return EncodeMetaFileRecords(source.width(), source.height(), {StretchDIBitsRecord(source, 0, 0)}, 1,
                                 creator, title);
}

std::optional<std::uint32_t> MetaFileHeaderSize(std::span<const std::uint8_t> data) {
    const MetaFileBytes r(data);
    // Offset 40 holds the signature; a header size below the minimum, not a multiple of four, or
    // running past the data is refused.
    if (!r.Has(0, kMinHeaderSize) || r.U32(0) != kEmrHeader || r.U32(40) != kEmfSignature)
        return std::nullopt;
    const std::uint32_t headerSize = r.U32(4);
    if (headerSize < kMinHeaderSize || headerSize % 4 != 0 || !r.Has(0, headerSize))
        return std::nullopt;
    return headerSize;
}

std::optional<TMetaFileInfo> ReadMetaFile(std::span<const std::uint8_t> data) {
    const std::optional<std::uint32_t> headerSize = MetaFileHeaderSize(data);
    if (!headerSize)
        return std::nullopt;
    const MetaFileBytes r(data);
    TMetaFileInfo info;
    info.BoundsLeft = r.I32(8);
    info.BoundsTop = r.I32(12);
    info.BoundsRight = r.I32(16);
    info.BoundsBottom = r.I32(20);
    info.FrameLeft = r.I32(24);
    info.FrameTop = r.I32(28);
    info.FrameRight = r.I32(32);
    info.FrameBottom = r.I32(36);
    info.Version = r.U32(44);
    info.Bytes = r.U32(48);
    info.Records = r.U32(52);
    // The records must end exactly at the stated total, checked below; bytes after it are ignored.
    if (info.Bytes > data.size())
        return std::nullopt;

    const std::uint32_t chars = r.U32(60), offset = r.U32(64);
    if (chars > 0) {
        // The string must start after the fixed header fields and lie wholly within the header
        // record.
        if (offset < kMinHeaderSize || offset > *headerSize || chars > (*headerSize - offset) / 2)
            return std::nullopt;
        std::string part;
        for (std::uint32_t i = 0; i < chars; ++i) {
            const std::uint16_t c = r.U16(offset + 2 * std::size_t(i));
            // A zero ends one string, and a zero right after another ends the list: an empty
            // creator and title "t" give "", then "t", and the third zero stops the loop.
            if (c == 0) {
                if (part.empty() && !info.Description.empty())
                    break;
                info.Description.push_back(part);
                part.clear();
            } else {
                // Only ASCII survives; every other unit becomes '?'.
                part += c < 0x80 ? char(c) : '?';
            }
        }
    }

    // The walk starts at offset 0, so the header is the first entry in RecordList.
    std::size_t at = 0;
    while (true) {
        if (!r.Has(at, 8))
            return std::nullopt;
        const std::uint32_t type = r.U32(at), size = r.U32(at + 4);
        // A size under 8 or not word-aligned would stall or misalign the walk.
        if (size < 8 || size % 4 != 0 || !r.Has(at, size))
            return std::nullopt;
        info.RecordList.push_back({type, size});
        // Only the first picture that decodes is kept; a record that yields a null image leaves
        // the next one a chance.
        if (type == kEmrStretchDIBits && info.Picture.isNull())
            info.Picture = StretchDIBitsPicture(data.subspan(at, size));
        at += size;
        if (type == kEmrEof)
            break;
    }
    // Both the stated record count and the stated byte total must match what the walk found.
    if (info.RecordList.size() != info.Records || at != info.Bytes)
        return std::nullopt;
    return info;
}

} // namespace korvan::plot
