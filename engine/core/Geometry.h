#pragma once

#include <cstdint>

// Integer pixel geometry and the 32-bit colour. All arithmetic is on signed 32-bit values
// and wraps like the product's 32-bit code instead of overflowing, so that hostile markup
// (for example a rectangle from INT_MIN to INT_MAX) cannot cause undefined behaviour.

namespace Sarnic::Type {

namespace Detail {
constexpr int32_t WrapAdd(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
constexpr int32_t WrapSub(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
} // namespace Detail

struct SNPoint {
    int32_t x = 0;
    int32_t y = 0;

    constexpr SNPoint() = default;
    constexpr SNPoint(int32_t px, int32_t py) : x(px), y(py) {}

    constexpr void Offset(int32_t dx, int32_t dy)
    {
        x = Detail::WrapAdd(x, dx);
        y = Detail::WrapAdd(y, dy);
    }
    constexpr SNPoint operator+(const SNPoint& d) const
    {
        return {Detail::WrapAdd(x, d.x), Detail::WrapAdd(y, d.y)};
    }
    constexpr SNPoint operator-(const SNPoint& d) const
    {
        return {Detail::WrapSub(x, d.x), Detail::WrapSub(y, d.y)};
    }
    constexpr bool operator==(const SNPoint& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const SNPoint& o) const { return !(*this == o); }
};

struct SNSize {
    int32_t cx = 0;
    int32_t cy = 0;

    constexpr SNSize() = default;
    constexpr SNSize(int32_t w, int32_t h) : cx(w), cy(h) {}

    constexpr bool operator==(const SNSize& o) const { return cx == o.cx && cy == o.cy; }
    constexpr bool operator!=(const SNSize& o) const { return !(*this == o); }
};

// Right and bottom are exclusive.
struct SNRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    constexpr SNRect() = default;
    constexpr SNRect(int32_t l, int32_t t, int32_t r, int32_t b)
        : left(l), top(t), right(r), bottom(b) {}

    constexpr void Set(int32_t l, int32_t t, int32_t r, int32_t b)
    {
        left = l;
        top = t;
        right = r;
        bottom = b;
    }

    constexpr int32_t Width() const { return Detail::WrapSub(right, left); }
    constexpr int32_t Height() const { return Detail::WrapSub(bottom, top); }
    constexpr SNSize Size() const { return {Width(), Height()}; }

    // Move one edge and keep the extent.
    constexpr void SetLeft(int32_t v)
    {
        right = Detail::WrapAdd(v, Width());
        left = v;
    }
    constexpr void SetTop(int32_t v)
    {
        bottom = Detail::WrapAdd(v, Height());
        top = v;
    }
    constexpr void MoveTo(int32_t x, int32_t y)
    {
        SetLeft(x);
        SetTop(y);
    }
    constexpr void MoveTo(const SNPoint& p) { MoveTo(p.x, p.y); }

    constexpr void Offset(int32_t dx, int32_t dy)
    {
        left = Detail::WrapAdd(left, dx);
        right = Detail::WrapAdd(right, dx);
        top = Detail::WrapAdd(top, dy);
        bottom = Detail::WrapAdd(bottom, dy);
    }
    constexpr SNRect OffsetCopy(int32_t dx, int32_t dy) const
    {
        SNRect r = *this;
        r.Offset(dx, dy);
        return r;
    }

    // Only a zero extent counts as empty; an inverted rectangle is not empty.
    constexpr bool IsEmpty() const { return left == right || top == bottom; }
    constexpr bool PtInRect(int32_t x, int32_t y) const
    {
        return left <= x && x < right && top <= y && y < bottom;
    }
    constexpr bool PtInRect(const SNPoint& p) const { return PtInRect(p.x, p.y); }
    constexpr void SetEmpty() { Set(0, 0, 0, 0); }

    // Both store the result in this rectangle (a or b may be this rectangle itself) and
    // answer whether it has a positive extent; when not, the result is all zero.
    bool Intersect(const SNRect& a, const SNRect& b);
    bool Union(const SNRect& a, const SNRect& b);

    constexpr bool operator==(const SNRect& o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    constexpr bool operator!=(const SNRect& o) const { return !(*this == o); }
};

// A 32-bit colour: in memory blue, green, red, alpha; as an unsigned value 0xAARRGGBB.
// Alpha 255 is opaque.
struct tagARGB {
    uint8_t blue = 0;
    uint8_t green = 0;
    uint8_t red = 0;
    uint8_t alpha = 0;

    constexpr tagARGB() = default;
    constexpr explicit tagARGB(uint32_t argb)
        : blue(static_cast<uint8_t>(argb)), green(static_cast<uint8_t>(argb >> 8)),
          red(static_cast<uint8_t>(argb >> 16)), alpha(static_cast<uint8_t>(argb >> 24)) {}
    constexpr tagARGB(uint8_t a, uint8_t r, uint8_t g, uint8_t b)
        : blue(b), green(g), red(r), alpha(a) {}

    constexpr uint32_t Value() const
    {
        return static_cast<uint32_t>(blue) | (static_cast<uint32_t>(green) << 8) |
               (static_cast<uint32_t>(red) << 16) | (static_cast<uint32_t>(alpha) << 24);
    }
    constexpr bool operator==(const tagARGB& o) const { return Value() == o.Value(); }
    constexpr bool operator!=(const tagARGB& o) const { return !(*this == o); }
};

static_assert(sizeof(SNPoint) == 8 && sizeof(SNSize) == 8 && sizeof(SNRect) == 16,
              "geometry crosses library interfaces as plain 32-bit fields");
static_assert(sizeof(tagARGB) == 4, "a colour is one 32-bit pixel");

} // namespace Sarnic::Type
