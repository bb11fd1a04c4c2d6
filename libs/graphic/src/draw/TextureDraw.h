// Turns a fill or a texture draw on a canvas into compositor operations: coordinates,
// clip, source block and the geometry of the texture's mode.
#pragma once

#include "core/Canvas.h"
#include "core/Texture.h"
#include "draw/Compositor.h"
#include "snGraphic.h"

#include <cstdint>

namespace SnGraphic {

void FillCanvasRect(Canvas& canvas, const snGraphicRect& rect, uint32_t color, FillMode mode,
                    const Compositor& compositor);

void DrawTextureOnCanvas(Canvas& canvas, const snGraphicRect& destination,
                         const Texture& texture, const snGraphicRect* source, uint8_t alpha,
                         const Compositor& compositor);

} // namespace SnGraphic
