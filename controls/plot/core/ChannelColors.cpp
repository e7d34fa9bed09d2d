#include "controls/plot/core/ChannelColors.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>

namespace korvan::plot {

const std::vector<TColor>& ChannelColorTable() {
    // Blue-green-red values.
    static const std::vector<TColor> table{
        0x0000FF, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0x00FF00, 0xFFFFFF, 0x000080, 0x008000, 0x008080,
        0x800000, 0x800080, 0x808000, 0x808080, 0x0000C0, 0x00C000, 0x00C0C0, 0xC00000, 0xC000C0, 0xC0C000,
        0xC0C0C0, 0x0080FF, 0x8000FF, 0x8080FF, 0xFF0080, 0xFF8000, 0xFF8080, 0x00FF80, 0x80FF00, 0x80FF80};
    return table;
}

TColor GetNextChannelColor(const std::vector<TColor>& listedColors) {
    if (listedColors.size() < 2)
        return clRed;
    // Each listed colour finds its table entry at once: naming many channels
    // one after another costs a pass over the listed colours each, not a
    // pass over the table for every one of them.
    static const std::unordered_map<TColor, std::size_t> entryOf = [] {
        std::unordered_map<TColor, std::size_t> entries;
        for (std::size_t i = 0; i < ChannelColorTable().size(); ++i)
            entries.emplace(ChannelColorTable()[i], i);
        return entries;
    }();
    std::vector<std::size_t> counts(ChannelColorTable().size(), 0);
    for (TColor used : listedColors)
        if (const auto entry = entryOf.find(used); entry != entryOf.end())
            ++counts[entry->second];
    // The first of the least used, in table order.
    const auto least = std::min_element(counts.begin(), counts.end());
    return ChannelColorTable()[std::size_t(least - counts.begin())];
}

} // namespace korvan::plot
