// Scalar arithmetic on premultiplied ARGB32 pixels: the definition every path must match.
#pragma once

#include <cstdint>

namespace SnGraphic {

constexpr uint32_t kAlphaMask = 0xFF000000u;
constexpr uint32_t kColorMask = 0x00FFFFFFu;

// x / 255 rounded to nearest, exact for every x up to 255 * 255.
inline uint32_t Div255(uint32_t x)
{
    x += 128;
    return (x + (x >> 8)) >> 8;
}

inline uint32_t AlphaOf(uint32_t pixel)
{
    return pixel >> 24;
}

inline uint32_t ChannelOf(uint32_t pixel, int shift)
{
    return (pixel >> shift) & 0xFF;
}

// Every channel, alpha included, multiplied by factor / 255.
inline uint32_t ScalePixel(uint32_t pixel, uint32_t factor)
{
    if (factor == 255)
        return pixel;
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8)
        out |= Div255(ChannelOf(pixel, shift) * factor) << shift;
    return out;
}

// A straight-alpha tagARGB colour in premultiplied form.
inline uint32_t Premultiply(uint32_t color)
{
    const uint32_t alpha = AlphaOf(color);
    return (ScalePixel(color & kColorMask, alpha) & kColorMask) | (alpha << 24);
}

// Premultiplied source over destination. Channels saturate at 255 so that an invalid
// source (colour above its alpha) cannot wrap around.
inline uint32_t Over(uint32_t destination, uint32_t source)
{
    const uint32_t keep = 255 - AlphaOf(source);
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        uint32_t value = ChannelOf(source, shift) + Div255(ChannelOf(destination, shift) * keep);
        out |= (value > 255 ? 255 : value) << shift;
    }
    return out;
}

// Lowers colour channels above the alpha, giving a valid premultiplied pixel.
inline uint32_t ClampToAlpha(uint32_t pixel)
{
    const uint32_t alpha = AlphaOf(pixel);
    uint32_t out = alpha << 24;
    for (int shift = 0; shift < 24; shift += 8) {
        uint32_t value = ChannelOf(pixel, shift);
        out |= (value > alpha ? alpha : value) << shift;
    }
    return out;
}

} // namespace SnGraphic
