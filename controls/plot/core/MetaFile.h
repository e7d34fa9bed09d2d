#pragma once
// Enhanced metafiles: the header (with the creator's description), the
// drawing records, and the end record. A picture alone is stored as one
// stretched device-independent bitmap record; a recorded drawing
// (MetaFileCanvas.h) as its own records. The reader checks every record
// against the data and gives back the header fields and the first picture.

#include <QImage>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace korvan::plot {

// Encodes image (24 bits a pixel) as a metafile whose description is the
// creator's name followed by title (either may be empty). Empty for a null
// image or one beyond the picture budget.
std::vector<std::uint8_t> EncodeMetaFile(const QImage& image, const std::string& creator,
                                         const std::string& title = {});
// A metafile of width x height pixels holding `records` (each a whole
// record: type, size, body) between its header and end, with `handles`
// object handles (the reserved zeroth one included). Empty for an empty
// size or more than the format can count.
std::vector<std::uint8_t> EncodeMetaFileRecords(std::int32_t width, std::int32_t height,
                                                const std::vector<std::vector<std::uint8_t>>& records,
                                                std::uint16_t handles, const std::string& creator,
                                                const std::string& title = {});
// The record drawing `image` 1:1 with its top-left corner at (x, y).
std::vector<std::uint8_t> StretchDIBitsRecord(const QImage& image, std::int32_t x, std::int32_t y);

// The picture a stretched bitmap record holds (the whole record, its type
// and size included): 24 or 32 bits a pixel, no compression, rows
// bottom-up or top-down. Null when it holds none of those or its sizes do
// not fit the record.
QImage StretchDIBitsPicture(std::span<const std::uint8_t> record);

struct TMetaFileRecord {
    std::uint32_t Type = 0;
    std::uint32_t Size = 0;
};

struct TMetaFileInfo {
    // The picture's bounds in device pixels and its frame in 0.01 mm, both
    // inclusive as stored.
    std::int32_t BoundsLeft = 0, BoundsTop = 0, BoundsRight = 0, BoundsBottom = 0;
    std::int32_t FrameLeft = 0, FrameTop = 0, FrameRight = 0, FrameBottom = 0;
    std::uint32_t Version = 0;
    std::uint32_t Bytes = 0;
    std::uint32_t Records = 0;
    // The description's strings (creator, title), read as Latin text.
    std::vector<std::string> Description;
    std::vector<TMetaFileRecord> RecordList;
    // The first stretched bitmap record's picture; null when there is none.
    QImage Picture;
};

// Reads a metafile made of records of known sizes ending in the end record.
// None when the data is not such a metafile.
std::optional<TMetaFileInfo> ReadMetaFile(std::span<const std::uint8_t> data);

// The size of the metafile header that `data` starts with, checked against
// the data (the records follow it); none when the data starts with none.
std::optional<std::uint32_t> MetaFileHeaderSize(std::span<const std::uint8_t> data);

inline constexpr std::uint32_t kEmrHeader = 1;
inline constexpr std::uint32_t kEmrEof = 14;
inline constexpr std::uint32_t kEmrStretchDIBits = 81;

} // namespace korvan::plot
