// The widest label number: kept answers equal a fresh measurement and follow
// the font, the format, the text settings and a fake measurer.

#include "ui/curves/WidestNumber.h"
#include "tests/support/gui/GuiApplicationEnvironment.h"

#include "platform/gfx/Fonts.h"
#include "platform/text/FormatSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

using namespace korvan::curves;

namespace {

// What the display measured before answers were kept: every candidate.
WidestText Measured(const TPaintPage& page, const std::string& prefix, TFloatFormat format, int precision,
                    int digits) {
    // Starts from a default WidestText and keeps the widest candidate seen so far, as the display
    // did before answers were kept.
    WidestText widest;
    // Candidates are pi scaled by every power of ten from 10^-100 to 10^100, 201 texts in all, so
    // small, large and exponent forms are all measured.
    for (int k = -100; k <= 100; ++k) {
        const std::string text =
            prefix + FloatToStrF(std::numbers::pi * std::pow(10.0, k), format, precision, digits);
        // Only a strictly wider text replaces the kept one, so on equal widths the candidate with
        // the smallest power of ten wins; a kept answer must break ties the same way.
        if (page.TextWidth(text) > widest.Width) {
            widest = {page.TextWidth(text), text};
        }
    }
    return widest;
}

// Builds a font from name, height and style so each case states only what differs; the heights
// passed are negative.
TFont Font(const std::string& name, int height, TFontStyles style = 0) {
    TFont font;
    font.SetName(name);
    font.SetHeight(height);
    font.SetStyle(style);
    return font;
}

// Switches the process-wide format settings to a decimal comma and a dot thousand separator for
// one scope, then restores them.
struct DecimalComma {
    // The settings are copied before they change, so the destructor can put back exactly what was
    // there.
    DecimalComma() : saved(korvan::text::CurrentFormatSettings()) {
        korvan::text::CurrentFormatSettings().DecimalSeparator = ',';
        korvan::text::CurrentFormatSettings().ThousandSeparator = '.';
    }
    ~DecimalComma() { korvan::text::CurrentFormatSettings() = saved; }
    korvan::text::FormatSettings saved;
};

} // namespace

// Covers prefix, style, height, typeface and each float format, since any of them may change which
// text is widest.
TEST(WidestNumber, KeptAnswersEqualAFreshMeasurementInEveryFontAndFormat) {
    struct Case {
        TFont font;
        const char* prefix;
        TFloatFormat format;
        int precision, digits;
    };
    const Case cases[] = {
        {Font("Arial", -11), "", ffGeneral, 4, 0},         {Font("Arial", -11), "x = ", ffGeneral, 4, 0},
        {Font("Arial", -11, fsBold), "", ffGeneral, 4, 0}, {Font("Arial", -16), "", ffGeneral, 4, 0},
        {Font("Tahoma", -11), "", ffFixed, 5, 2},          {Font("Arial", -11), "", ffNumber, 7, 1},
        {Font("Arial", -11), "", ffExponent, 3, 2},
    };
    // One page serves every case, so a kept answer for one font must not be handed back for
    // another.
    TPaintPage page;
    // Twice round: the second round is answered from what the first kept.
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            // Measured reads the page's current font while WidestNumber is given the font, so the
            // page is set first for both to measure the same thing.
            page.SetFont(c.font);
            const WidestText expected = Measured(page, c.prefix, c.format, c.precision, c.digits);
            const WidestText got = WidestNumber(page, c.font, c.prefix, c.format, c.precision, c.digits);
            EXPECT_EQ(got.Width, expected.Width) << round << " " << c.font.Name() << " " << c.prefix;
            EXPECT_EQ(got.Text, expected.Text) << round << " " << c.font.Name() << " " << c.prefix;
        }
    }
}

// Only the format settings change between the two calls; font, format, precision and digits stay
// the same.
TEST(WidestNumber, TextSettingsChangeTheAnswer) {
    TPaintPage page;
    const TFont font = Font("Arial", -11);
    page.SetFont(font);
    const WidestText point = WidestNumber(page, font, "", ffNumber, 7, 2);
    // Takes effect after the first answer is kept, so the second call must notice the changed
    // separators and not reuse that answer.
    DecimalComma comma;
    const WidestText withComma = WidestNumber(page, font, "", ffNumber, 7, 2);
    EXPECT_EQ(withComma.Text, Measured(page, "", ffNumber, 7, 2).Text);
    EXPECT_NE(withComma.Text, point.Text);
}

// While a fixed-width measurer is in place every character counts the same, which moves the widest
// text to the longest one.
TEST(WidestNumber, AFakeMeasurerIsAskedEachTime) {
    TPaintPage page;
    const TFont font = Font("Arial", -11);
    page.SetFont(font);
    // Taken before any fake is installed, to compare against once the fakes are gone.
    const WidestText real = WidestNumber(page, font, "", ffGeneral, 4, 0);
    for (int charWidth : {6, 9}) {
        // The fake lasts only for this iteration; widths 6 and 9 are tried so an answer kept under
        // one fake must not serve the other.
        korvan::gfx::ScopedTextMeasurer fake{
            std::make_unique<korvan::gfx::FixedTextMeasurer>(charWidth, 11, 2)};
        const WidestText got = WidestNumber(page, font, "", ffGeneral, 4, 0);
        // With a fixed width per character, a text of 7 characters under width 9 must measure 63.
        EXPECT_EQ(got.Width, charWidth * static_cast<int>(got.Text.size())) << charWidth;
        EXPECT_EQ(got.Text, Measured(page, "", ffGeneral, 4, 0).Text) << charWidth;
    }
    // Once the fakes are gone the real width comes back, so no answer kept under a fake is reused.
    EXPECT_EQ(WidestNumber(page, font, "", ffGeneral, 4, 0).Width, real.Width);
}
