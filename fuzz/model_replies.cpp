// The device model's reply handling, without a window: the received byte
// stream is cut into frames and each reply goes to the model call the main
// window's dispatcher makes for its code (preset flags and names, state
// and preset pages, device information). Whatever the unit sends, the
// state and every stored preset read in hold their values inside their
// ranges, so a unit file made of them writes back into a unit.

#include "device/model/LUnitControl.h"
#include "device/model/PresetRanges.h"
#include "device/protocol/CommandCodes.h"
#include "device/protocol/Frame.h"
#include "fuzz/FuzzTarget.h"
#include "platform/text/AnsiText.h"

#include <algorithm>
#include <array>

namespace {

// A host that records nothing: the model's calls back only need answers.
class QuietHost final : public korvan::UnitHost {
public:
    bool IsUpdating() const override { return false; }
    std::uint8_t GetUnitId() const override { return 1; }
    void SendCmd(const LCmd&, bool) override {}
    void MarkOverlayChanged(int) override {}
    // A row is display text of the unit's 14 name bytes: back in the system
    // code page it takes at most those 14 bytes.
    void SetRecallPresetRow(int, const std::string& name) override { CheckRow(name); }
    void SetStorePresetRow(int, const std::string& name) override { CheckRow(name); }
    std::optional<std::string> AskSaveFileName(korvan::PresetFileKind) override { return std::nullopt; }
    void ShowInformation(std::string_view) override {}
    void ShowFileWriteError(const std::string&) override {}

private:
    static void CheckRow(const std::string& name) {
        FuzzCheck(korvan::text::ToAnsiBuffer(name).size() <= 14);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QuietHost host;
    LUnitControl model(host);
    FrameAssembler assembler(AssemblerKind::UsbNet);
    std::array<bool, korvan::kPresetSlots + 1> readIn{};
    for (std::size_t i = 0; i < size; ++i) {
        const auto frame = assembler.Push(data[i]);
        if (!frame)
            continue;
        const LCmd reply(*frame);
        const std::span<const std::uint8_t> payload = reply.GetPayload();
        const int first = payload.empty() ? 0 : payload[0];
        switch (reply.GetCode()) {
        case MCS_PRESET_FLAGS:
            model.SetPresetFlags(payload);
            model.ResetPresetNames();
            break;
        case MCS_READ_PRESET_NAME:
            model.SetPresetListName(first + 1, payload);
            break;
        case MCS_STATE_PAGE:
            model.ReceiveStateBlock(payload);
            break;
        case MCS_READ_PRESET_PAGE: {
            // The slot comes from the job, not the reply: take the ID byte.
            const int slot = reply.GetId() % 22;
            if (model.ReceivePresetBlock(slot, payload) == korvan::PageResult::Completed)
                readIn.at(static_cast<std::size_t>(slot)) = true;
            break;
        }
        case MCS_READ_EEPROM:
            model.SetDeviceInfo(payload);
            break;
        default:
            break;
        }
    }
    // What the pages assembled reads back through every getter.
    for (int ch = 0; ch < 12; ++ch) {
        (void)model.GetGain(ch);
        (void)model.GetCrossover(ch);
        (void)model.GetLinkGroupMask(ch);
    }
    FuzzCheck(!korvan::FirstFieldOutOfRange(model.GetImage()));
    for (int slot = 1; slot <= korvan::kPresetSlots; ++slot) {
        const korvan::StoredPreset& stored = model.GetStoredPreset(slot);
        if (!readIn.at(static_cast<std::size_t>(slot)))
            continue;
        // The slot keeps image bytes 0..1445; the check looks at no field
        // past them.
        PresetImage image;
        std::copy(stored.begin() + 1, stored.end(), image.bytes.begin());
        FuzzCheck(!korvan::FirstFieldOutOfRange(image, 0, stored.size() - 1));
    }
    return 0;
}
