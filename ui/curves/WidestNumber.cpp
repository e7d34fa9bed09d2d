/*
 * Finds, for a prefix and a number format, the widest of 201 formatted values of pi times a power
 * of ten in a page's font. When the page measures with the real fonts, answers are kept in one
 * short list shared by every caller. WidestNumber builds a WidestKey from the font and the current
 * format settings and searches that list in order. On a miss it measures, appends the answer, and
 * drops the oldest entry once 64 are kept. A fake measurer skips the list and is measured each
 * time.
 */
#include "ui/curves/WidestNumber.h"

#include "platform/gfx/Fonts.h"
#include "platform/text/FormatSettings.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace korvan::curves {

namespace {

// Everything the answer depends on beside the measurer: the font's shape
// (its colour does not count), the number format and the text settings the
// number routines read.
struct WidestKey {
    std::string Prefix;
    TFloatFormat Format = ffGeneral;
    int Precision = 0;
    int Digits = 0;
    std::string FontName;
    int FontHeight = 0;
    TFontStyles FontStyle = 0;
    int FontCharset = 0;
    TFontPitch FontPitch = fpDefault;
    TFontQuality FontQuality = fqDefault;
    int FontOrientation = 0;
    char DecimalSeparator = '.';
    char ThousandSeparator = ',';
    std::string CurrencyString;
    int CurrencyFormat = 0;
    int NegCurrFormat = 0;
    int CurrencyDecimals = 0;
    bool operator==(const WidestKey&) const = default;
};

// Reads the format settings current at the call, so a change of separators or currency text after
// an answer was kept gives a new key and a new measurement, not the earlier answer.
WidestKey KeyOf(const TFont& font, std::string_view prefix, TFloatFormat format, int precision, int digits) {
    const text::FormatSettings& fs = text::CurrentFormatSettings();
    return {std::string(prefix),
            format,
            precision,
            digits,
            font.Name(),
            font.Height(),
            font.Style(),
            font.Charset(),
            font.Pitch(),
            font.Quality(),
            font.Orientation(),
            fs.DecimalSeparator,
            fs.ThousandSeparator,
            fs.CurrencyString,
            fs.CurrencyFormat,
            fs.NegCurrFormat,
            fs.CurrencyDecimals};
}

WidestText Measure(const TPaintPage& page, std::string_view prefix, TFloatFormat format, int precision,
                   int digits) {
    WidestText widest;
    // 201 values, from pi * 10^-100 up to pi * 10^100, so the very small and very large magnitudes
    // are measured in whatever form the format gives them.
    for (int k = -100; k <= 100; ++k) {
        std::string text(prefix);
        text += FloatToStrF(std::numbers::pi * std::pow(10.0, k), format, precision, digits);
        const int w = page.TextWidth(text);
        // Strictly greater: on a tie the text of the smaller k is kept. If every width is 0, Text
        // stays empty and Width stays 0.
        if (w > widest.Width) {
            widest.Width = w;
            widest.Text = std::move(text);
        }
    }
    return widest;
}

// A window holds a handful of fonts and formats; the list stays short.
constexpr std::size_t MaxKept = 64;

struct Kept {
    WidestKey Key;
    WidestText Answer;
};

std::vector<Kept>& KeptAnswers() {
    static std::vector<Kept> kept;
    return kept;
}

} // namespace

WidestText WidestNumber(const TPaintPage& page, const TFont& font, std::string_view prefix,
                        TFloatFormat format, int precision, int digits) {
    // The real fonts measure the same for every canvas; a fake may not.
    if (dynamic_cast<const gfx::FontTextMeasurer*>(&page.Measurer()) == nullptr)
        return Measure(page, prefix, format, precision, digits);
    WidestKey key = KeyOf(font, prefix, format, precision, digits);
    std::vector<Kept>& kept = KeptAnswers();
    for (const Kept& k : kept)
        if (k.Key == key)
            return k.Answer;
    // When the list is full, the front entry goes before the new one is appended. A hit does not
    // move an entry, so the oldest measured entry leaves first.
    if (kept.size() >= MaxKept)
        kept.erase(kept.begin());
    kept.push_back({std::move(key), Measure(page, prefix, format, precision, digits)});
    // Returns a copy of the kept answer; no reference into the list outlives the call, so a later
    // erase cannot leave the caller holding a dangling one.
    return kept.back().Answer;
}

} // namespace korvan::curves
