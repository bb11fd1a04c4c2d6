// Splits a nine-grid draw into the stretches of its cells.
#pragma once

#include "core/Rect64.h"
#include "core/Texture.h"

#include <cstdint>

namespace SnGraphic {

struct GridCell {
    Rect64 source;      // in the source block's pixels
    Rect64 destination; // in canvas pixels
};

// The cells, row by row, that have both a source and a destination; answers their count.
// Insets wider than the source shrink in proportion; so do the corners when the
// destination is narrower than the two insets.
int NineGridCells(const Insets& insets, int32_t sourceWidth, int32_t sourceHeight,
                  const Rect64& destination, GridCell (&cells)[9]);

} // namespace SnGraphic
