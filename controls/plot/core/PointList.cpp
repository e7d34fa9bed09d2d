/*
 * Keeps fixed-size point records in one byte block that either grows on demand or, once a ring
 * size is set, holds that many records and overwrites the oldest. FTail is the storage slot of the
 * oldest record, and MapIndex turns a logical index into a slot. Steps that copy or resize the
 * block call Unwrap first, so the records lie in order from slot 0.
 */
#include "controls/plot/core/PointList.h"

#include "platform/text/Exception.h"

#include <algorithm>
#include <cstring>

namespace {

const char* const IndexOutOfBounds = "Index out of Bounds";
const char* const ExceedMaximum = "Exceed Maximum List Size";

} // namespace

// The largest count is MaxListBytes divided by the record size, so dataPointSize must be above
// zero.
TiPlotDataCustomList::TiPlotDataCustomList(std::int32_t dataPointSize)
    : FDataPointSize(dataPointSize), FMaxDataPoints(std::int32_t(MaxListBytes / dataPointSize)) {
    FStored.BarVisible = true;
}

std::int32_t TiPlotDataCustomList::MapIndex(std::int32_t index) const {
    if (index < 0 || index >= FCount) {
        throw Exception(IndexOutOfBounds);
    }
    if (FTail == 0) {
        return index;
    }
    // With 5 records and FTail 3, index 3 maps to 6 - 5 = slot 1.
    const std::int64_t p = std::int64_t(index) + FTail;
    return std::int32_t(p >= FCount ? p - FCount : p);
}

std::int32_t TiPlotDataCustomList::BlockLength(std::int32_t index, std::int32_t count) const {
    // Called only for its range check: an index outside 0..FCount-1 throws before anything is
    // read.
    MapIndex(index);
    return std::max(0, std::min({count, TiPlotPointBlock::Size, FCount - index}));
}

std::int32_t TiPlotDataCustomList::ReadBlock(std::int32_t index, std::int32_t count,
                                             TiPlotPointBlock& block) const {
    const std::int32_t n = BlockLength(index, count);
    for (std::int32_t k = 0; k < n; ++k) {
        GetXYEmptyNull(index + k, block.X[k], block.Y[k], block.Empty[k], block.Null[k]);
    }
    return n;
}

void TiPlotDataCustomList::GrowCapacity() {
    const std::int64_t c = FCapacity;
    // Capacity 100 grows to 125, capacity 10 to 26, and capacity 0 to 4.
    std::int64_t grown = c > 64 ? c + c / 4 : c > 8 ? c + 16 : c + 4;
    // The last step stops at the largest size rather than failing short of it.
    if (grown > FMaxDataPoints && c < FMaxDataPoints) {
        grown = FMaxDataPoints;
    }
    if (grown > FMaxDataPoints) {
        throw Exception(ExceedMaximum);
    }
    SetCapacity(std::int32_t(grown));
}

void TiPlotDataCustomList::Unwrap() {
    if (FTail == 0) {
        return;
    }
    std::byte* p = FList.Data();
    const std::size_t size = std::size_t(FDataPointSize);
    // With 5 records and FTail 3, slots 3 and 4 move to the front, so the oldest record sits at
    // slot 0.
    std::rotate(p, p + std::size_t(FTail) * size, p + std::size_t(FCount) * size);
    FTail = 0;
}

void TiPlotDataCustomList::SetCapacity(std::int32_t newCapacity) {
    if (newCapacity < 0 || newCapacity > FMaxDataPoints) {
        throw Exception(ExceedMaximum);
    }
    if (newCapacity == FCapacity) {
        return;
    }
    // Unwrapping first means that shrinking below FCount drops the records at the end of the
    // logical order.
    Unwrap();
    // Records are plain data, so the block may move as a whole; new room is
    // left untouched until points are written into it.
    FList.Resize(std::size_t(newCapacity) * std::size_t(FDataPointSize));
    FCapacity = newCapacity;
    FCount = std::min(FCount, newCapacity);
}

std::int32_t TiPlotDataCustomList::NextStoragePositionWhenFull(std::int32_t& addedIndex) {
    if (!FRingBufferEnabled) {
        GrowCapacity();
    }
    // An unfilled ring still appends: only a full ring reuses slots.
    if (FCount < FCapacity) {
        addedIndex = FCount;
        return FCount++;
    }
    // A full ring: the oldest record makes room for the newest.
    const std::int32_t position = FTail;
    FTail = FTail + 1 == FCount ? 0 : FTail + 1;
    addedIndex = FCount - 1;
    return position;
}

void TiPlotDataCustomList::Clear() {
    FCount = 0;
    FTail = 0;
    // A ring keeps its capacity, so it can refill without reallocating.
    if (!FRingBufferEnabled) {
        SetCapacity(0);
    }
}

void TiPlotDataCustomList::DeletePoints(std::int32_t size) {
    // At least one point must stay, while a size of zero changes nothing.
    if (size < 0 || size >= FCount) {
        throw Exception("Delete size out of Range");
    }
    DeleteOldest(size);
}

void TiPlotDataCustomList::DeleteOldest(std::int32_t size) {
    Unwrap();
    std::byte* p = FList.Data();
    const std::size_t bytes = std::size_t(FDataPointSize);
    if (size > 0) {
        std::memmove(p, p + std::size_t(size) * bytes, std::size_t(FCount - size) * bytes);
    }
    FCount -= size;
}

void TiPlotDataCustomList::SetRingBufferSize(std::int32_t value) {
    if (value < 0 || value > FMaxDataPoints) {
        throw Exception(ExceedMaximum);
    }
    if (value == 0) {
        // Off: the points stay, in order, and the list grows again from here.
        if (FRingBufferEnabled) {
            FRingBufferEnabled = false;
            Unwrap();
        }
        return;
    }
    FRingBufferEnabled = true;
    if (value == FCapacity) {
        return;
    }
    // With 10 records and a ring size of 4, the 6 oldest are deleted before the block shrinks to
    // 4.
    if (value < FCount) {
        DeleteOldest(FCount - value);
    }
    SetCapacity(value);
}
