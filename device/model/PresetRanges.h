#pragma once
// The values each field of the preset image may hold. A file whose fields
// leave these ranges is damaged and is never sent to the unit; a value the
// unit reports outside them is held at the nearest end of its range, so that
// what the editor shows, draws and sends agree. Names and the polarity words
// (any non-zero word is "inverted") hold free values and have no entry.

#include "device/model/PresetImage.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace korvan {

struct FieldRange {
    enum class Kind : std::uint8_t {
        Byte,    // one byte, min..max
        Word,    // 16 bits low byte first, min..max
        WordMask // 16 bits that may hold only the bits of max (min unused)
    };
    std::size_t offset = 0;
    Kind kind = Kind::Word;
    std::uint16_t min = 0;
    std::uint16_t max = 0;

    std::size_t Size() const { return kind == Kind::Byte ? 1 : 2; }
};

// Every ranged field of the image, in image order.
std::span<const FieldRange> PresetFieldRanges();

// The offset of the first field lying wholly inside image bytes
// [first, end) whose value is outside its range, or nullopt when there is
// none.
std::optional<std::size_t> FirstFieldOutOfRange(const PresetImage& image, std::size_t first = 0,
                                                std::size_t end = layout::kImageSize);

// Holds every field at the nearest end of its range; a mask loses the bits
// it may not hold. A field already inside its range keeps its bytes.
void ClampToRanges(PresetImage& image);

} // namespace korvan
