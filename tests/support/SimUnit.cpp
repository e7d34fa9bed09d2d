/*
 * Simulates a unit: it turns received bytes into requests, answers each one, and keeps the live
 * preset image, 20 stored slots, a 256-byte EEPROM and the lock state. Feed holds the mutex while
 * the frame reader splits the bytes, and while each request is recorded, passed through Respond
 * and counted towards later faults. Respond applies the current faults and asks Answer for a
 * reply; a setter code that Answer does not handle is written into the image by ApplySetter and
 * ApplyToChannel. Because a request is counted only after it is answered, a fault switch takes
 * effect from the following request.
 */
#include "tests/support/SimUnit.h"

#include "device/protocol/CommandCodes.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace korvan::test {

namespace img = sim_image;

namespace {

// Stores the word little-endian: 280 (0x0118) becomes 0x18 then 0x01. A word that would run past
// the end is dropped without notice.
void PutWord(Bytes& image, std::size_t offset, std::uint16_t value) {
    if (offset + 1 < image.size()) {
        image[offset] = static_cast<std::uint8_t>(value & 0xFF);
        image[offset + 1] = static_cast<std::uint8_t>(value >> 8);
    }
}

// Clears the whole field first, so a shorter text is NUL-padded. A text of `field` characters or
// more fills the field with no terminator. The range offset..offset+field must lie inside the
// image.
void PutText(Bytes& image, std::size_t offset, const char* text, std::size_t field) {
    const std::size_t n = std::min(std::strlen(text), field);
    std::fill(image.begin() + static_cast<std::ptrdiff_t>(offset),
              image.begin() + static_cast<std::ptrdiff_t>(offset + field), 0);
    std::copy(text, text + n, image.begin() + static_cast<std::ptrdiff_t>(offset));
}

// Channels are numbered 0..3 for inputs and 4..11 for outputs, as in sim_image::Channel.
bool IsInput(int ch) {
    return ch >= 0 && ch < 4;
}
bool IsOutput(int ch) {
    return ch >= 4 && ch < 12;
}
bool IsChannel(int ch) {
    return ch >= 0 && ch < 12;
}

// Little-endian, and the caller must ensure i + 1 is in range: bytes 0x2C, 0x01 give 300.
std::uint16_t WordAt(const Bytes& payload, std::size_t i) {
    return static_cast<std::uint16_t>(payload[i] | (payload[i + 1] << 8));
}

// The last byte of a frame is the XOR of all bytes before it.
bool CheckByteMatches(const Bytes& frame) {
    // An empty frame never matches. A one-byte frame matches only if that byte is 0, since the XOR
    // over no bytes is 0.
    if (frame.empty())
        return false;
    std::uint8_t check = 0;
    for (std::size_t i = 0; i + 1 < frame.size(); ++i)
        check ^= frame[i];
    return check == frame.back();
}

} // namespace

SimStrictness SimStrictness::Strict() {
    // Aggregate order follows the declaration: ackAliveAndRelease, blankEmptySlots, busyLevels,
    // checkFrames, blankEeprom.
    return {true, true, true, true, true};
}

// The payload is 38 bytes: 12 three-byte levels in bytes 0..35, then the activity word
// little-endian in 36..37. For example, -42.0f is 0xC2280000, so byte 3k+1 is 0xC2, byte 3k is
// 0x28 and byte 3k+2 is 0x00.
Bytes SimUnit::LevelPayload(const std::array<float, 12>& levels, std::uint16_t activity) {
    Bytes payload(LevelsSize, 0);
    for (std::size_t k = 0; k < levels.size(); ++k) {
        // The float's bytes from the most significant down are payload bytes
        // 3k+1, 3k and 3k+2; its lowest byte is not sent.
        const std::uint32_t bits = std::bit_cast<std::uint32_t>(levels[k]);
        payload[3 * k + 1] = static_cast<std::uint8_t>(bits >> 24);
        payload[3 * k] = static_cast<std::uint8_t>(bits >> 16);
        payload[3 * k + 2] = static_cast<std::uint8_t>(bits >> 8);
    }
    payload[36] = static_cast<std::uint8_t>(activity);
    payload[37] = static_cast<std::uint8_t>(activity >> 8);
    return payload;
}

Bytes SimUnit::BusyLevels() {
    std::array<float, 12> levels{};
    // Channel k gets -42 + 5k, so the levels run -42, -37, ... up to 13 for channel 11.
    for (std::size_t k = 0; k < levels.size(); ++k)
        levels[k] = -42.0f + 5.0f * static_cast<float>(k);
    // Compressors of outputs 1, 3, 6 and 8; limiters of outputs 2, 4, 5 and 7.
    return LevelPayload(levels, 0x5AA5);
}

// Builds the factory image in every call, using the same layout that ApplyToChannel writes.
// Channel names are InA..InD and Out1..Out8; inputs have 8 PEQ bands and outputs 9.
Bytes SimUnit::DefaultImage() {
    Bytes image(img::Size, 0);
    PutText(image, img::PresetName, "Default Preset", img::NameLength);
    static constexpr std::uint16_t inputPeq[] = {41, 71, 101, 140, 170, 200, 240, 270};
    static constexpr std::uint16_t outputPeq[] = {31, 63, 95, 127, 158, 190, 222, 253, 285};
    for (int ch = 0; ch < 12; ++ch) {
        const bool input = ch < 4;
        const std::string name =
            input ? std::string("In") + static_cast<char>('A' + ch) : "Out" + std::to_string(ch - 3);
        PutText(image, img::Channel(ch), name.c_str(), 8);
        const int bands = input ? 8 : 9;
        for (int b = 0; b < bands; ++b) {
            PutWord(image, img::PeqBand(ch, b), 120);
            PutWord(image, img::PeqBand(ch, b) + 2, input ? inputPeq[b] : outputPeq[b]);
            image[img::PeqBand(ch, b) + 4] = 35;
        }
        PutWord(image, img::Crossover(ch) + 2, 300);
        PutWord(image, img::Gain(ch), input ? 0 : 280);
        // Each channel links only to itself: the bit is its index within its own kind, so channel
        // 5 gets 0x0002.
        PutWord(image, img::LinkMask(ch), static_cast<std::uint16_t>(1u << (input ? ch : ch - 4)));
        if (input) {
            PutWord(image, img::Gate(ch) + 2, 99);
            PutWord(image, img::Gate(ch) + 4, 99);
            for (int b = 0; b < 31; ++b)
                PutWord(image, img::GeqBand(ch, b), 120);
        } else {
            // Outputs take their source from input (ch-4) mod 4: channel 9 gets mask 0x0002, so
            // Out6 is fed by InB, as Out2 is.
            PutWord(image, img::SourceMask(ch), static_cast<std::uint16_t>(1u << ((ch - 4) % 4)));
            for (int i = 0; i < 4; ++i)
                PutWord(image, img::Mix(ch, i), 280);
            const std::uint16_t dynamics[] = {49, 499, 0, 220};
            for (int i = 0; i < 4; ++i) {
                // The compressor block has five words (MCS_COMP writes five). Its first word is
                // left at 0 and words 1..4 take the defaults, while the limiter's four words take
                // them from word 0.
                PutWord(image, img::Comp(ch) + 2 + 2 * i, dynamics[i]);
                PutWord(image, img::Limit(ch) + 2 * i, dynamics[i]);
            }
        }
    }
    return image;
}

SimUnit::SimUnit() : image_(DefaultImage()) {
    // The slots hold the default image but used_ stays false, so they count as empty. The EEPROM
    // is 256 zero bytes with the 13-character text at its start; sizeof - 1 leaves out the NUL.
    slots_.fill(DefaultImage());
    const char info[] = "SIM-UNIT-0001";
    std::copy(info, info + sizeof info - 1, eeprom_.begin());
}

void SimUnit::SetDeviceId(std::uint8_t id) {
    std::lock_guard lock(mutex_);
    deviceId_ = id;
}
std::uint8_t SimUnit::DeviceId() const {
    std::lock_guard lock(mutex_);
    return deviceId_;
}
void SimUnit::SetIdentity(const std::string& text) {
    std::lock_guard lock(mutex_);
    identity_ = text;
}
void SimUnit::SetLocked(bool locked) {
    std::lock_guard lock(mutex_);
    locked_ = locked;
}
bool SimUnit::IsLocked() const {
    std::lock_guard lock(mutex_);
    return locked_;
}
void SimUnit::SetPassword(const std::string& fourCharacters) {
    std::lock_guard lock(mutex_);
    // Longer text is cut to four characters; shorter text is kept as is, and then MCS_PASS_SUBMIT
    // can never match, since it requires four.
    password_ = fourCharacters.substr(0, 4);
}
std::string SimUnit::Password() const {
    std::lock_guard lock(mutex_);
    return password_;
}
void SimUnit::SetFaults(const SimFaults& faults) {
    std::lock_guard lock(mutex_);
    faults_ = faults;
    // Resetting later_ here means a switch scheduled earlier cannot overwrite these faults
    // afterwards.
    later_.reset();
}
SimFaults SimUnit::Faults() const {
    std::lock_guard lock(mutex_);
    return faults_;
}
void SimUnit::SetFaultsAfter(std::size_t count, const SimFaults& then, std::optional<std::uint8_t> code) {
    std::lock_guard lock(mutex_);
    // A count of 0 applies the faults at once instead of scheduling them.
    if (count == 0) {
        faults_ = then;
        later_.reset();
        return;
    }
    later_ = LaterFaults{count, code, then};
}
std::size_t SimUnit::HangUps() const {
    std::lock_guard lock(mutex_);
    return hangUps_;
}
void SimUnit::SetStrictness(const SimStrictness& strictness) {
    std::lock_guard lock(mutex_);
    strict_ = strictness;
}
void SimUnit::SetLevels(const Bytes& payload) {
    std::lock_guard lock(mutex_);
    levels_ = payload;
}
void SimUnit::SetCurrentPreset(std::uint8_t preset) {
    std::lock_guard lock(mutex_);
    currentPreset_ = preset;
}
std::uint8_t SimUnit::CurrentPreset() const {
    std::lock_guard lock(mutex_);
    return currentPreset_;
}
Bytes SimUnit::Image() const {
    std::lock_guard lock(mutex_);
    return image_;
}
void SimUnit::SetImage(const Bytes& image) {
    std::lock_guard lock(mutex_);
    image_ = image;
    // Pads with zeros or truncates to the 1448-byte layout, so later fixed offsets stay in range.
    image_.resize(img::Size, 0);
}
std::uint16_t SimUnit::ImageWord(std::size_t offset) const {
    std::lock_guard lock(mutex_);
    // Returns 0 for an offset whose word does not fit in the image.
    return offset + 1 < image_.size() ? WordAt(image_, offset) : 0;
}
void SimUnit::SetStoredPreset(int slot, const Bytes& image) {
    // Slots are 1-based here; an out-of-range slot is ignored before the lock is taken.
    if (slot < 1 || slot > PresetSlots)
        return;
    std::lock_guard lock(mutex_);
    slots_[slot - 1] = image;
    slots_[slot - 1].resize(img::Size, 0);
    // Byte 0 = 0xFF marks a stored image, as MCS_STORE_PRESET does; a recall clears bytes 0 and 1
    // again.
    slots_[slot - 1][0] = 0xFF;
    used_[slot - 1] = true;
}
Bytes SimUnit::StoredImage(int slot) const {
    std::lock_guard lock(mutex_);
    // An out-of-range slot gives an empty vector rather than an image.
    return slot >= 1 && slot <= PresetSlots ? slots_[slot - 1] : Bytes{};
}
bool SimUnit::IsSlotUsed(int slot) const {
    std::lock_guard lock(mutex_);
    return slot >= 1 && slot <= PresetSlots && used_[slot - 1];
}
Bytes SimUnit::DeviceInfo() const {
    std::lock_guard lock(mutex_);
    return {eeprom_.begin(), eeprom_.begin() + DeviceInfoSize};
}
void SimUnit::SetDeviceInfo(const Bytes& info) {
    std::lock_guard lock(mutex_);
    // A shorter info overwrites only its own prefix; a longer one is cut at 18 bytes.
    std::copy_n(info.begin(), std::min(info.size(), DeviceInfoSize), eeprom_.begin());
}

std::vector<UnitRequest> SimUnit::Received() const {
    std::lock_guard lock(mutex_);
    return received_;
}
std::size_t SimUnit::ReceivedCount() const {
    std::lock_guard lock(mutex_);
    return received_.size();
}
bool SimUnit::WaitForReceived(std::size_t count, std::chrono::milliseconds bound) const {
    std::unique_lock lock(mutex_);
    // The predicate is checked under the lock and rechecked on each notify_all from Feed. The call
    // returns false if `bound` passes first.
    return receivedChanged_.wait_for(lock, bound, [&] { return received_.size() >= count; });
}
void SimUnit::ClearReceived() {
    std::lock_guard lock(mutex_);
    received_.clear();
}
void SimUnit::SetObserver(std::function<void(const UnitRequest&)> observer) {
    std::lock_guard lock(mutex_);
    observer_ = std::move(observer);
}

// Takes no lock: it is reached only from Answer, which runs inside Feed's locked section, so the
// caller must hold mutex_.
void SimUnit::SetWord(std::size_t offset, std::uint16_t value) {
    PutWord(image_, offset, value);
}

void SimUnit::SetBit(std::size_t maskOffset, int bit, bool on) {
    // Example: bit 2 turned on in mask 0x0001 gives 0x0005. The mask is read little-endian, just
    // as SetWord writes it.
    std::uint16_t mask = WordAt(image_, maskOffset);
    mask =
        on ? static_cast<std::uint16_t>(mask | (1u << bit)) : static_cast<std::uint16_t>(mask & ~(1u << bit));
    SetWord(maskOffset, mask);
}

// One call may yield several requests, and an output only for those that get an answer. The
// observer is copied under the lock but called after it is released: mutex_ is not recursive, so
// an observer that calls Received or IsLocked would otherwise deadlock.
std::vector<SimOutput> SimUnit::Feed(const std::uint8_t* bytes, std::size_t length) {
    std::vector<SimOutput> outputs;
    std::vector<UnitRequest> requests;
    std::function<void(const UnitRequest&)> observer;
    {
        std::lock_guard lock(mutex_);
        requests = reader_.Feed(bytes, length);
        observer = observer_;
        for (const auto& request : requests) {
            received_.push_back(request);
            if (auto output = Respond(request))
                outputs.push_back(std::move(*output));
            // Counting after Respond means the count-th request is still answered under the old
            // faults.
            CountTowardsLaterFaults(request.code);
        }
    }
    receivedChanged_.notify_all();
    if (observer)
        for (const auto& request : requests)
            observer(request);
    return outputs;
}

// Sets the delay even for a hang-up. A dropLink fault fires once: it is cleared and counted, no
// bytes are sent, and Answer is not called, so that request changes no state.
std::optional<SimOutput> SimUnit::Respond(const UnitRequest& request) {
    SimOutput output;
    output.delayMs = faults_.delayMs;
    if (faults_.dropLink) {
        faults_.dropLink = false;
        ++hangUps_;
        output.dropLink = true;
        return output;
    }
    // The frame is rejected before Answer, so a frame with a bad check byte applies nothing
    // either.
    if (strict_.checkFrames && !CheckByteMatches(request.frame))
        return std::nullopt;
    const auto answer = Answer(request);
    // When silent is set, Answer has already run, so setters still change the image; only the
    // reply is suppressed.
    if (faults_.silent || !answer)
        return std::nullopt;
    // When garbageInsteadOfReply is set, the output carries only the garbage bytes, and it is
    // still returned even if that list is empty.
    output.bytes = faults_.garbage;
    if (!faults_.garbageInsteadOfReply) {
        Bytes reply = UnitReply(faults_.replyId.value_or(deviceId_), answer->first, answer->second);
        // The reply is cut only when it is longer: with shortReply = 3, only its first 3 bytes are
        // sent.
        if (faults_.shortReply > 0 && faults_.shortReply < reply.size())
            reply.resize(faults_.shortReply);
        output.bytes.insert(output.bytes.end(), reply.begin(), reply.end());
    }
    return output;
}

void SimUnit::CountTowardsLaterFaults(std::uint8_t code) {
    // With a code set, other requests are not counted. For example, count 2 for page reads
    // switches on the second page read, whatever came in between.
    if (!later_ || (later_->code && *later_->code != code))
        return;
    if (--later_->count > 0)
        return;
    faults_ = later_->faults;
    later_.reset();
}

std::optional<std::pair<std::uint8_t, Bytes>> SimUnit::Answer(const UnitRequest& request) {
    const Bytes& p = request.payload;
    // Query codes reply under their own code; setters and commands reply with an empty ACK.
    const auto ack = std::make_pair(MCS_ACK, Bytes{});
    switch (request.code) {
    case MCS_CONNECT:
        return std::make_pair(MCS_CONNECT, Bytes{});
    case MCS_ALIVE:
    case MCS_RELEASE:
        // The lenient reply echoes the request's own code with no payload.
        return strict_.ackAliveAndRelease ? ack : std::make_pair(request.code, Bytes{});
    case MCS_IDENTITY:
        return std::make_pair(MCS_IDENTITY, Bytes(identity_.begin(), identity_.end()));
    case MCS_CURRENT_PRESET:
        return std::make_pair(MCS_CURRENT_PRESET, Bytes{currentPreset_});
    case MCS_LOCK_STATE:
        // Six bytes, the last being 1 while locked.
        return std::make_pair(MCS_LOCK_STATE,
                              Bytes{0, 0, 0, 0, 0, static_cast<std::uint8_t>(locked_ ? 1 : 0)});
    case MCS_PASS_SUBMIT: {
        // The payload is a kind byte followed by four password bytes. Only kind 0 unlocks, and the
        // reply is {kind, match}. With the default password, {0,'8','3','6','2'} unlocks and gets
        // {0,1}.
        const std::uint8_t kind = p.empty() ? 0 : p[0];
        const bool match =
            p.size() >= 5 && password_.size() == 4 &&
            std::equal(p.begin() + 1, p.begin() + 5, password_.begin(),
                       [](std::uint8_t a, char b) { return a == static_cast<std::uint8_t>(b); });
        if (match && kind == 0)
            locked_ = false;
        return std::make_pair(MCS_PASS_SUBMIT, Bytes{kind, static_cast<std::uint8_t>(match ? 1 : 0)});
    }
    case MCS_SET_LOCK:
        // The first four bytes become the new password and lock the unit; a shorter payload
        // changes nothing but is still ACKed.
        if (p.size() >= 4) {
            password_.assign(p.begin(), p.begin() + 4);
            locked_ = true;
        }
        return ack;
    case MCS_PRESET_FLAGS: {
        Bytes flags(PresetSlots, 0);
        for (int i = 0; i < PresetSlots; ++i)
            flags[i] = used_[i] ? 0xFF : 0x00;
        return std::make_pair(MCS_PRESET_FLAGS, flags);
    }
    case MCS_READ_PRESET_NAME:
        // The index here is 0-based (0..19), unlike the 1-based slots of SELECT, RECALL and STORE.
        return std::make_pair(MCS_READ_PRESET_NAME, PresetName(p.empty() ? 0 : p[0]));
    case MCS_READ_STATE_PAGE:
        // A state page comes back under 0x24.
        return std::make_pair(MCS_STATE_PAGE, Page(request.code, p.empty() ? 0 : p[0]));
    case MCS_READ_PRESET_PAGE:
        // Reads from the slot chosen by MCS_SELECT_PRESET, or from the live image when none is
        // selected; see Page.
        return std::make_pair(MCS_READ_PRESET_PAGE, Page(request.code, p.empty() ? 0 : p[0]));
    case MCS_SELECT_PRESET:
        // 1-based; 0 or a value above 20 makes preset page reads come from the live image.
        selectedSlot_ = p.empty() ? 0 : p[0];
        return ack;
    case MCS_RECALL_PRESET: {
        // 0 loads the factory image. A used slot is copied with its marker bytes cleared. An
        // unused or out-of-range slot leaves the image as it is, yet currentPreset_ still becomes
        // n.
        const int n = p.empty() ? 0 : p[0];
        if (n == 0)
            image_ = DefaultImage();
        else if (n <= PresetSlots && used_[n - 1]) {
            image_ = slots_[n - 1];
            image_[0] = image_[1] = 0;
        }
        currentPreset_ = static_cast<std::uint8_t>(n);
        return ack;
    }
    case MCS_STORE_PRESET: {
        const int n = p.empty() ? 0 : p[0];
        // Any n outside 1..20 stores nothing but is still ACKed.
        if (n >= 1 && n <= PresetSlots) {
            slots_[n - 1] = image_;
            slots_[n - 1][0] = 0xFF;
            used_[n - 1] = true;
            currentPreset_ = static_cast<std::uint8_t>(n);
        }
        return ack;
    }
    case MCS_FACTORY_RESET:
        image_ = DefaultImage();
        slots_.fill(DefaultImage());
        used_.fill(false);
        currentPreset_ = 0;
        return ack;
    case MCS_PRESETNAME:
        // Takes exactly the first 14 bytes; a shorter payload is ignored.
        if (p.size() >= img::NameLength)
            std::copy_n(p.begin(), img::NameLength, image_.begin() + img::PresetName);
        return ack;
    case MCS_READ_EEPROM:
        return std::make_pair(MCS_READ_EEPROM, ReadEeprom(p));
    case MCS_WRITE_EEPROM:
        // The layout is a little-endian address, a count, then the data. The writes stop at the
        // data actually sent and skip addresses past 255. For example, {0x10,0x00,2,0xAA,0xBB}
        // writes addresses 16 and 17.
        if (p.size() >= 3) {
            const std::size_t address = WordAt(p, 0);
            for (std::size_t i = 0; i < p[2] && 3 + i < p.size(); ++i)
                if (address + i < eeprom_.size())
                    eeprom_[address + i] = p[3 + i];
        }
        return ack;
    case MCS_DOWNLOAD: {
        // The preset byte is a 0-based slot index, and a missing preset byte defaults to
        // PresetSlots, which writes nothing. The data lands at page × 50: page 3 of preset 0 fills
        // bytes 150.. of slot 1. The 0xFF marker is not set here, though the slot is marked used.
        const int page = p.empty() ? 0 : p[0];
        const int preset = p.size() > 1 ? p[1] : PresetSlots;
        if (preset < PresetSlots && p.size() > 2) {
            Bytes& slot = slots_[preset];
            for (std::size_t i = 2; i < p.size(); ++i) {
                const std::size_t at = static_cast<std::size_t>(page) * PageSize + (i - 2);
                if (at < slot.size())
                    slot[at] = p[i];
            }
            used_[preset] = true;
        }
        // Downloads draw on the same wrongPages budget as page reads.
        return std::make_pair(MCS_DOWNLOAD, Bytes{static_cast<std::uint8_t>(PageNumber(page))});
    }
    case MCS_COPY_CHANNEL:
        // Copies only between channels of the same kind. Inputs copy block bytes 8..137 (gate
        // through delay) and outputs copy 18..101 (crossover through delay). Name, link mask, and
        // the outputs' source mask and mix levels are left alone, as are the mute bits, which live
        // in shared masks.
        if (p.size() >= 2 && IsChannel(p[0]) && IsChannel(p[1]) && IsInput(p[0]) == IsInput(p[1])) {
            const bool input = IsInput(p[0]);
            const std::size_t from = input ? 8 : 18, to = input ? 138 : 102;
            std::copy(image_.begin() + img::Channel(p[0]) + from, image_.begin() + img::Channel(p[0]) + to,
                      image_.begin() + img::Channel(p[1]) + from);
        }
        return ack;
    case MCS_LEVELS:
        // Levels set by SetLevels win; otherwise the busy payload under strictness, else 38 zero
        // bytes.
        return std::make_pair(MCS_LEVELS, levels_              ? *levels_
                                          : strict_.busyLevels ? BusyLevels()
                                                               : Bytes(LevelsSize, 0));
    default:
        // Any code not handled above, known setter or not, is ACKed.
        ApplySetter(request);
        return ack;
    }
}

Bytes SimUnit::PresetName(int index) const {
    Bytes reply(1 + img::NameLength, 0);
    reply[0] = static_cast<std::uint8_t>(index);
    // Without blankEmptySlots, an empty slot reports its default image's name. An index of 20 or
    // more gives 14 zero bytes.
    if (index < PresetSlots && (used_[index] || !strict_.blankEmptySlots))
        std::copy_n(slots_[index].begin() + img::PresetName, img::NameLength, reply.begin() + 1);
    return reply;
}

// The reply is a page number byte, 50 data bytes, then pageExtraBytes zeros. Page 28 covers bytes
// 1400..1449, so its last two bytes lie past the 1448-byte image and read 0.
Bytes SimUnit::Page(std::uint8_t code, int page) {
    const bool slot = code == MCS_READ_PRESET_PAGE && selectedSlot_ >= 1 && selectedSlot_ <= PresetSlots;
    const bool blank = slot && strict_.blankEmptySlots && !used_[selectedSlot_ - 1];
    const Bytes& source = slot ? slots_[selectedSlot_ - 1] : image_;
    Bytes reply{static_cast<std::uint8_t>(PageNumber(page))};
    for (std::size_t i = 0; i < PageSize; ++i) {
        const std::size_t at = static_cast<std::size_t>(page) * PageSize + i;
        reply.push_back(!blank && at < source.size() ? source[at] : 0);
    }
    reply.insert(reply.end(), faults_.pageExtraBytes, 0);
    return reply;
}

int SimUnit::PageNumber(int page) {
    // Each faulty reply uses up one: with wrongPages 2, the next two replies report page + 1, then
    // numbering is correct again.
    if (faults_.wrongPages <= 0)
        return page;
    --faults_.wrongPages;
    return page + 1;
}

Bytes SimUnit::ReadEeprom(const Bytes& request) const {
    Bytes reply;
    // The address is little-endian, followed by a count byte. Addresses past 255 read 0xFF; under
    // blankEeprom, everything from byte 18 up reads 0x00. For example, {0,0,18} returns the device
    // information.
    if (request.size() >= 3) {
        const std::size_t address = WordAt(request, 0);
        for (std::size_t at = address; at < address + request[2]; ++at) {
            if (strict_.blankEeprom && at >= DeviceInfoSize)
                reply.push_back(0x00);
            else
                reply.push_back(at < eeprom_.size() ? eeprom_[at] : 0xFF);
        }
    }
    return reply;
}

namespace {

// The setters the unit applies over the edited channel's link group.
bool AppliesToLinkGroup(std::uint8_t code) {
    // MCS_LINK, MCS_MATRIX, MCS_MIX, names and bypasses are not listed, so they touch only the
    // channel they name.
    switch (code) {
    case MCS_GAIN:
    case MCS_MUTE:
    case MCS_POLARITY:
    case MCS_DELAY:
    case MCS_LOW_PASS:
    case MCS_HIGH_PASS:
    case MCS_PEQ:
    case MCS_GEQ:
    case MCS_GATE:
    case MCS_COMP:
    case MCS_LIMIT:
        return true;
    default:
        return false;
    }
}

} // namespace

// One record per edit reaches the unit; the unit itself writes the value
// into every channel of the same kind whose bit the edited channel's link
// mask holds.
void SimUnit::ApplySetter(const UnitRequest& request) {
    // The edited channel is set first; then every other channel of its kind whose bit is in its
    // mask is set. Bit j means channel first + j: output 5 with mask 0x0005 also sets channels 4
    // and 6.
    const int ch = request.payload.empty() ? -1 : request.payload[0];
    ApplyToChannel(request);
    if (!IsChannel(ch) || !AppliesToLinkGroup(request.code))
        return;
    const int first = IsInput(ch) ? 0 : 4;
    const int count = IsInput(ch) ? 4 : 8;
    const std::uint16_t mask =
        static_cast<std::uint16_t>(image_[img::LinkMask(ch)] | (image_[img::LinkMask(ch) + 1] << 8));
    for (int j = 0; j < count; ++j) {
        if (first + j == ch || !(mask & (1u << j)))
            continue;
        UnitRequest member = request;
        // The copy keeps every other payload byte and replaces only the channel number.
        member.payload[0] = static_cast<std::uint8_t>(first + j);
        ApplyToChannel(member);
    }
}

// Each case checks the channel kind and a minimum payload length; a request that fails is ignored
// yet still ACKed by Answer.
void SimUnit::ApplyToChannel(const UnitRequest& request) {
    const Bytes& p = request.payload;
    const int ch = p.empty() ? -1 : p[0];
    switch (request.code) {
    case MCS_GAIN:
        if (IsChannel(ch) && p.size() >= 3)
            SetWord(img::Gain(ch), WordAt(p, 1));
        break;
    case MCS_MUTE:
        if (IsChannel(ch) && p.size() >= 2)
            SetBit(IsInput(ch) ? img::InputMuteMask : img::OutputMuteMask, IsInput(ch) ? ch : ch - 4,
                   p[1] != 0);
        break;
    case MCS_POLARITY:
        if (IsChannel(ch) && p.size() >= 2)
            SetWord(img::Polarity(ch), p[1]);
        break;
    case MCS_DELAY:
        if (IsChannel(ch) && p.size() >= 3)
            SetWord(img::Delay(ch), WordAt(p, 1));
        break;
    case MCS_LOW_PASS:
    case MCS_HIGH_PASS:
        if (IsChannel(ch) && p.size() >= 4) {
            const bool low = request.code == MCS_LOW_PASS;
            // High pass sits at +0 and low pass at +2; p[3] goes to byte +4 for high pass and +5
            // for low pass.
            SetWord(img::Crossover(ch) + (low ? 2 : 0), WordAt(p, 1));
            image_[img::Crossover(ch) + (low ? 5 : 4)] = p[3];
        }
        break;
    case MCS_PEQ:
        // The payload is channel, band, two words, two bytes, then a bypass flag. Per-channel band
        // bypass masks sit at 1412 + 2·ch, ending just before WorkMode at 1436.
        if (IsChannel(ch) && p.size() >= 9 && p[1] < (IsInput(ch) ? 8 : 9)) {
            const std::size_t band = img::PeqBand(ch, p[1]);
            SetWord(band, WordAt(p, 2));
            SetWord(band + 2, WordAt(p, 4));
            image_[band + 4] = p[6];
            image_[band + 5] = p[7];
            SetBit(img::BandBypassMasks + 2 * ch, p[1], p[8] != 0);
        }
        break;
    case MCS_GEQ:
        if (IsInput(ch) && p.size() >= 4 && p[1] < 31)
            SetWord(img::GeqBand(ch, p[1]), WordAt(p, 2));
        break;
    case MCS_GATE:
        // The gate takes four words, like the limiter; the compressor takes five.
        if (IsInput(ch) && p.size() >= 9)
            for (int i = 0; i < 4; ++i)
                SetWord(img::Gate(ch) + 2 * i, WordAt(p, 1 + 2 * i));
        break;
    case MCS_COMP:
        if (IsOutput(ch) && p.size() >= 11)
            for (int i = 0; i < 5; ++i)
                SetWord(img::Comp(ch) + 2 * i, WordAt(p, 1 + 2 * i));
        break;
    case MCS_LIMIT:
        if (IsOutput(ch) && p.size() >= 9)
            for (int i = 0; i < 4; ++i)
                SetWord(img::Limit(ch) + 2 * i, WordAt(p, 1 + 2 * i));
        break;
    case MCS_MATRIX:
        if (IsOutput(ch) && p.size() >= 2)
            SetWord(img::SourceMask(ch), p[1]);
        break;
    case MCS_MIX:
        if (IsOutput(ch) && p.size() >= 4 && p[1] < 4)
            SetWord(img::Mix(ch, p[1]), WordAt(p, 2));
        break;
    case MCS_LINK:
        if (IsChannel(ch) && p.size() >= 2)
            SetWord(img::LinkMask(ch), p[1]);
        break;
    case MCS_PEQ_BYPASS:
        if (IsChannel(ch) && p.size() >= 2)
            SetBit(IsInput(ch) ? img::InputPeqBypass : img::OutputPeqBypass, IsInput(ch) ? ch : ch - 4,
                   p[1] != 0);
        break;
    case MCS_GEQ_BYPASS:
        if (IsInput(ch) && p.size() >= 2)
            SetBit(img::GeqBypass, ch, p[1] != 0);
        break;
    case MCS_CHANNEL_NAME:
        if (IsChannel(ch) && p.size() >= 9)
            std::copy(p.begin() + 1, p.begin() + 9, image_.begin() + img::Channel(ch));
        break;
    case MCS_DELAYUNIT:
        // Here payload[0] is a value, not a channel; these codes are not in the link group, so
        // ApplySetter adds nothing.
        if (!p.empty())
            SetWord(img::DelayUnit, p[0]);
        break;
    case MCS_WORK_MODE:
        if (p.size() >= 2) {
            SetWord(img::WorkMode, p[0]);
            SetWord(img::SineFrequency, p[1]);
        }
        break;
    default:
        break;
    }
}

} // namespace korvan::test
