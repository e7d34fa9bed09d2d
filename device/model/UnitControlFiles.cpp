// The device model's side of the ".prs" and ".unt" files.

#include "device/model/LUnitControl.h"
#include "device/protocol/CommandCodes.h"
#include "device/protocol/CommandRecords.h"
#include "platform/sys/FileIo.h"

#include <algorithm>

using namespace korvan::layout;

namespace {

// Passed as SendAlways's second argument in every send below.
constexpr bool kQueued = true;

// Bit(0x0005, 2) is 1 and Bit(0x0005, 1) is 0.
std::uint8_t Bit(std::uint16_t mask, int bit) {
    return static_cast<std::uint8_t>((mask >> bit) & 1);
}

} // namespace

std::string LUnitControl::PresetToText() const {
    return korvan::PresetFileText(Image);
}

// A body of any other size is ignored without a message. The copy overwrites Image from
// kPresetBodyFirst on, so the bytes before it keep their values.
void LUnitControl::LoadPresetAndSend(std::span<const std::uint8_t> body) {
    if (body.size() != korvan::kPresetBodySize)
        return;
    std::copy(body.begin(), body.end(), Image.bytes.begin() + korvan::kPresetBodyFirst);

    // Every parameter the file carries goes to the unit, in image order, PEQ
    // bands last (with their bypass bits); nothing is spread over link groups.
    const std::uint8_t id = Id();
    // The getters below read the Image just overwritten, so each command carries the file's value.
    SendAlways(CM_MCS_PRESETNAME(id, GetPresetNameChars()), kQueued);
    // Sends gain, polarity (any non-zero value as 1), delay and the low byte of the link mask.
    auto sendStrip = [&](int ch) {
        const auto c = static_cast<std::uint8_t>(ch);
        SendAlways(CM_MCS_GAIN(id, c, GetGain(ch)), kQueued);
        SendAlways(CM_MCS_POLARITY(id, c, GetPolarity(ch) ? 1 : 0), kQueued);
        SendAlways(CM_MCS_DELAY(id, c, GetDelay(ch)), kQueued);
        SendAlways(CM_MCS_CMD(id, MCS_LINK, c, static_cast<std::uint8_t>(GetLinkMask(ch) & 0xFF)), kQueued);
    };
    auto sendCrossover = [&](int ch) {
        const CrossoverSetting x = GetCrossover(ch);
        SendAlways(CM_MCS_HIGH_PASS(id, static_cast<std::uint8_t>(ch), x.hpFreq, x.hpType), kQueued);
        SendAlways(CM_MCS_LOW_PASS(id, static_cast<std::uint8_t>(ch), x.lpFreq, x.lpType), kQueued);
    };
    // For each input: name, gate, every GEQ band, crossover, then strip.
    for (int i = 0; i < kInputs; ++i) {
        const auto c = static_cast<std::uint8_t>(i);
        SendAlways(CM_MCS_CHANNEL_NAME(id, c, GetChannelNameChars(i)), kQueued);
        SendAlways(CM_MCS_GATE(id, c, GetGate(i)), kQueued);
        for (int b = 0; b < kGeqBands; ++b)
            SendAlways(CM_MCS_GEQ(id, c, static_cast<std::uint8_t>(b), GetGeqBand(i, b)), kQueued);
        sendCrossover(i);
        sendStrip(i);
    }
    // For each output: name, source matrix, one mix level per input, crossover, compressor,
    // limiter, then strip.
    for (int ch = kInputs; ch < kChannels; ++ch) {
        const auto c = static_cast<std::uint8_t>(ch);
        SendAlways(CM_MCS_CHANNEL_NAME(id, c, GetChannelNameChars(ch)), kQueued);
        SendAlways(CM_MCS_MATRIX(id, c, GetSourceMask(ch)), kQueued);
        for (int i = 0; i < kInputs; ++i)
            SendAlways(CM_MCS_MIX(id, c, static_cast<std::uint8_t>(i), GetMixLevel(ch, i)), kQueued);
        sendCrossover(ch);
        SendAlways(CM_MCS_COMP(id, c, GetComp(ch)), kQueued);
        SendAlways(CM_MCS_LIMIT(id, c, GetLimit(ch)), kQueued);
        sendStrip(ch);
    }
    for (int ch = 0; ch < kChannels; ++ch) {
        // A channel's mute state is bit KindIndex(ch) of the word at MuteMaskOffset(ch); one
        // 0-or-1 command is sent per channel.
        const std::uint16_t mute = Image.U16(MuteMaskOffset(ch));
        SendAlways(CM_MCS_MUTE(id, static_cast<std::uint8_t>(ch), Bit(mute, KindIndex(ch))), kQueued);
    }
    for (int ch = 0; ch < kChannels; ++ch) {
        // Each PEQ band carries its bypass bit, which is bit b of the channel's band-bypass mask.
        const std::uint16_t bypass = Image.U16(BandBypassMaskOffset(ch));
        for (int b = 0; b < PeqBandCount(ch); ++b)
            SendAlways(CM_MCS_PEQ(id, static_cast<std::uint8_t>(ch), static_cast<std::uint8_t>(b),
                                  GetPeqBand(ch, b), Bit(bypass, b)),
                       kQueued);
    }
}

bool LUnitControl::OpenPresetFile(const std::string& path) {
    const auto file = korvan::sys::ReadFileBytes(path, korvan::kPresetFileSize + 1);
    // An unreadable file and a body that cannot be extracted both become nullopt; they share the
    // range check's message below.
    const auto body = file ? korvan::PresetFileBody(*file) : std::nullopt;
    // A damaged file is refused as a whole: none of its values reaches the
    // unit, not even the ones in range.
    if (!body || !korvan::PresetBodyInRange(*body)) {
        host_.ShowInformation("SID_INFO_ERROR_FILE");
        return false;
    }
    LoadPresetAndSend(*body);
    return true;
}

// The host reports the failure with the path; the caller only sees false.
bool LUnitControl::WriteFileOrReport(const std::string& path, std::span<const std::uint8_t> data) {
    if (korvan::sys::WriteFileReplacing(path, data))
        return true;
    host_.ShowFileWriteError(path);
    return false;
}

bool LUnitControl::SavePresetFile() {
    // CRLF is appended before the name is asked for; if the dialog gives no name, nothing is
    // written and the result is false.
    std::string text = PresetToText();
    text += "\r\n";
    const auto chosen = host_.AskSaveFileName(korvan::PresetFileKind::Preset);
    if (!chosen)
        return false;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    return WriteFileOrReport(korvan::WithFileExtension(*chosen, ".prs"), {bytes, text.size()});
}

std::optional<korvan::UnitFile> LUnitControl::ReadUnitFile(const std::string& path) {
    // A file that parses but whose used records fail the range check is dropped like an unparsable
    // one, so the caller gets nullopt after the single message.
    const auto file = korvan::sys::ReadFileBytes(path, korvan::kUnitFileSize);
    auto unit = file ? korvan::ParseUnitFile(*file) : std::nullopt;
    if (unit && !unit->UsedRecordsInRange())
        unit.reset();
    if (!unit)
        host_.ShowInformation("SID_INFO_ERROR_DOWNLAOD");
    return unit;
}

bool LUnitControl::SaveUnitFile() {
    const auto chosen = host_.AskSaveFileName(korvan::PresetFileKind::Unit);
    if (!chosen)
        return false;
    // One record per preset slot. A used slot takes the first kUnitRecordSize bytes of its stored
    // preset; an unused slot is filled with kEmptyRecordFill.
    std::array<korvan::UnitRecord, korvan::kPresetSlots> records{};
    for (std::size_t n = 0; n < records.size(); ++n) {
        if (PresetUsed[n])
            std::copy_n(StoredPresets[n].begin(), korvan::kUnitRecordSize, records[n].begin());
        else
            records[n].fill(korvan::kEmptyRecordFill);
    }
    // The file is built from the device information and all the records, used or not.
    const korvan::Bytes file = korvan::BuildUnitFile(DeviceInfo, records);
    return WriteFileOrReport(korvan::WithFileExtension(*chosen, ".unt"), file);
}
