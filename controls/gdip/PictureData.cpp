/*
 * Keeps each picture's file bytes in one Shared record per distinct content, so every PictureData
 * holding equal bytes points at the same record. The record decodes the image on first use and
 * caches derived results: the alpha test and one colour-keyed copy. SetBytes goes through the
 * process-wide table, which holds only weak references, so a record lives exactly as long as some
 * PictureData holds it. ForgetImage clears the decoded state for every holder of that record at
 * once.
 */
#include "controls/gdip/PictureData.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace korvan::gdip {

// decoded records that a decode was attempted, not that it succeeded; after a failed decode image
// stays null and no new attempt is made until ForgetImage.
struct PictureData::Shared {
    TBytes bytes;
    std::size_t hash = 0;
    bool decoded = false;
    std::unique_ptr<Gdiplus::Image> image;
    std::optional<bool> hasAlpha;
    bool keyedValid = false;
    Gdiplus::ARGB key = 0;
    std::unique_ptr<Gdiplus::Image> keyed;
};

namespace {

// Hashes the raw bytes through std::hash of a string_view over them, so equal content gives equal
// hashes.
std::size_t HashOf(std::span<const std::uint8_t> bytes) {
    return std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// Byte buffers held by some picture, by content, so that equal files share
// one decoded image. Entries die with their last holder; the table drops
// expired ones as it grows. GUI thread only, as every picture is.
class SharedTable {
public:
    std::shared_ptr<PictureData::Shared> Intern(std::span<const std::uint8_t> bytes) {
        const std::size_t hash = HashOf(bytes);
        auto range = table_.equal_range(hash);
        // Equal hashes do not prove equal content, so each live candidate is compared byte for
        // byte; expired entries fail the lock and are skipped.
        for (auto it = range.first; it != range.second; ++it)
            if (auto held = it->second.lock();
                held && held->bytes.size() == bytes.size() &&
                std::equal(held->bytes.begin(), held->bytes.end(), bytes.begin()))
                return held;
        // Expired entries are dropped only when the table reaches nextSweep_; afterwards the
        // threshold becomes twice the survivors, at least 64 (100 survivors give the next sweep at
        // 200).
        if (table_.size() >= nextSweep_)
            Sweep();
        auto made = std::make_shared<PictureData::Shared>();
        made->bytes.assign(bytes.begin(), bytes.end());
        made->hash = hash;
        // The table stores a weak_ptr, so it never keeps a record alive by itself.
        table_.emplace(hash, made);
        return made;
    }

private:
    void Sweep() {
        std::erase_if(table_, [](const auto& entry) { return entry.second.expired(); });
        nextSweep_ = std::max<std::size_t>(64, table_.size() * 2);
    }
    std::unordered_multimap<std::size_t, std::weak_ptr<PictureData::Shared>> table_;
    std::size_t nextSweep_ = 64;
};

SharedTable& Table() {
    static SharedTable table;
    return table;
}

const TBytes& NoBytes() {
    static const TBytes none;
    return none;
}

} // namespace

void PictureData::SetBytes(std::span<const std::uint8_t> bytes) {
    // Empty input drops the record instead of interning an empty buffer, so Bytes() then returns
    // NoBytes() and HasBytes() is false.
    if (bytes.empty()) {
        shared_.reset();
        return;
    }
    shared_ = Table().Intern(bytes);
}

void PictureData::Clear() {
    shared_.reset();
}

const TBytes& PictureData::Bytes() const {
    return shared_ ? shared_->bytes : NoBytes();
}

const Gdiplus::Image* PictureData::Image() const {
    if (!shared_)
        return nullptr;
    if (!shared_->decoded) {
        // Set before decoding, so a failed decode is not repeated on every call.
        shared_->decoded = true;
        auto image = Gdiplus::Image::FromBytes(shared_->bytes);
        if (image && image->IsValid())
            shared_->image = std::move(image);
    }
    return shared_->image.get();
}

bool PictureData::Decoded() const {
    return shared_ && shared_->decoded;
}

void PictureData::AdoptImage(std::unique_ptr<Gdiplus::Image> image) {
    // Ignored when any holder has already decoded these bytes; an invalid image still marks them
    // decoded, so Image() then returns null without decoding.
    if (!shared_ || shared_->decoded)
        return;
    shared_->decoded = true;
    if (image && image->IsValid())
        shared_->image = std::move(image);
}

void PictureData::ForgetImage() {
    if (!shared_)
        return;
    shared_->decoded = false;
    shared_->image.reset();
    shared_->hasAlpha.reset();
    shared_->keyedValid = false;
    shared_->keyed.reset();
}

bool PictureData::HasAlpha() const {
    const Gdiplus::Image* image = Image();
    if (!image)
        return false;
    // Computed once per decoded image; ForgetImage resets it.
    if (!shared_->hasAlpha)
        shared_->hasAlpha = image->HasAlpha();
    return *shared_->hasAlpha;
}

const Gdiplus::Image* PictureData::KeyedImage(Gdiplus::ARGB key) const {
    const Gdiplus::Image* image = Image();
    if (!image)
        return nullptr;
    // Alpha is forced opaque, so keys that differ only in alpha share the cache: 0x00FF0000 and
    // 0x80FF0000 both become 0xFFFF0000.
    key |= 0xFF000000u;
    // Only one keyed copy is kept; asking for a different key rebuilds it and discards the
    // previous one.
    if (!shared_->keyedValid || shared_->key != key) {
        Gdiplus::ImageAttributes attributes;
        attributes.SetColorKey(Gdiplus::Color(key), Gdiplus::Color(key));
        shared_->keyed =
            std::make_unique<Gdiplus::Image>(attributes.Apply(image->Qt()), image->GetRawFormat());
        shared_->key = key;
        shared_->keyedValid = true;
    }
    return shared_->keyed.get();
}

} // namespace korvan::gdip
