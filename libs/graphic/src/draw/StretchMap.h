// Where a stretched destination pixel samples its source: the one mapping that every
// bilinear path shares, so that paths differ only in arithmetic, never in taps.
#pragma once

#include <cstdint>

namespace SnGraphic {

// A destination pixel's two neighbouring source pixels and the weight (0-255 of 256) of
// the second. Both indexes lie within the source; at its edges they coincide.
struct Tap {
    int32_t first = 0;
    int32_t second = 0;
    uint32_t weight = 0;
};

// Pixel centres map onto pixel centres: destination pixel i of destLength samples source
// position (i + 1/2) * sourceLength / destLength - 1/2, in 1/65536 steps. Equal lengths
// give weight 0 and first == i.
Tap StretchTap(int64_t index, int32_t sourceLength, int64_t destLength);

} // namespace SnGraphic
