// The compositor of everyday drawing: row kernels (fast/Spans.h) instead of per-pixel
// work, direct copies where the source is opaque, two-pass bilinear stretching. The
// kernels come from one tier (fast/SpanKernels.h), chosen when the compositor is made.
#pragma once

#include "draw/Compositor.h"
#include "fast/SpanKernels.h"

namespace SnGraphic {

class FastCompositor final : public Compositor {
public:
    explicit FastCompositor(const SpanKernels& kernels) : kernels_(kernels) {}

    void Fill(const DrawTarget& target, uint32_t premultiplied, FillMode mode) const override;
    void Copy(const DrawTarget& target, const SourceImage& source, int64_t x, int64_t y,
              uint8_t alpha) const override;
    void Stretch(const DrawTarget& target, const SourceImage& source,
                 const Rect64& destination, uint8_t alpha) const override;
    void Tile(const DrawTarget& target, const SourceImage& source, const Rect64& destination,
              uint8_t alpha) const override;

private:
    const SpanKernels& kernels_;
};

} // namespace SnGraphic
