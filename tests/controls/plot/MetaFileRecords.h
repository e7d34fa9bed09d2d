/*
 * Walks a metafile's bytes record by record and gathers what the tests check: a count per record
 * type, the text of each text record, the colour of each created brush and the rectangle of each
 * stretched bitmap. ReadRecords fills one MetaFileRecords value. The walk stops at the end record
 * or at the first record whose size cannot be right.
 */
#pragma once
// What a metafile's records draw, read back for the tests: how many
// records of each type, the texts, the brush colours and the size and
// place of each stored bitmap.

#include "controls/plot/core/MetaFile.h"
#include "controls/plot/core/MetaFileCanvas.h"

#include <QRect>
#include <QString>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace korvan::testing {

struct MetaFileRecords {
    std::map<std::uint32_t, int> counts;
    std::vector<std::string> texts;
    std::vector<std::uint32_t> brushColors;
    std::vector<QRect> bitmaps;
    // A type never seen counts zero without adding an entry to the map.
    int Count(std::uint32_t type) const {
        const auto found = counts.find(type);
        return found == counts.end() ? 0 : found->second;
    }
};

inline MetaFileRecords ReadRecords(const std::vector<std::uint8_t>& emf) {
    const auto u32 = [&](std::size_t at) {
        std::uint32_t v = 0;
        // Reads a little-endian word; bytes past the end read as zero, so a field near a short
        // tail never reads outside the vector.
        for (std::size_t i = 0; i < 4 && at + i < emf.size(); ++i)
            v |= std::uint32_t(emf[at + i]) << (8 * i);
        return v;
    };
    const auto i32 = [&](std::size_t at) { return std::int32_t(u32(at)); };
    MetaFileRecords out;
    std::size_t at = 0;
    while (at + 8 <= emf.size()) {
        const std::uint32_t type = u32(at), size = u32(at + 4);
        // A size below the 8-byte header would never advance the walk, and one past the remaining
        // bytes would read beyond the data; either ends the walk.
        if (size < 8 || size > emf.size() - at)
            break;
        ++out.counts[type];
        if (type == korvan::plot::kEmrExtTextOutW) {
            const std::uint32_t chars = u32(at + 44), offset = u32(at + 48);
            QString text;
            // Both bytes of each UTF-16 unit must lie inside this record: offset + 2i + 1 < size.
            for (std::uint32_t i = 0; i < chars && offset + 2 * i + 1 < size; ++i)
                text += QChar(char16_t(emf[at + offset + 2 * i] | emf[at + offset + 2 * i + 1] << 8));
            out.texts.push_back(text.toStdString());
        } else if (type == korvan::plot::kEmrCreateBrushIndirect) {
            out.brushColors.push_back(u32(at + 16));
        } else if (type == korvan::plot::kEmrStretchDIBits) {
            out.bitmaps.push_back(QRect(i32(at + 24), i32(at + 28), i32(at + 40), i32(at + 44)));
        }
        if (type == korvan::plot::kEmrEof)
            break;
        at += size;
    }
    return out;
}

} // namespace korvan::testing
