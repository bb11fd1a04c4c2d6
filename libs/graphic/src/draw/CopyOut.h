// Copies canvas pixels into 32-bit pixel memory outside the library (a DIB section).
#pragma once

#include "core/Canvas.h"
#include "snGraphic.h"

#include <cstddef>
#include <cstdint>

namespace SnGraphic {

struct OutsideBitmap {
    uint8_t* bits = nullptr;
    ptrdiff_t pitch = 0; // bytes from one row to the next, top row first
    int32_t width = 0;
    int32_t height = 0;
};

// source is in the canvas's logical coordinates, destination in bitmap pixels. The block
// copied has the smaller of the two sizes and is cut to the canvas and the bitmap. A
// colour-keyed canvas writes its key pixels as transparent black.
void CopyOut(const Canvas& canvas, const snGraphicRect& source, const OutsideBitmap& bitmap,
             const snGraphicRect& destination);

} // namespace SnGraphic
