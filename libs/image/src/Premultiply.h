// RGBA bytes to premultiplied ARGB32.
#pragma once

#include <cstddef>

namespace snimage {

// Converts `count` pixels of RGBA bytes into premultiplied ARGB32 words (bytes B, G, R, A),
// rounding to nearest. `argb` may be the same buffer as `rgba`.
void PremultiplyRgba(const unsigned char* rgba, unsigned char* argb, size_t count);

} // namespace snimage
