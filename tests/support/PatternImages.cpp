/*
 * Builds a preset image whose bytes follow a position-and-seed pattern, then folds each ranged
 * field into its allowed range. Byte i starts as i*7 + seed*31 + 1 modulo 256, so seed 1 gives 32,
 * 39, 46 and so on. A field with range 10 to 20 holding 37 becomes 10 + 37 % 11 = 14, and a mask
 * field keeps only the bits of its max. Byte 0 is written last, after the folding, so it always
 * reads 0xFF.
 */
#include "tests/support/PatternImages.h"

#include "device/model/PresetRanges.h"

namespace korvan::test {

Bytes StoredPatternImage(int seed) {
    PresetImage image;
    for (std::size_t i = 0; i < image.bytes.size(); ++i)
        image.bytes[i] = std::uint8_t(i * 7 + std::size_t(seed) * 31 + 1);
    for (const FieldRange& f : PresetFieldRanges()) {
        const bool byte = f.kind == FieldRange::Kind::Byte;
        const unsigned value = byte ? image.U8(f.offset) : image.U16(f.offset);
        const unsigned folded =
            f.kind == FieldRange::Kind::WordMask ? value & f.max : f.min + value % (f.max - f.min + 1u);
        if (byte)
            image.SetU8(f.offset, std::uint8_t(folded));
        else
            image.SetU16(f.offset, std::uint16_t(folded));
    }
    image.SetU8(0, 0xFF);
    return Bytes(image.bytes.begin(), image.bytes.end());
}

} // namespace korvan::test
