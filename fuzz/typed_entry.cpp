// The texts a user types into the editor's number fields and the address
// and port the environment gives, each fed the input whole: every parser
// gives nothing or a value of its range, the number parsers raise nothing
// but the conversion error, and a value's own text reads back as that value.

#include "fuzz/EnvironmentValue.h"
#include "fuzz/FuzzTarget.h"
#include "platform/text/Exception.h"
#include "ui/curves/PeqGridText.h"
#include "ui/main/UnitAddress.h"
#include "ui/main/editors/DelayText.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace curves = korvan::curves;

namespace {

void CheckPeq(const std::string& text) {
    for (bool comma : {true, false})
        if (const auto step = ReadOrConversionError([&] { return curves::ParseTypedFreq(text, comma); })) {
            FuzzCheck(*step >= curves::kFreqStepMin && *step <= curves::kFreqStepMax);
            FuzzCheck(curves::ParseTypedFreq(curves::FreqText(*step), comma) == step);
        }
    if (const auto index = ReadOrConversionError([&] { return curves::ParseTypedQ(text); })) {
        FuzzCheck(*index >= 0 && *index <= curves::kQIndexMax);
        FuzzCheck(curves::ParseTypedQ(curves::QText(*index)) == index);
    }
    if (const auto index = ReadOrConversionError([&] { return curves::ParseTypedQPlain(text); }))
        FuzzCheck(*index >= 0 && *index <= curves::kQIndexMax);
    if (const auto step = ReadOrConversionError([&] { return curves::ParseTypedGain(text); })) {
        FuzzCheck(*step >= -curves::kGainStepMax && *step <= curves::kGainStepMax);
        FuzzCheck(curves::ParseTypedGain(curves::GainText(*step)) == step);
    }
    if (const auto half = ReadOrConversionError([&] { return curves::ParseTypedHalfGain(text); })) {
        FuzzCheck(*half >= -24 && *half <= 24);
        FuzzCheck(curves::ParseTypedHalfGain(curves::HalfGainText(*half)) == half);
    }
}

void CheckDelay(std::string_view text) {
    for (int unit : {0, 1, 2})
        for (int max : {0, 1, 65535})
            if (const auto samples =
                    ReadOrConversionError([&] { return korvan::editors::ReadDelayEntry(text, unit, max); }))
                FuzzCheck(*samples >= 0 && *samples <= max);
}

void CheckAddress(std::string_view text) {
    const auto address = korvan::ParseIpAddress(text);
    if (address)
        FuzzCheck(korvan::ParseIpAddress(korvan::FormatIpAddress(*address)) == address);
}

// The variable ends at the input's first zero byte; a port number of
// plain digits 1..65535 is taken, any other text gives the unit's port.
void CheckPort(const std::string& text) {
    std::uint16_t port = 0;
    std::string value;
    {
        const ScopedEnvironmentValue variable(korvan::UnitPortVariable, text);
        value = variable.Value();
        port = korvan::UnitPortNumber();
    }
    std::uint64_t number = 0;
    bool digits = !value.empty();
    for (char c : value) {
        digits = digits && c >= '0' && c <= '9';
        if (digits && number <= 65535)
            number = number * 10 + std::uint64_t(c - '0');
    }
    const bool taken = digits && number >= 1 && number <= 65535;
    FuzzCheck(port == (taken ? number : korvan::UnitPort));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    CheckPeq(text);
    CheckDelay(text);
    CheckAddress(text);
    CheckPort(text);
    return 0;
}
