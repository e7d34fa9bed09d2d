#pragma once
// Unit files laid out by hand for the download and upload tests, with
// stored presets whose bytes tell their slot and place.

#include "tests/support/PatternImages.h"
#include "tests/support/SimUnit.h"
#include "tests/support/UnitFrames.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

namespace korvan::test {

inline const std::string UnitFileIdentity = "***KORVANV010***";
inline constexpr std::size_t UnitRecordSize = 1446;
inline const Bytes DeviceInformation = {0x4B, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 0x11};

// A stored preset (its first byte marks the slot used) whose other bytes
// tell its slot and place, each value inside its range.
inline Bytes SlotImage(int slot) {
    return StoredPatternImage(slot);
}

// Identity, device information, 20 records of 1446 bytes each with CR LF.
// A record is the slot number and image bytes 0..1444, or 0x64 filler.
inline Bytes UnitFileOf(const std::map<int, Bytes>& images) {
    Bytes file(UnitFileIdentity.begin(), UnitFileIdentity.end());
    file.insert(file.end(), DeviceInformation.begin(), DeviceInformation.end());
    for (int slot = 1; slot <= 20; ++slot) {
        const auto found = images.find(slot);
        if (found == images.end()) {
            file.insert(file.end(), UnitRecordSize, 0x64);
        } else {
            file.push_back(std::uint8_t(slot));
            file.insert(file.end(), found->second.begin(), found->second.begin() + UnitRecordSize - 1);
        }
        file.push_back('\r');
        file.push_back('\n');
    }
    return file;
}

} // namespace korvan::test
