// Rectangles in 64-bit integers: logical coordinates minus an origin, or a destination
// 2^32 pixels wide, must not overflow on the way to the clip.
#pragma once

#include "snGraphic.h"

#include <algorithm>
#include <cstdint>

namespace SnGraphic {

struct Rect64 {
    int64_t left = 0;
    int64_t top = 0;
    int64_t right = 0;
    int64_t bottom = 0;

    static Rect64 From(const snGraphicRect& r)
    {
        return {r.left, r.top, r.right, r.bottom};
    }

    static Rect64 Sized(int64_t width, int64_t height)
    {
        return {0, 0, width, height};
    }

    int64_t Width() const { return right - left; }
    int64_t Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }

    Rect64 Offset(int64_t dx, int64_t dy) const
    {
        return {left + dx, top + dy, right + dx, bottom + dy};
    }

    // The common part; an empty result is all zero.
    Rect64 Intersect(const Rect64& other) const
    {
        Rect64 r{std::max(left, other.left), std::max(top, other.top),
                 std::min(right, other.right), std::min(bottom, other.bottom)};
        return r.IsEmpty() ? Rect64{} : r;
    }

    // Each edge saturated to the 32-bit range of the public rectangle.
    snGraphicRect ToRect() const
    {
        return {Narrow(left), Narrow(top), Narrow(right), Narrow(bottom)};
    }

private:
    static int32_t Narrow(int64_t v)
    {
        return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
    }
};

} // namespace SnGraphic
