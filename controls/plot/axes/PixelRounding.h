#pragma once
// Double to integer conversions on the way to pixels. Values can be huge or
// not numbers at all (a span of 1e-300, a point at 1e300), so every
// conversion saturates instead of overflowing: NaN gives 0, values beyond
// the range give its nearest end.

#include "platform/text/Rounding.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace korvan::plot {

// value held to what a 64-bit integer holds; NaN gives 0.
inline double Within64Bits(double value) {
    constexpr double limit = 9.2e18;
    if (std::isnan(value))
        return 0;
    return value >= limit ? limit : value <= -limit ? -limit : value;
}

// Round (halves to even) held to the 64-bit range. Every point drawn passes
// here, so the common case takes the short road: below 2^51, adding and
// taking away 1.5 * 2^52 leaves the nearest integer, halves to even, as
// Round gives. The value is first kept from the compiler's sight, so that
// a fused multiply-add cannot merge the caller's product into the sum and
// round the two as one.
inline std::int64_t SaturatedRound64(double value) {
#if defined(__GNUC__)
    asm("" : "+x"(value));
#endif
    if (std::fabs(value) < 0x1p51) {
        constexpr double shift = 0x1.8p52;
        return std::int64_t((value + shift) - shift);
    }
    return Round(Within64Bits(value));
}

// Trunc held to the 64-bit range.
inline std::int64_t SaturatedTrunc64(double value) {
    return std::int64_t(Within64Bits(value));
}

inline int ClampToInt(std::int64_t value) {
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return int(value);
}

// Round (halves to even) held to the int range.
inline int SaturatedRound(double value) {
    return ClampToInt(SaturatedRound64(value));
}

} // namespace korvan::plot
