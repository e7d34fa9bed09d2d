/*
 * Builds a table of every ranged field of the preset image once, sorted by offset, and uses it
 * both to find the first field out of range and to bring every field back inside its range. The
 * local Table class collects entries through helpers for each kind of block. BuildTable walks the
 * inputs, then the outputs, then the global masks and words. ValueOf reads a field at its width
 * and Held brings it inside its range. Both public checks compare a value with its held value, so
 * a field counts as out of range exactly when clamping would change it.
 */
#include "device/model/PresetRanges.h"

#include <algorithm>
#include <vector>

namespace korvan {

namespace {

using namespace layout;
using Kind = FieldRange::Kind;

// Ranges shared by several fields.
constexpr std::uint16_t kEqGainMax = 240;
constexpr std::uint16_t kFreqIndexMax = 300;
constexpr std::uint8_t kQIndexMax = 100;
constexpr std::uint8_t kBandTypeMax = 8;
constexpr std::uint8_t kPassTypeMax = 20;
constexpr std::uint16_t kLevelMax = 400;
constexpr std::uint16_t kMixMax = 280;
constexpr std::uint16_t kDelayMax = 65280;
constexpr std::uint16_t kAttackMax = 998;
// Release and hold start at 9, so a zero read from the unit is raised to 9 when clamped.
constexpr std::uint16_t kReleaseMin = 9;
constexpr std::uint16_t kReleaseMax = 2999;
constexpr std::uint16_t kHoldMin = 9;
constexpr std::uint16_t kHoldMax = 998;
constexpr std::uint16_t kGateThresholdMax = 180;
constexpr std::uint16_t kDynamicsThresholdMax = 220;
constexpr std::uint16_t kRatioIndexMax = 15;
constexpr std::uint16_t kKneeMax = 12;
constexpr std::uint16_t kTestSourceMax = 3;
constexpr std::uint16_t kSineIndexMax = 30;
constexpr std::uint16_t kDelayUnitMax = 2;

// The bits of the first `count` channels or bands.
constexpr std::uint16_t Bits(int count) {
    // Bits(3) = (1 << 3) - 1 = 7, binary 111; a count of 16 gives 0xFFFF.
    return static_cast<std::uint16_t>((1u << count) - 1);
}

// Collects entries in whatever order the builder adds them; only Sorted hands them out.
class Table {
public:
    void Word(std::size_t offset, std::uint16_t min, std::uint16_t max) {
        fields_.push_back({offset, Kind::Word, min, max});
    }
    // Byte entries always have min 0.
    void Byte(std::size_t offset, std::uint8_t max) { fields_.push_back({offset, Kind::Byte, 0, max}); }
    // A mask entry keeps its allowed bits in max, and min stays 0.
    void Mask(std::size_t offset, std::uint16_t bits) {
        fields_.push_back({offset, Kind::WordMask, 0, bits});
    }

    // The band count depends on the channel; each band gets gain and frequency words and Q and
    // type bytes, at offsets relative to the band's start.
    void PeqBands(int ch) {
        for (int b = 0; b < PeqBandCount(ch); ++b) {
            const std::size_t band = PeqBandOffset(ch, b);
            Word(band + kBandGain, 0, kEqGainMax);
            Word(band + kBandFreq, 0, kFreqIndexMax);
            Byte(band + kBandQ, kQIndexMax);
            Byte(band + kBandType, kBandTypeMax);
        }
    }
    void Crossover(int ch) {
        const std::size_t x = CrossoverOffset(ch);
        Word(x + kXoverHpFreq, 0, kFreqIndexMax);
        Word(x + kXoverLpFreq, 0, kFreqIndexMax);
        Byte(x + kXoverHpType, kPassTypeMax);
        Byte(x + kXoverLpType, kPassTypeMax);
    }
    // Gain, delay and link mask; the polarity word between them is free.
    void Strip(int ch) {
        Word(GainOffset(ch), 0, kLevelMax);
        Word(DelayOffset(ch), 0, kDelayMax);
        // The link mask may hold only the low KindCount(ch) bits.
        Mask(LinkMaskOffset(ch), Bits(KindCount(ch)));
    }
    // Attack, release, knee and threshold, as the compressor and the limiter
    // hold them.
    void Dynamics(std::size_t at) {
        // The four words sit at consecutive two-byte steps from `at`.
        Word(at + 0, 0, kAttackMax);
        Word(at + 2, kReleaseMin, kReleaseMax);
        Word(at + 4, 0, kKneeMax);
        Word(at + 6, 0, kDynamicsThresholdMax);
    }

    // Callable only on an rvalue, so the entries are moved out once; sorting by offset gives the
    // image order the header promises.
    std::vector<FieldRange> Sorted() && {
        std::sort(fields_.begin(), fields_.end(),
                  [](const FieldRange& a, const FieldRange& b) { return a.offset < b.offset; });
        return std::move(fields_);
    }

private:
    std::vector<FieldRange> fields_;
};

// The order of the calls below does not matter, because Sorted reorders the entries by offset.
std::vector<FieldRange> BuildTable() {
    Table t;
    for (int i = 0; i < kInputs; ++i) {
        const std::size_t gate = GateOffset(i);
        // The gate keeps a hold word where Dynamics has knee, so its four words are listed here
        // rather than through Dynamics.
        t.Word(gate + 0, 0, kAttackMax);
        t.Word(gate + 2, kReleaseMin, kReleaseMax);
        t.Word(gate + 4, kHoldMin, kHoldMax);
        t.Word(gate + 6, 0, kGateThresholdMax);
        for (int b = 0; b < kGeqBands; ++b)
            t.Word(GeqOffset(i, b), 0, kEqGainMax);
        t.PeqBands(i);
        t.Crossover(i);
        t.Strip(i);
    }
    for (int ch = kInputs; ch < kChannels; ++ch) {
        // An output's source mask allows one bit per input.
        t.Mask(SourceMaskOffset(ch), Bits(kInputs));
        for (int i = 0; i < kInputs; ++i)
            t.Word(MixOffset(ch, i), 0, kMixMax);
        t.Crossover(ch);
        t.PeqBands(ch);
        // The compressor's first word is its ratio index; its attack-to-threshold words follow at
        // +2, laid out like the limiter's.
        t.Word(CompOffset(ch), 0, kRatioIndexMax);
        t.Dynamics(CompOffset(ch) + 2);
        t.Dynamics(LimitOffset(ch));
        t.Strip(ch);
    }
    t.Mask(kInputMuteMask, Bits(kInputs));
    t.Mask(kOutputMuteMask, Bits(kOutputs));
    for (int ch = 0; ch < kChannels; ++ch)
        t.Mask(BandBypassMaskOffset(ch), Bits(PeqBandCount(ch)));
    t.Word(kWorkMode, 0, kTestSourceMax);
    t.Word(kSineFreqIndex, 0, kSineIndexMax);
    t.Word(kDelayUnit, 0, kDelayUnitMax);
    t.Mask(kInputPeqBypassMask, Bits(kInputs));
    t.Mask(kOutputPeqBypassMask, Bits(kOutputs));
    t.Mask(kGeqBypassMask, Bits(kInputs));
    return std::move(t).Sorted();
}

std::uint16_t ValueOf(const PresetImage& image, const FieldRange& f) {
    // Byte fields read one byte; word and mask fields read the 16-bit word.
    return f.kind == Kind::Byte ? image.U8(f.offset) : image.U16(f.offset);
}

// The field's value held inside its range.
std::uint16_t Held(const FieldRange& f, std::uint16_t value) {
    // With allowed bits 0x0007, the value 0x000D is held as 0x0005; a release of 5 in 9..2999 is
    // held as 9.
    if (f.kind == Kind::WordMask)
        return static_cast<std::uint16_t>(value & f.max);
    return std::clamp(value, f.min, f.max);
}

} // namespace

std::span<const FieldRange> PresetFieldRanges() {
    // Built on the first call as a function-local static, so the returned span stays valid for the
    // rest of the program.
    static const std::vector<FieldRange> table = BuildTable();
    return table;
}

std::optional<std::size_t> FirstFieldOutOfRange(const PresetImage& image, std::size_t first,
                                                std::size_t end) {
    for (const FieldRange& f : PresetFieldRanges()) {
        // A field that lies only partly inside [first, end) is skipped; with the defaults 0 and
        // kImageSize, every field is checked.
        if (f.offset < first || f.offset + f.Size() > end)
            continue;
        const std::uint16_t value = ValueOf(image, f);
        if (Held(f, value) != value)
            return f.offset;
    }
    return std::nullopt;
}

void ClampToRanges(PresetImage& image) {
    for (const FieldRange& f : PresetFieldRanges()) {
        const std::uint16_t value = ValueOf(image, f);
        const std::uint16_t held = Held(f, value);
        // A field already in range is not rewritten, so its bytes stay as they were.
        if (held == value)
            continue;
        // The value is written back at the same width it was read.
        if (f.kind == Kind::Byte)
            image.SetU8(f.offset, static_cast<std::uint8_t>(held));
        else
            image.SetU16(f.offset, held);
    }
}

} // namespace korvan
