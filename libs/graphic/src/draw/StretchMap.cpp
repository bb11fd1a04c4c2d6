/*
 * Finds a stretched pixel's two source taps in 16.16 fixed point, using integers only.
 */
#include "draw/StretchMap.h"

#include <algorithm>

namespace SnGraphic {

namespace {

int64_t FloorDiv(int64_t value, int64_t divisor)
{
    // Division truncates toward zero, so a negative value with a remainder needs one less.
    int64_t q = value / divisor;
    return (value % divisor != 0 && value < 0) ? q - 1 : q;
}

} // namespace

Tap StretchTap(int64_t index, int32_t sourceLength, int64_t destLength)
{
    // (2i + 1) < 2^33 and sourceLength * 2^15 <= 2^29, so the product fits in 63 bits.
    const int64_t position =
        (2 * index + 1) * int64_t(sourceLength) * 32768 / destLength - 32768;
    const int64_t whole = FloorDiv(position, 65536);
    const int64_t fraction = position - whole * 65536;
    const int64_t last = sourceLength - 1;
    Tap tap;
    // Stretching 2 pixels to 4, index 0 has position -16384: whole -1, weight 192, and both taps
    // clamp to 0.
    tap.first = int32_t(std::clamp<int64_t>(whole, 0, last));
    tap.second = int32_t(std::clamp<int64_t>(whole + 1, 0, last));
    tap.weight = uint32_t(fraction >> 8);
    return tap;
}

} // namespace SnGraphic
