#pragma once
// The little-endian fields of metafile records. Has() says whether a field
// lies within the bytes; the readers of a field trust the caller to have
// asked.

#include <cstddef>
#include <cstdint>
#include <span>

namespace korvan::plot {

class MetaFileBytes {
public:
    explicit MetaFileBytes(std::span<const std::uint8_t> bytes) : data(bytes) {}
    bool Has(std::size_t at, std::size_t n) const { return at <= data.size() && n <= data.size() - at; }
    std::uint32_t U32(std::size_t at) const {
        std::uint32_t v = 0;
        for (std::size_t i = 0; i < 4; ++i)
            v |= std::uint32_t(data[at + i]) << (8 * i);
        return v;
    }
    std::int32_t I32(std::size_t at) const { return std::int32_t(U32(at)); }
    std::uint16_t U16(std::size_t at) const { return std::uint16_t(data[at] | (data[at + 1] << 8)); }
    std::uint8_t U8(std::size_t at) const { return data[at]; }

    std::span<const std::uint8_t> data;
};

} // namespace korvan::plot
