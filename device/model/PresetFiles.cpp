/*
 * Builds and checks the ".prs" and ".unt" byte layouts over plain byte spans. Both parsers first
 * check the shared identity. A preset body is range-checked by placing it at its image offset in a
 * default PresetImage. A unit file is split into device information and 20 fixed-stride records,
 * and the UnitFile helpers reach a record's image through RecordImage. BuildUnitFile writes the
 * layout that ParseUnitFile reads.
 */
#include "device/model/PresetFiles.h"

#include "device/model/PresetRanges.h"

#include <algorithm>
#include <cctype>

namespace korvan {

namespace {

bool StartsWithIdentity(std::span<const std::uint8_t> file) {
    // The size test comes first, so std::equal never reads past a short file; each identity char
    // is cast to unsigned so a high byte compares equal.
    return file.size() >= kFileIdentity.size() &&
           std::equal(kFileIdentity.begin(), kFileIdentity.end(), file.begin(),
                      [](char c, std::uint8_t b) { return static_cast<std::uint8_t>(c) == b; });
}

std::string ToCase(std::string_view text, int (*convert)(int)) {
    std::string result(text);
    // Each char goes through unsigned char first, because passing a negative value to tolower or
    // toupper is undefined.
    for (char& c : result)
        c = static_cast<char>(convert(static_cast<unsigned char>(c)));
    return result;
}

} // namespace

std::string PresetFileText(const PresetImage& image) {
    std::string text(kFileIdentity);
    const auto* first = image.bytes.data() + kPresetBodyFirst;
    text.append(reinterpret_cast<const char*>(first), kPresetBodySize);
    return text;
}

std::optional<std::span<const std::uint8_t>> PresetFileBody(std::span<const std::uint8_t> file) {
    if (file.size() != kPresetFileSize || !StartsWithIdentity(file))
        return std::nullopt;
    return file.subspan(kFileIdentity.size(), kPresetBodySize);
}

bool PresetBodyInRange(std::span<const std::uint8_t> body) {
    if (body.size() != kPresetBodySize)
        return false;
    PresetImage image;
    std::copy(body.begin(), body.end(), image.bytes.begin() + kPresetBodyFirst);
    // Only image bytes 2..1435 came from the file, so only the fields in that span are
    // range-checked.
    return !FirstFieldOutOfRange(image, kPresetBodyFirst, kPresetBodyFirst + kPresetBodySize);
}

int UnitFile::UsedCount() const {
    int count = 0;
    for (int r = 0; r < kPresetSlots; ++r)
        count += IsUsed(r) ? 1 : 0;
    return count;
}

PresetImage UnitFile::RecordImage(int r) const {
    const UnitRecord& record = records.at(static_cast<std::size_t>(r));
    // Image byte n sits at record byte n + 1.
    PresetImage image;
    // Record bytes 1..1445 become image bytes 0..1444, dropping the slot number.
    std::copy(record.begin() + 1, record.end(), image.bytes.begin());
    return image;
}

PageData UnitFile::DownloadPage(int r, int page) const {
    const PresetImage image = RecordImage(r);
    PageData data{};
    for (std::size_t i = 0; i < kPageSize; ++i) {
        const std::size_t at = static_cast<std::size_t>(page) * kPageSize + i;
        // On the last page `at` can pass the image's end; those bytes keep the 0 that PageData{}
        // gave them.
        if (at < image.bytes.size())
            data[i] = image.bytes[at];
    }
    return data;
}

bool UnitFile::UsedRecordsInRange() const {
    for (int r = 0; r < kPresetSlots; ++r)
        if (IsUsed(r) && FirstFieldOutOfRange(RecordImage(r)))
            return false;
    return true;
}

std::optional<UnitFile> ParseUnitFile(std::span<const std::uint8_t> file) {
    if (file.size() < kUnitFileMinSize || !StartsWithIdentity(file))
        return std::nullopt;
    UnitFile unit;
    std::copy_n(file.begin() + kFileIdentity.size(), kDeviceInfoSize, unit.deviceInfo.begin());
    for (int r = 0; r < kPresetSlots; ++r) {
        // Record r starts at 34 + 1448 r; record 19 spans 27546..28991, which is why the minimum
        // size is 28992.
        const auto from =
            file.begin() + static_cast<std::ptrdiff_t>(kUnitFileRecords + r * kUnitRecordStride);
        std::copy_n(from, kUnitRecordSize, unit.records[static_cast<std::size_t>(r)].begin());
        // Only a used record must carry its own slot number; an unused record's slot byte is not
        // checked.
        if (unit.IsUsed(r) && unit.records[static_cast<std::size_t>(r)][0] != r + 1)
            return std::nullopt;
    }
    return unit;
}

Bytes BuildUnitFile(const DeviceInfo& deviceInfo, const std::array<UnitRecord, kPresetSlots>& records) {
    Bytes file;
    file.reserve(kUnitFileSize);
    file.insert(file.end(), kFileIdentity.begin(), kFileIdentity.end());
    file.insert(file.end(), deviceInfo.begin(), deviceInfo.end());
    for (const UnitRecord& record : records) {
        file.insert(file.end(), record.begin(), record.end());
        // CR LF follows every record, the last one included, giving 28994 bytes.
        file.push_back('\r');
        file.push_back('\n');
    }
    return file;
}

std::string WithFileExtension(std::string_view name, std::string_view ext) {
    const std::string lower = ToCase(ext, std::tolower);
    const std::string upper = ToCase(ext, std::toupper);
    // "song.PRS" with ".prs" gives "song.prs", but the mixed-case "song.Prs" gives "song.Prs.prs".
    if (name.ends_with(lower) || name.ends_with(upper))
        name.remove_suffix(ext.size());
    return std::string(name) + lower;
}

} // namespace korvan
