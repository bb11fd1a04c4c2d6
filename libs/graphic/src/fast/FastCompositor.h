// The compositor of everyday drawing: row kernels (fast/Spans.h) instead of per-pixel
// work, direct copies where the source is opaque, two-pass bilinear stretching.
#pragma once

#include "draw/Compositor.h"

namespace SnGraphic {

class FastCompositor final : public Compositor {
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
