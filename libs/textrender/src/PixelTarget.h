// Where text is drawn: premultiplied ARGB32 pixels (bytes B, G, R, A) seen through logical
// coordinates, with the area that drawing may touch.
#pragma once

#include <cstdint>

#include "Rect64.h"

namespace sntext {

struct PixelTarget {
    unsigned char* bits = nullptr; // pixel (0, 0)
    int width = 0;
    int height = 0;
    int32_t pitch = 0;   // bytes from one row to the next
    int64_t originX = 0; // the logical point that is pixel (0, 0)
    int64_t originY = 0;
    Rect64 clip;         // logical coordinates, inside the pixels

    // The pixels as a logical rectangle.
    Rect64 Bounds() const { return {originX, originY, originX + width, originY + height}; }
};

} // namespace sntext
