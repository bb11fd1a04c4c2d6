/*
 * Finds the block common to the source, the canvas and the bitmap, then copies it row by row. All
 * cutting is done in canvas pixels, so whatever is trimmed from one side is trimmed from the other
 * and the two stay aligned.
 */
#include "draw/CopyOut.h"

#include "fast/Spans.h"

#include <algorithm>
#include <cstring>

namespace SnGraphic {

void CopyOut(const Canvas& canvas, const snGraphicRect& source, const OutsideBitmap& bitmap,
             const snGraphicRect& destination)
{
    if (!bitmap.bits)
        return;
    const Rect64 from = canvas.ToDevice(source);
    const Rect64 to = Rect64::From(destination);
    const int64_t width = std::min(from.Width(), to.Width());
    const int64_t height = std::min(from.Height(), to.Height());
    // Everything in canvas pixels; dx, dy lead from there to bitmap pixels.
    const int64_t dx = to.left - from.left;
    const int64_t dy = to.top - from.top;
    // A source at canvas x 10 and a destination at 4 give dx = -6, so a bitmap 20 wide covers
    // canvas x 6 to 26.
    const Rect64 inBitmap = Rect64::Sized(bitmap.width, bitmap.height).Offset(-dx, -dy);
    const Rect64 area = Rect64{from.left, from.top, from.left + width, from.top + height}
                            .Intersect(canvas.Pixels().Bounds())
                            .Intersect(inBitmap);
    if (area.IsEmpty())
        return;
    const Filter& filter = canvas.GetFilter();
    const int32_t count = int32_t(area.Width());
    for (int64_t y = area.top; y < area.bottom; ++y) {
        // The pitch is in bytes, so the row is found before the cast; the column offset then
        // counts pixels.
        uint8_t* row = bitmap.bits + ptrdiff_t(y + dy) * bitmap.pitch;
        uint32_t* out = reinterpret_cast<uint32_t*>(row) + ptrdiff_t(area.left + dx);
        const uint32_t* in = canvas.Pixels().At(area.left, y);
        if (filter.kind == FilterKind::ColorKey)
            Spans::DropKey(out, in, count, filter.key);
        else
            std::memcpy(out, in, size_t(count) * 4);
    }
}

} // namespace SnGraphic
