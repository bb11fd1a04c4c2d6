// Every operation written pixel by pixel from the definitions in core/Pixel.h: slow,
// obvious, and the yardstick for the fast paths.
#pragma once

#include "draw/Compositor.h"

namespace SnGraphic {

class ReferenceCompositor final : public Compositor {
public:
    void Fill(const DrawTarget& target, uint32_t premultiplied, FillMode mode) const override;
    void Copy(const DrawTarget& target, const SourceImage& source, int64_t x, int64_t y,
              uint8_t alpha) const override;
    void Stretch(const DrawTarget& target, const SourceImage& source,
                 const Rect64& destination, uint8_t alpha) const override;
    void Tile(const DrawTarget& target, const SourceImage& source, const Rect64& destination,
              uint8_t alpha) const override;
};

} // namespace SnGraphic
