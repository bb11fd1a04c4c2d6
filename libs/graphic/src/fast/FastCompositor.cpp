/*
 * Draws every operation row by row over the part of the clip that it covers. Where a source row
 * cannot be used directly, it is first keyed, stretched or repeated into a temporary buffer, and
 * the compose kernel then puts it on the canvas. Those buffers belong to the single call, so the
 * compositor itself holds nothing but its reference to the kernels.
 */
#include "fast/FastCompositor.h"

#include "fast/BilinearScaler.h"
#include "fast/Spans.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace SnGraphic {

namespace {

// The remainder takes the sign of the value, so a negative one is lifted into 0 to length - 1:
// Wrap(-3, 8) is 5. The length must be above 0.
int64_t Wrap(int64_t value, int64_t length)
{
    const int64_t r = value % length;
    return r < 0 ? r + length : r;
}

} // namespace

void FastCompositor::Fill(const DrawTarget& target, uint32_t premultiplied, FillMode mode) const
{
    const Rect64& area = target.clip;
    const int32_t count = int32_t(area.Width());
    for (int64_t y = area.top; y < area.bottom; ++y) {
        uint32_t* row = target.At(area.left, y);
        if (mode == FillMode::Copy)
            Spans::FillCopy(row, count, premultiplied);
        else
            kernels_.fillBlend(row, count, premultiplied);
    }
}

void FastCompositor::Copy(const DrawTarget& target, const SourceImage& source, int64_t x,
                          int64_t y, uint8_t alpha) const
{
    const Rect64 area =
        target.clip.Intersect(Rect64{x, y, x + source.width, y + source.height});
    if (area.IsEmpty())
        return;
    const int32_t count = int32_t(area.Width());
    const bool keyed = source.filter.kind == FilterKind::ColorKey;
    std::vector<uint32_t> keyedRow(keyed ? size_t(count) : 0);
    for (int64_t py = area.top; py < area.bottom; ++py) {
        // Skips the source pixels that the clip cuts off: with x at 10 and the area starting at
        // 15, reading begins at source column 5.
        const uint32_t* row = source.Row(py - y) + (area.left - x);
        if (keyed) {
            kernels_.dropKey(keyedRow.data(), row, count, source.filter.key);
            row = keyedRow.data();
        }
        kernels_.compose(target.At(area.left, py), row, count, alpha, source.opaque);
    }
}

void FastCompositor::Stretch(const DrawTarget& target, const SourceImage& source,
                             const Rect64& destination, uint8_t alpha) const
{
    // Equal sizes would give every tap weight 0, so a plain copy yields the same pixels without
    // the two passes.
    if (source.width == destination.Width() && source.height == destination.Height()) {
        Copy(target, source, destination.left, destination.top, alpha);
        return;
    }
    const Rect64 area = target.clip.Intersect(destination);
    if (area.IsEmpty())
        return;
    // The scaler needs the full destination to place its taps, and the area to know which columns
    // to produce.
    BilinearScaler scaler(kernels_, source, destination, area);
    std::vector<uint32_t> row(size_t(area.Width()));
    for (int64_t y = area.top; y < area.bottom; ++y) {
        scaler.ScaleRow(y, row.data());
        kernels_.compose(target.At(area.left, y), row.data(), int32_t(area.Width()), alpha,
                       source.opaque);
    }
}

void FastCompositor::Tile(const DrawTarget& target, const SourceImage& source,
                          const Rect64& destination, uint8_t alpha) const
{
    const Rect64 area = target.clip.Intersect(destination);
    if (area.IsEmpty())
        return;
    const int32_t count = int32_t(area.Width());
    // The tile column under the area's left edge: 19 pixels into tiles 8 wide, this is 3.
    const int32_t firstColumn = int32_t(Wrap(area.left - destination.left, source.width));
    const bool keyed = source.filter.kind == FilterKind::ColorKey;
    std::vector<uint32_t> keyedRow(keyed ? size_t(source.width) : 0);
    std::vector<uint32_t> row(static_cast<size_t>(count));
    for (int64_t y = area.top; y < area.bottom; ++y) {
        const uint32_t* sourceRow = source.Row(Wrap(y - destination.top, source.height));
        if (keyed) {
            // The whole source row is keyed, not just the visible columns, because the repeats
            // below may read any of them.
            kernels_.dropKey(keyedRow.data(), sourceRow, source.width, source.filter.key);
            sourceRow = keyedRow.data();
        }
        // Repeat the source row across the area, starting inside the first tile.
        int32_t column = firstColumn;
        for (int32_t filled = 0; filled < count;) {
            // Each run ends at the tile's edge or the area's, whichever comes first: 20 pixels
            // from column 3 of a tile 8 wide are filled by runs of 5, 8 and 7.
            const int32_t run = std::min(count - filled, source.width - column);
            std::memcpy(row.data() + filled, sourceRow + column, size_t(run) * 4);
            filled += run;
            column = 0;
        }
        kernels_.compose(target.At(area.left, y), row.data(), count, alpha, source.opaque);
    }
}

} // namespace SnGraphic
