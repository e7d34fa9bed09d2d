#pragma once
// The widest number an axis label or the mouse read-out can show: the text
// prefix + FloatToStrF(pi * 10^k, format, precision, digits) for k from -100
// to 100 that is widest in a page's font. A display sizes its label and
// read-out regions for it.
//
// That takes 201 number texts and as many measurements, and a display asks
// again after every property it is given, mostly in the fonts and formats
// of the last time; every display of the window asks the same. So answers
// measured with the real fonts are kept by font, format and the current
// text settings; a page with a fake measurer (tests) is measured each time.

#include "platform/text/FloatText.h"
#include "ui/curves/PaintPage.h"

#include <string>
#include <string_view>

namespace korvan::curves {

struct WidestText {
    int Width = 0;
    std::string Text; // the first text of that width
};

// `page` measures in its font, which must be `font` (the key of what is
// kept).
WidestText WidestNumber(const TPaintPage& page, const TFont& font, std::string_view prefix,
                        TFloatFormat format, int precision, int digits);

} // namespace korvan::curves
