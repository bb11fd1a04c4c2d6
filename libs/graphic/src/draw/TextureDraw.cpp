/*
 * Maps the caller's rectangle to device coordinates, narrows the canvas clip to it and stops early
 * when nothing remains. A texture draw then describes its source block as a SourceImage and passes
 * it to the compositor operation that the texture's mode selects. The clip decides only which
 * pixels are written, while the whole destination travels beside it, so clipping does not shift
 * the sampling.
 */
#include "draw/TextureDraw.h"

#include "core/Pixel.h"
#include "draw/NineGrid.h"

namespace SnGraphic {

namespace {

DrawTarget TargetOf(Canvas& canvas, const Rect64& area)
{
    PixelBuffer& pixels = canvas.Pixels();
    // The target starts at row 0 and only its clip is narrowed, so compositors keep addressing
    // pixels in canvas coordinates.
    return {pixels.Row(0), pixels.Pitch(), canvas.Clip().Intersect(area)};
}

SourceImage SourceOf(const Texture& texture, const Rect64& block)
{
    SourceImage image;
    // The pixels start at the block's corner, but the pitch stays that of the whole texture,
    // because the block's rows lie that far apart.
    image.pixels = texture.Pixels().At(block.left, block.top);
    image.pitch = texture.Pixels().Pitch();
    image.width = int32_t(block.Width());
    image.height = int32_t(block.Height());
    image.filter = texture.GetFilter();
    image.opaque = texture.DrawsOpaque();
    return image;
}

// Where an unscaled length starts so that it is centred in another: half the difference,
// rounded down, so that an odd difference leaves the extra pixel after the inner length.
int64_t CenteredStart(int64_t outer, int64_t inner)
{
    const int64_t difference = outer - inner;
    // A negative difference needs its own form because division truncates toward zero: outer 4 and
    // inner 7 differ by -3, which gives -2, not -1.
    return difference >= 0 ? difference / 2 : -((1 - difference) / 2);
}

void DrawNineGrid(const DrawTarget& target, const SourceImage& image, const Insets& insets,
                  const Rect64& destination, uint8_t alpha, const Compositor& compositor)
{
    GridCell cells[9];
    const int count = NineGridCells(insets, image.width, image.height, destination, cells);
    for (int i = 0; i < count; ++i) {
        DrawTarget cellTarget = target;
        cellTarget.clip = target.clip.Intersect(cells[i].destination);
        if (!cellTarget.clip.IsEmpty())
            compositor.Stretch(cellTarget, image.Sub(cells[i].source), cells[i].destination,
                               alpha);
    }
}

} // namespace

void FillCanvasRect(Canvas& canvas, const snGraphicRect& rect, uint32_t color, FillMode mode,
                    const Compositor& compositor)
{
    const DrawTarget target = TargetOf(canvas, canvas.ToDevice(rect));
    if (!target.clip.IsEmpty())
        compositor.Fill(target, Premultiply(color), mode);
}

void DrawTextureOnCanvas(Canvas& canvas, const snGraphicRect& destination,
                         const Texture& texture, const snGraphicRect* source, uint8_t alpha,
                         const Compositor& compositor)
{
    if (alpha == 0)
        return;
    const Rect64 dest = canvas.ToDevice(destination);
    const DrawTarget target = TargetOf(canvas, dest);
    const Rect64 block = texture.SourceRect(source);
    // An empty block must not reach the modes below, since tiling takes remainders by the source
    // size.
    if (target.clip.IsEmpty() || block.IsEmpty())
        return;
    const SourceImage image = SourceOf(texture, block);
    const Mode& mode = texture.GetMode();
    switch (mode.kind) {
    case ModeKind::Stretch:
        compositor.Stretch(target, image, dest, alpha);
        break;
    case ModeKind::NineGrid:
        DrawNineGrid(target, image, mode.insets, dest, alpha, compositor);
        break;
    case ModeKind::Tile:
        compositor.Tile(target, image, dest, alpha);
        break;
    case ModeKind::Center:
        // An image larger than the destination gets a start before its edge; the target's clip
        // crops what sticks out.
        compositor.Copy(target, image, dest.left + CenteredStart(dest.Width(), image.width),
                        dest.top + CenteredStart(dest.Height(), image.height), alpha);
        break;
    }
}

} // namespace SnGraphic
