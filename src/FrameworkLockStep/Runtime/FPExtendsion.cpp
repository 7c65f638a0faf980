/*
 * Divides the magnitudes of two raw values in 64-bit steps, then rounds and restores the sign.
 */
#include "FrameworkLockStep/Runtime/FPExtendsion.h"

#include <algorithm>

namespace FrameworkLockStep::Runtime::FPExtendsion {

// Long division to 17 fraction bits, of which the last is for rounding.
FixedPoint Div(int64_t xl, int64_t yl) {
    if (yl == 0) return {};
    const auto magnitude = [](int64_t raw) { return static_cast<uint64_t>(Abs(FixedPoint::FromRaw(raw)).RawValue); };
    const bool isNegative = (xl < 0) != (yl < 0);
    uint64_t remainder = magnitude(xl);
    uint64_t divider = magnitude(yl);
    int32_t bitPos = 17;
    // Dropping a factor of 16 from the divisor saves four places: for 1 / 3, 0x30000 becomes 3 and
    // bitPos 1.
    for (; (divider & 0xF) == 0 && bitPos >= 4; bitPos -= 4) divider >>= 4;

    uint64_t quotient = 0;
    for (; remainder != 0 && bitPos >= 0; --bitPos) {
        const int32_t shift = std::min(CountLeadingZeroes(remainder), bitPos);
        remainder <<= shift;
        bitPos -= shift;
        const uint64_t digit = remainder / divider;
        // With fewer leading zeroes than bitPos, the digit would lose its top bits in the shift
        // below.
        if (CountLeadingZeroes(digit) < bitPos) return isNegative ? FixedPoint::MinValue() : FixedPoint::MaxValue();
        quotient += digit << bitPos;
        remainder = remainder % divider << 1;
    }
    // Rounded while still unsigned, so halves leave zero on both sides: 3 becomes 2 or -2.
    const auto result = FixedPoint::FromRaw(static_cast<int64_t>((quotient + 1) >> 1));
    return isNegative ? -result : result;
}

}  // namespace FrameworkLockStep::Runtime::FPExtendsion
