/*
 * Draws fills, copies, stretches and tiles one pixel at a time and keeps no state between calls.
 * The three image operations cut their destination down to the target's clip, then give BlendEach
 * a lambda that turns a canvas position into one filtered source pixel; BlendEach scales that
 * pixel by alpha and lays it over the canvas. Fill walks the clip itself, since it has no source
 * and may overwrite instead of blend.
 */
#include "reference/ReferenceCompositor.h"

#include "core/Pixel.h"
#include "draw/StretchMap.h"

namespace SnGraphic {

namespace {

// Blends sourceAt (x, y), scaled by alpha, over every canvas pixel (x, y) of area.
template <typename SourceAt>
void BlendEach(const DrawTarget& target, const Rect64& area, uint8_t alpha, SourceAt sourceAt)
{
    for (int64_t y = area.top; y < area.bottom; ++y) {
        for (int64_t x = area.left; x < area.right; ++x) {
            uint32_t* pixel = target.At(x, y);
            *pixel = Over(*pixel, ScalePixel(sourceAt(x, y), alpha));
        }
    }
}

// 64-bit remainder that is never negative.
int64_t Wrap(int64_t value, int64_t length)
{
    // The C++ remainder takes the sign of the dividend: with length 5, a value of -1 gives -1 here
    // and 4 after the correction, the last column of a tile. length must not be zero.
    const int64_t r = value % length;
    return r < 0 ? r + length : r;
}

// Bilinear blend of four pixels with 8-bit weights, rounded once at the end.
uint32_t Bilinear(uint32_t p00, uint32_t p01, uint32_t p10, uint32_t p11, uint32_t wx,
                  uint32_t wy)
{
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        // With weights from 0 to 256 each pair adds up to 256, so both axes together reach at most
        // 255 * 65536, which fits 32 bits with the rounding term added.
        const uint32_t top = ChannelOf(p00, shift) * (256 - wx) + ChannelOf(p01, shift) * wx;
        const uint32_t bottom = ChannelOf(p10, shift) * (256 - wx) + ChannelOf(p11, shift) * wx;
        // 32768 is half of 65536, so the shift rounds to nearest. Channels 10 and 20 with wx 128
        // and wy 0 give a top of 3840 and a result of 15.
        out |= ((top * (256 - wy) + bottom * wy + 32768) >> 16) << shift;
    }
    return out;
}

} // namespace

void ReferenceCompositor::Fill(const DrawTarget& target, uint32_t premultiplied,
                               FillMode mode) const
{
    for (int64_t y = target.clip.top; y < target.clip.bottom; ++y) {
        for (int64_t x = target.clip.left; x < target.clip.right; ++x) {
            uint32_t* pixel = target.At(x, y);
            *pixel = mode == FillMode::Copy ? premultiplied : Over(*pixel, premultiplied);
        }
    }
}

void ReferenceCompositor::Copy(const DrawTarget& target, const SourceImage& source, int64_t x,
                               int64_t y, uint8_t alpha) const
{
    const Rect64 area =
        target.clip.Intersect(Rect64{x, y, x + source.width, y + source.height});
    BlendEach(target, area, alpha, [&](int64_t px, int64_t py) {
        return source.filter.Apply(source.At(px - x, py - y));
    });
}

void ReferenceCompositor::Stretch(const DrawTarget& target, const SourceImage& source,
                                  const Rect64& destination, uint8_t alpha) const
{
    const Rect64 area = target.clip.Intersect(destination);
    BlendEach(target, area, alpha, [&](int64_t px, int64_t py) {
        // Positions count from the unclipped destination, so clipping hides pixels without
        // changing the scale or shifting the image.
        const Tap tx = StretchTap(px - destination.left, source.width, destination.Width());
        const Tap ty = StretchTap(py - destination.top, source.height, destination.Height());
        const Filter& f = source.filter;
        // The filter runs before the blend, so it sees source pixels and not mixtures of them.
        return Bilinear(f.Apply(source.At(tx.first, ty.first)),
                        f.Apply(source.At(tx.second, ty.first)),
                        f.Apply(source.At(tx.first, ty.second)),
                        f.Apply(source.At(tx.second, ty.second)), tx.weight, ty.weight);
    });
}

void ReferenceCompositor::Tile(const DrawTarget& target, const SourceImage& source,
                               const Rect64& destination, uint8_t alpha) const
{
    const Rect64 area = target.clip.Intersect(destination);
    BlendEach(target, area, alpha, [&](int64_t px, int64_t py) {
        // The pattern is anchored at the destination's corner, not the clip's: with a source 5
        // wide, columns 0, 5 and 10 of the destination read source column 0.
        return source.filter.Apply(source.At(Wrap(px - destination.left, source.width),
                                             Wrap(py - destination.top, source.height)));
    });
}

} // namespace SnGraphic
