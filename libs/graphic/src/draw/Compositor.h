// The pixel operations every draw is made of, implemented twice: plainly (reference/) and
// fast (fast/). Both must give the same pixels; bilinear stretching may differ by a small
// stated tolerance.
#pragma once

#include "core/Filter.h"
#include "core/Rect64.h"

#include <cstddef>
#include <cstdint>

namespace SnGraphic {

// Where an operation writes: canvas pixels and the part of them it may touch.
struct DrawTarget {
    uint32_t* pixels = nullptr; // canvas pixel (0, 0)
    ptrdiff_t pitch = 0;        // pixels from one row to the next
    Rect64 clip;                // within the canvas

    uint32_t* At(int64_t x, int64_t y) const
    {
        return pixels + ptrdiff_t(y) * pitch + ptrdiff_t(x);
    }
};

// What an operation reads: a block of texture pixels and how to read them. Bilinear
// filtering never reaches outside the block.
struct SourceImage {
    const uint32_t* pixels = nullptr; // the block's top-left pixel
    ptrdiff_t pitch = 0;
    int32_t width = 0;
    int32_t height = 0;
    Filter filter;
    bool opaque = false; // every pixel draws with alpha 255

    const uint32_t* Row(int64_t y) const { return pixels + ptrdiff_t(y) * pitch; }
    uint32_t At(int64_t x, int64_t y) const { return Row(y)[ptrdiff_t(x)]; }

    // The block r (in this block's pixels, within it) as a block of its own.
    SourceImage Sub(const Rect64& r) const
    {
        SourceImage sub = *this;
        sub.pixels = Row(r.top) + ptrdiff_t(r.left);
        sub.width = int32_t(r.Width());
        sub.height = int32_t(r.Height());
        return sub;
    }
};

enum class FillMode : uint8_t { Copy, Blend };

class Compositor {
public:
    virtual ~Compositor() = default;

    // Every clip pixel becomes color (Copy) or has color blended over it (Blend).
    virtual void Fill(const DrawTarget& target, uint32_t premultiplied, FillMode mode) const = 0;

    // The source unscaled with its top-left pixel at (x, y).
    virtual void Copy(const DrawTarget& target, const SourceImage& source, int64_t x, int64_t y,
                      uint8_t alpha) const = 0;

    // The source stretched over destination with bilinear filtering.
    virtual void Stretch(const DrawTarget& target, const SourceImage& source,
                         const Rect64& destination, uint8_t alpha) const = 0;

    // The source repeated unscaled over destination from its top-left corner.
    virtual void Tile(const DrawTarget& target, const SourceImage& source,
                      const Rect64& destination, uint8_t alpha) const = 0;
};

} // namespace SnGraphic
