/*
 * Reads and writes the 16-bit Extra word of each double-precision point record, where the null
 * flag, the empty flag, marker visibility and marker style share one field. Each accessor masks
 * only its own bits, so setting one leaves the others as they were. ReadBlock copies a run of
 * records into the parallel arrays of a point block, following the ring order of the storage.
 */
#include "controls/plot/core/NullPointList.h"

// Two doubles and a 16-bit word, padded to the alignment of the doubles; the build fails if the
// record stops being 24 bytes.
static_assert(sizeof(TiPlotDataNull) == 24);

namespace {

constexpr std::uint16_t NullBit = TiPlotDataNull::NullBit;
constexpr std::uint16_t EmptyBit = TiPlotDataNull::EmptyBit;
constexpr std::uint16_t MarkerVisibleBit = TiPlotDataNull::MarkerVisibleBit;
constexpr int MarkerStyleShift = TiPlotDataNull::MarkerStyleShift;
constexpr std::uint16_t MarkerStyleMask = TiPlotDataNull::MarkerStyleMask;

// Changes only the given bit. For example, extra 0b101 with EmptyBit (2) set gives 0b111, and
// clearing NullBit (1) from that gives 0b110.
void SetBit(std::uint16_t& extra, std::uint16_t bit, bool value) {
    extra = std::uint16_t(value ? extra | bit : extra & ~bit);
}

std::uint16_t MarkerBits(bool visible, TiPlotMarkerStyle style) {
    return TiPlotDataNull::MarkerBits(visible, style);
}

} // namespace

bool TiPlotDataNullList::GetEmpty(std::int32_t index) const {
    return (At(index).Extra & EmptyBit) != 0;
}

bool TiPlotDataNullList::GetNull(std::int32_t index) const {
    return (At(index).Extra & NullBit) != 0;
}

void TiPlotDataNullList::SetEmpty(std::int32_t index, bool value) {
    SetBit(At(index).Extra, EmptyBit, value);
}

void TiPlotDataNullList::SetNull(std::int32_t index, bool value) {
    SetBit(At(index).Extra, NullBit, value);
}

void TiPlotDataNullList::GetXYEmptyNull(std::int32_t index, double& x, double& y, bool& empty,
                                        bool& null) const {
    const TiPlotDataNull& r = At(index);
    x = r.X;
    y = r.Y;
    empty = (r.Extra & EmptyBit) != 0;
    null = (r.Extra & NullBit) != 0;
}

// The records in storage order from the index's position on; a full ring
// wraps to the front of the storage once.
std::int32_t TiPlotDataNullList::ReadBlock(std::int32_t index, std::int32_t count,
                                           TiPlotPointBlock& block) const {
    // n from BlockLength bounds how many entries of block are written, and it is returned so the
    // caller knows how many were filled.
    const std::int32_t n = BlockLength(index, count);
    const TiPlotDataNull* records = Records();
    // MapIndex turns the logical index into a storage position. The position goes back to 0 on
    // reaching Count(), so a run that crosses the end of the storage carries on at its front.
    std::int32_t position = MapIndex(index);
    for (std::int32_t k = 0; k < n; ++k) {
        const TiPlotDataNull& r = records[position];
        block.X[k] = r.X;
        block.Y[k] = r.Y;
        block.Null[k] = (r.Extra & NullBit) != 0;
        block.Empty[k] = (r.Extra & EmptyBit) != 0;
        if (++position == Count()) {
            position = 0;
        }
    }
    return n;
}

TiPlotPointAttributes TiPlotDataNullList::GetPointAttributes(std::int32_t index) const {
    const std::uint16_t extra = At(index).Extra;
    // The attributes shared by the list come from StoredAttributes; only marker visibility and
    // style are taken per point.
    TiPlotPointAttributes a = StoredAttributes();
    a.MarkerVisible = (extra & MarkerVisibleBit) != 0;
    // For example, Extra 0x2C has bit 2 set, so the marker is visible, and (0x2C & 0x78) >> 3
    // gives style 5.
    a.MarkerStyle = TiPlotMarkerStyle((extra & MarkerStyleMask) >> MarkerStyleShift);
    return a;
}

void TiPlotDataNullList::SetPointAttributes(std::int32_t index, const TiPlotPointAttributes& value) {
    std::uint16_t& extra = At(index).Extra;
    // Only the visible bit and the four style bits are cleared before the new ones are ored in, so
    // the null and empty flags in bits 0-1 survive.
    extra = std::uint16_t((extra & ~(MarkerVisibleBit | MarkerStyleMask)) |
                          MarkerBits(value.MarkerVisible, value.MarkerStyle));
}
