// Blends a colour OVER target pixels through 8-bit coverage.
#pragma once

#include <cstdint>

#include "PixelTarget.h"

namespace sntext {

// A premultiplied colour split into its channels, colour channels no larger than alpha.
struct PremultipliedColor {
    unsigned a, r, g, b;
};

// Channels above alpha are lowered to it, so blends never overflow.
PremultipliedColor SplitColor(uint32_t argb);

// Coverage rows of `coverageWidth` bytes, top-left at logical (x, y); only target.clip is
// touched.
void BlendCoverage(const PixelTarget& target, int64_t x, int64_t y, const uint8_t* coverage,
                   int coverageWidth, int coverageHeight, const PremultipliedColor& color);

// Full coverage over a logical rectangle (underlines).
void BlendRect(const PixelTarget& target, const Rect64& rect, const PremultipliedColor& color);

} // namespace sntext
