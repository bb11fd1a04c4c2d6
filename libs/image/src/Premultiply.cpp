/*
 * Scales colour by alpha and swaps red with blue, pixel by pixel.
 */
#include "Premultiply.h"

namespace snimage {

namespace {
// Exact round(value / 255) for value in 0..255*255.
inline unsigned char DivideBy255(unsigned value)
{
    value += 128;
    // For 255 * 128 = 32640: adding 128 gives 32768, then (32768 + 128) >> 8 = 128.
    return static_cast<unsigned char>((value + (value >> 8)) >> 8);
}
} // namespace

void PremultiplyRgba(const unsigned char* rgba, unsigned char* argb, size_t count)
{
    for (size_t i = 0; i < count; ++i, rgba += 4, argb += 4) {
        // All four bytes are read before any is written, which is what lets both buffers be the
        // same.
        const unsigned r = rgba[0], g = rgba[1], b = rgba[2], a = rgba[3];
        argb[0] = DivideBy255(b * a);
        argb[1] = DivideBy255(g * a);
        argb[2] = DivideBy255(r * a);
        argb[3] = static_cast<unsigned char>(a);
    }
}

} // namespace snimage
