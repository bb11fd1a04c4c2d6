#include "CoverageBlender.h"

#include <algorithm>

namespace sntext {

namespace {

// Exact round(a * b / 255) for a, b in 0..255.
inline unsigned Multiply(unsigned a, unsigned b)
{
    const unsigned value = a * b + 128;
    return (value + (value >> 8)) >> 8;
}

inline void BlendPixel(unsigned char* pixel, const PremultipliedColor& c, unsigned coverage)
{
    unsigned a = c.a, r = c.r, g = c.g, b = c.b;
    if (coverage != 255) {
        a = Multiply(a, coverage);
        r = Multiply(r, coverage);
        g = Multiply(g, coverage);
        b = Multiply(b, coverage);
    }
    const unsigned keep = 255 - a;
    pixel[0] = static_cast<unsigned char>(b + Multiply(pixel[0], keep));
    pixel[1] = static_cast<unsigned char>(g + Multiply(pixel[1], keep));
    pixel[2] = static_cast<unsigned char>(r + Multiply(pixel[2], keep));
    pixel[3] = static_cast<unsigned char>(a + Multiply(pixel[3], keep));
}

inline unsigned char* PixelAt(const PixelTarget& target, int64_t x, int64_t y)
{
    return target.bits + (y - target.originY) * int64_t(target.pitch) + (x - target.originX) * 4;
}

} // namespace

PremultipliedColor SplitColor(uint32_t argb)
{
    const unsigned a = argb >> 24;
    return {a, std::min((argb >> 16) & 0xFFu, a), std::min((argb >> 8) & 0xFFu, a),
            std::min(argb & 0xFFu, a)};
}

void BlendCoverage(const PixelTarget& target, int64_t x, int64_t y, const uint8_t* coverage,
                   int coverageWidth, int coverageHeight, const PremultipliedColor& color)
{
    const Rect64 area = Intersect(target.clip, {x, y, x + coverageWidth, y + coverageHeight});
    if (area.Empty() || color.a == 0)
        return;
    for (int64_t py = area.top; py < area.bottom; ++py) {
        const uint8_t* row = coverage + (py - y) * coverageWidth;
        unsigned char* pixel = PixelAt(target, area.left, py);
        for (int64_t px = area.left; px < area.right; ++px, pixel += 4) {
            const unsigned c = row[px - x];
            if (c != 0)
                BlendPixel(pixel, color, c);
        }
    }
}

void BlendRect(const PixelTarget& target, const Rect64& rect, const PremultipliedColor& color)
{
    const Rect64 area = Intersect(target.clip, rect);
    if (area.Empty() || color.a == 0)
        return;
    for (int64_t py = area.top; py < area.bottom; ++py) {
        unsigned char* pixel = PixelAt(target, area.left, py);
        for (int64_t px = area.left; px < area.right; ++px, pixel += 4)
            BlendPixel(pixel, color, 255);
    }
}

} // namespace sntext
