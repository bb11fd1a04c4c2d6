// The drawing functions of the C interface.
#include "core/Canvas.h"
#include "core/Texture.h"
#include "draw/Backend.h"
#include "draw/TextureDraw.h"
#include "snGraphic.h"

#include <algorithm>

// Both drawing calls end in one path: the plain form passes alpha 255, which leaves the source
// pixels unscaled, and the other form checks its arguments and hands the draw to the active
// compositor.
SNGRAPHIC_API void SNGRAPHIC_CALL DrawTexture(snGraphicCanvas* canvas,
                                              const snGraphicRect* destination,
                                              snGraphicTexture* texture,
                                              const snGraphicRect* source)
{
    DrawTextureEx(canvas, destination, texture, source, 255);
}

SNGRAPHIC_API void SNGRAPHIC_CALL DrawTextureEx(snGraphicCanvas* canvasHandle,
                                                const snGraphicRect* destination,
                                                snGraphicTexture* textureHandle,
                                                const snGraphicRect* source, int32_t alpha)
{
    SnGraphic::Canvas* canvas = SnGraphic::Canvas::FromHandle(canvasHandle);
    const SnGraphic::Texture* texture = SnGraphic::Texture::FromHandle(textureHandle);
    // A null source is not refused, because it selects the current slice or the whole texture; it
    // is passed on as it is.
    if (!canvas || !texture || !destination)
        return;
    // The clamp must come before the narrowing to a byte. An alpha of 300 becomes 255 and -1
    // becomes 0, where a bare cast would give 44 and 255.
    SnGraphic::DrawTextureOnCanvas(*canvas, *destination, *texture, source,
                                   uint8_t(std::clamp(alpha, 0, 255)),
                                   SnGraphic::ActiveCompositor());
}
