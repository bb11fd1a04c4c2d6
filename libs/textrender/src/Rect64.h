// Rectangles in 64-bit coordinates, so that no sum of a hostile rectangle and a text's
// extent can overflow. Right and bottom are exclusive.
#pragma once

#include <algorithm>
#include <cstdint>

namespace sntext {

struct Rect64 {
    int64_t left = 0;
    int64_t top = 0;
    int64_t right = 0;
    int64_t bottom = 0;

    int64_t Width() const { return right - left; }
    int64_t Height() const { return bottom - top; }
    bool Empty() const { return right <= left || bottom <= top; }
};

inline Rect64 Intersect(const Rect64& a, const Rect64& b)
{
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

// Floor division, for centring in rectangles narrower than their content.
inline int64_t FloorDiv(int64_t value, int64_t divisor)
{
    const int64_t quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

} // namespace sntext
