// Text with characters that draw nothing on a single line (line and
// paragraph breaks, form feed, soft hyphen) between characters of another
// face, and underlined or struck-out text in general. The layout cuts one
// run per face, so such a character alone in its face once shaped into a run
// of no glyphs that still carried the font's decoration, and drawing that
// decoration crashed.

#include "platform/gfx/Canvas.h"
#include "platform/gfx/Fonts.h"
#include "tests/platform/gfx/PixelProbe.h"
#include "tests/support/gui/GuiApplicationEnvironment.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <algorithm>
#include <string>

namespace {

struct Case {
    const char* face;
    const char* utf8;
    const char* visible; // the same text without the characters that draw nothing
    const char* name;
};

// U+0531 (an Armenian capital) and U+4E2D (a Chinese character) are in none
// of the faces asked for and come from fallback faces; the Symbol face has
// no soft hyphen (U+00AD).
constexpr Case kCases[] = {
    {"Arial", "\x0C\xD4\xB1", "\xD4\xB1", "form feed, Armenian letter"},
    {"Arial", "\xE2\x80\xA9\xD4\xB1", "\xD4\xB1", "paragraph separator, Armenian letter"},
    {"Arial", "\xE2\x80\xA8\xD4\xB1", "\xD4\xB1", "line separator, Armenian letter"},
    {"Arial", "\xD4\xB1\n\xD4\xB1\r\xD4\xB1", "\xD4\xB1\xD4\xB1\xD4\xB1",
     "Armenian letters, line feed, return"},
    {"Arial", "\xE4\xB8\xAD\xC2\xAD\xE4\xB8\xAD", "\xE4\xB8\xAD\xE4\xB8\xAD",
     "Chinese, soft hyphen, Chinese"},
    {"Symbol",
     "a\xC2\xAD"
     "b",
     "ab", "Symbol face, soft hyphen between letters"},
};

TFont FontFor(const char* face, TFontStyles style) {
    TFont f;
    f.SetName(face);
    f.SetHeight(-16);
    f.SetStyle(style);
    f.SetColor(clBlack);
    return f;
}

QImage Draw(const char* face, TFontStyles style, const std::string& text, QPoint at = QPoint(4, 4)) {
    QImage img = korvan::test::WhiteImage(90, 50);
    TCanvas canvas(&img);
    canvas.Brush().SetStyle(bsClear);
    canvas.Font().Assign(FontFor(face, style));
    canvas.TextOut(at.x(), at.y(), text);
    return img;
}

bool Dark(const QImage& img, int x, int y) {
    return qGray(img.pixel(x, y)) < 128;
}

const char* StyleName(TFontStyles style) {
    return style == fsUnderline ? "underlined" : style == fsStrikeOut ? "struck out" : "plain";
}

constexpr TFontStyles kStyles[] = {0, fsUnderline, fsStrikeOut};

} // namespace

// Such text draws, underlined and struck out too: every visible character,
// and the decoration under or through all of them. No run of no glyphs is
// kept for drawing.
TEST(DecoratedText, CharactersThatDrawNothingAloneInAFaceKeepTheDecoration) {
    for (const Case& c : kCases)
        for (TFontStyles style : kStyles)
            for (const QGlyphRun& run :
                 korvan::gfx::ShapedText(FontFor(c.face, style), QString::fromUtf8(c.utf8)))
                EXPECT_FALSE(run.glyphIndexes().isEmpty()) << c.name << ", " << StyleName(style);

    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const int baseline = 4 + korvan::gfx::FontTextMeasurer().Metrics(FontFor(c.face, 0)).Ascent;
        const QImage plain = Draw(c.face, 0, c.utf8);
        int left = plain.width(), right = -1;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x)
                if (Dark(plain, x, y)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        ASSERT_GE(right - left, 6) << "the visible characters are drawn";
        for (TFontStyles style : {fsUnderline, fsStrikeOut}) {
            SCOPED_TRACE(StyleName(style));
            const QImage decorated = Draw(c.face, style, c.utf8);
            int lost = 0;
            for (int y = 0; y < plain.height(); ++y)
                for (int x = 0; x < plain.width(); ++x)
                    lost += Dark(plain, x, y) && !Dark(decorated, x, y);
            EXPECT_EQ(lost, 0) << "the characters are drawn as without the decoration";
            // The decoration: the row that gained the most ink is inked
            // across all the characters, below the baseline or above it.
            int best = 0, bestRow = 0;
            for (int y = 0; y < decorated.height(); ++y) {
                int added = 0;
                for (int x = left; x <= right; ++x)
                    added += Dark(decorated, x, y) && !Dark(plain, x, y);
                if (added > best) {
                    best = added;
                    bestRow = y;
                }
            }
            int covered = 0;
            for (int x = left; x <= right; ++x)
                covered += Dark(decorated, x, bestRow);
            EXPECT_GT(best, 0);
            EXPECT_GE(covered, right - left) << korvan::test::Ascii(decorated);
            if (style == fsUnderline)
                EXPECT_GE(bestRow, baseline);
            else
                EXPECT_LT(bestRow, baseline);
        }
    }
}

// A character that draws nothing moves nothing: the text draws exactly as
// it does without it, where its measured width says (the characters after
// a line separator were once left out, and those after a break or soft
// hyphen alone in a face moved on by an advance the measure did not have).
TEST(DecoratedText, CharactersThatDrawNothingLeaveTheDrawingAsWithoutThem) {
    for (const Case& c : kCases)
        for (TFontStyles style : kStyles) {
            SCOPED_TRACE(std::string(c.name) + ", " + StyleName(style));
            const QImage drawn = Draw(c.face, style, c.utf8);
            const QImage without = Draw(c.face, style, c.visible);
            EXPECT_EQ(drawn, without)
                << "first difference " << korvan::test::FirstDifference(drawn, without) << "\n"
                << korvan::test::Ascii(drawn) << "\n"
                << korvan::test::Ascii(without);
        }
}

// The underline and strike-out go with the text wherever on the canvas it is
// drawn (they once moved away from it by as much again as the text's own
// place).
TEST(DecoratedText, TheDecorationMovesWithTheText) {
    for (TFontStyles style : {fsUnderline, fsStrikeOut}) {
        SCOPED_TRACE(StyleName(style));
        const QImage atCorner = Draw("Arial", style, "Ab", QPoint(0, 0));
        const QImage moved = Draw("Arial", style, "Ab", QPoint(37, 19));
        QImage expected = korvan::test::WhiteImage(90, 50);
        {
            QPainter p(&expected);
            p.drawImage(37, 19, atCorner);
        }
        EXPECT_EQ(moved, expected) << "first difference " << korvan::test::FirstDifference(moved, expected)
                                   << "\n"
                                   << korvan::test::Ascii(moved);
    }
}
