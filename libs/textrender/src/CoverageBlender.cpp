/*
 * Blends one premultiplied colour over 32-bit pixels, through a coverage mask or at full strength
 * over a rectangle. SplitColor must prepare the colour, since the packed arithmetic relies on no
 * channel exceeding alpha. Both blend functions clip to the target first, so their inner loops
 * need no bounds tests.
 */
#include "CoverageBlender.h"

#include <algorithm>
#include <cstring>

namespace sntext {

namespace {

// Two channels at once: x holds them in bits 0-7 and 16-23. Exact round(channel * a / 255).
inline uint32_t MultiplyPair(uint32_t x, uint32_t a)
{
    // Each product plus rounding stays below 65536, so the low channel never carries into the high
    // one. For channel 200 and a 128: 25600 + 128 = 25728, plus 100, shifted by 8 gives 100.
    const uint32_t t = x * a + 0x00800080u;
    return ((t + ((t >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

// Source over destination with the colour's channel pairs scaled by coverage. Colour
// channels never exceed alpha, so no channel of the sum can pass 255.
inline void BlendPixel(unsigned char* pixel, const PremultipliedColor& c, uint32_t coverage)
{
    uint32_t redBlue = c.r << 16 | c.b;
    uint32_t alphaGreen = c.a << 16 | c.g;
    if (coverage != 255) {
        redBlue = MultiplyPair(redBlue, coverage);
        alphaGreen = MultiplyPair(alphaGreen, coverage);
    }
    // Uses alpha after coverage: alpha 128 at coverage 128 becomes 64, so 191/255 of the
    // destination remains.
    const uint32_t keep = 255 - (alphaGreen >> 16);
    uint32_t destination;
    std::memcpy(&destination, pixel, 4);
    const uint32_t result = (redBlue + MultiplyPair(destination & 0x00FF00FFu, keep)) |
                            (alphaGreen + MultiplyPair((destination >> 8) & 0x00FF00FFu, keep)) << 8;
    std::memcpy(pixel, &result, 4);
}

inline unsigned char* PixelAt(const PixelTarget& target, int64_t x, int64_t y)
{
    return target.bits + (y - target.originY) * int64_t(target.pitch) + (x - target.originX) * 4;
}

} // namespace

PremultipliedColor SplitColor(uint32_t argb)
{
    // 0x80FF4020 gives alpha 128, red lowered from 255 to 128, green 64 and blue 32.
    const unsigned a = argb >> 24;
    return {a, std::min((argb >> 16) & 0xFFu, a), std::min((argb >> 8) & 0xFFu, a),
            std::min(argb & 0xFFu, a)};
}

void BlendCoverage(const PixelTarget& target, int64_t x, int64_t y, const uint8_t* coverage,
                   int coverageWidth, int coverageHeight, const PremultipliedColor& color)
{
    // Coverage is indexed relative to the unclipped x and y: with x = -3 and a clip starting at 0,
    // reading begins at column 3.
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
