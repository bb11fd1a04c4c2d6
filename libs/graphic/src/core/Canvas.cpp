/*
 * Creates canvases, turns opaque handles back into them and converts between logical and canvas
 * coordinates. The clip is kept in canvas pixels, so a later SetOrigin does not move it; only
 * rectangles mapped afterwards see the new origin.
 */
#include "core/Canvas.h"

#include <new>

namespace SnGraphic {

namespace {
// Tells a live canvas from a texture or a deleted canvas passed by mistake.
constexpr uint32_t kCanvasMagic = 0x534E4356; // "SNCV"
} // namespace

Canvas* Canvas::Create(int32_t width, int32_t height)
{
    if (!PixelBuffer::SizeAllowed(width, height))
        return nullptr;
    Canvas* canvas = new (std::nothrow) Canvas();
    if (!canvas)
        return nullptr;
    if (!canvas->pixels_.Allocate(width, height)) {
        delete canvas;
        return nullptr;
    }
    canvas->clip_ = canvas->pixels_.Bounds();
    canvas->magic_ = kCanvasMagic;
    return canvas;
}

Canvas* Canvas::FromHandle(snGraphicCanvas* handle)
{
    Canvas* canvas = reinterpret_cast<Canvas*>(handle);
    return canvas && canvas->magic_ == kCanvasMagic ? canvas : nullptr;
}

const Canvas* Canvas::FromHandle(const snGraphicCanvas* handle)
{
    return FromHandle(const_cast<snGraphicCanvas*>(handle));
}

Canvas::~Canvas()
{
    magic_ = 0;
}

Rect64 Canvas::ToDevice(const snGraphicRect& logical) const
{
    // With origin (10, 20), logical (10, 20) lands on canvas pixel (0, 0). Widening before
    // negating keeps an origin of INT32_MIN from overflowing.
    return Rect64::From(logical).Offset(-int64_t(originX_), -int64_t(originY_));
}

snGraphicRect Canvas::ToLogical(const Rect64& device) const
{
    return device.Offset(originX_, originY_).ToRect();
}

void Canvas::SetClip(const snGraphicRect* logical)
{
    // A rectangle wholly outside the canvas gives the all-zero clip.
    clip_ = logical ? ToDevice(*logical).Intersect(pixels_.Bounds()) : pixels_.Bounds();
}

void Canvas::SetOrigin(int32_t x, int32_t y)
{
    originX_ = x;
    originY_ = y;
}

} // namespace SnGraphic
