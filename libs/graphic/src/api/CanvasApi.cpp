// The canvas functions of the C interface: argument checks, then the canvas.
#include "core/Canvas.h"
#include "draw/Backend.h"
#include "draw/TextureDraw.h"
#include "snGraphic.h"

using SnGraphic::Canvas;

// Gives C callers a canvas as an opaque handle and turns each handle back into a Canvas before
// anything else. Each function then checks its pointers, so a bad argument ends in an early return
// or a 0 instead of a dereference. Fills and locks take logical coordinates, which the window
// origin and clip kept in the canvas map to pixels, so changing either affects the calls that
// follow.
SNGRAPHIC_API snGraphicCanvas* SNGRAPHIC_CALL CreateCanvas(int32_t width, int32_t height,
                                                           uint32_t /*flags*/)
{
    Canvas* canvas = Canvas::Create(width, height);
    return canvas ? canvas->Handle() : nullptr;
}

SNGRAPHIC_API void SNGRAPHIC_CALL DeleteCanvas(snGraphicCanvas* handle)
{
    // The canvas owns its pixels, so a pointer obtained from LockCanvasBits must not be used after
    // this. Deleting a null pointer does nothing.
    delete Canvas::FromHandle(handle);
}

SNGRAPHIC_API void SNGRAPHIC_CALL SetCanvasClip(snGraphicCanvas* handle,
                                                const snGraphicRect* clip,
                                                snGraphicRect* previous)
{
    Canvas* canvas = Canvas::FromHandle(handle);
    if (!canvas)
        return;
    // The old clip has to be read before SetClip replaces it. It is converted with the origin in
    // force now: with origin (10, 20), the device clip 0, 0, 50, 50 is reported as 10, 20, 60, 70.
    // Restoring it after the origin has moved would therefore select other pixels. Because
    // previous is written before clip is read, the two must not point to the same rectangle.
    if (previous)
        *previous = canvas->ToLogical(canvas->Clip());
    canvas->SetClip(clip);
}

SNGRAPHIC_API void SNGRAPHIC_CALL GetWindowOrg(const snGraphicCanvas* handle,
                                               snGraphicPoint* origin)
{
    if (!origin)
        return;
    // A null canvas still writes (0, 0), so the caller's point is set whenever origin is not null.
    const Canvas* canvas = Canvas::FromHandle(handle);
    *origin = canvas ? canvas->Origin() : snGraphicPoint{0, 0};
}

SNGRAPHIC_API void SNGRAPHIC_CALL SetWindowOrg(snGraphicCanvas* handle, int32_t x, int32_t y,
                                               snGraphicPoint* previous)
{
    Canvas* canvas = Canvas::FromHandle(handle);
    if (!canvas)
        return;
    // Saved before SetOrigin overwrites it. With a null canvas the function has already returned
    // and previous keeps whatever the caller had in it.
    if (previous)
        *previous = canvas->Origin();
    canvas->SetOrigin(x, y);
}

SNGRAPHIC_API void SNGRAPHIC_CALL SetCanvasFilter(snGraphicCanvas* handle,
                                                  snGraphicFilter value)
{
    Canvas* canvas = Canvas::FromHandle(handle);
    SnGraphic::Filter filter;
    // The filter is used only after Decode has accepted the value; a rejected value leaves the
    // canvas with the filter it had.
    if (canvas && SnGraphic::Filter::Decode(value, filter))
        canvas->SetFilter(filter);
}

SNGRAPHIC_API void SNGRAPHIC_CALL FillSolidRect(snGraphicCanvas* handle, snGraphicColor color,
                                                const snGraphicRect* rect)
{
    // Shares the checks and the fill path of FillSolidRectEx, so the two cannot drift apart in
    // blending.
    FillSolidRectEx(handle, color, rect, SN_GRAPHIC_FILL_BLEND);
}

SNGRAPHIC_API void SNGRAPHIC_CALL FillSolidRectEx(snGraphicCanvas* handle,
                                                  snGraphicColor color,
                                                  const snGraphicRect* rect, uint32_t mode)
{
    Canvas* canvas = Canvas::FromHandle(handle);
    // A null rect draws nothing here, whereas SetCanvasClip and LockCanvasBits take null as the
    // whole canvas. The mode is unsigned, so this one comparison leaves just 0 and 1 for the
    // choice below.
    if (!canvas || !rect || mode > SN_GRAPHIC_FILL_BLEND)
        return;
    const auto fill = mode == SN_GRAPHIC_FILL_COPY ? SnGraphic::FillMode::Copy
                                                   : SnGraphic::FillMode::Blend;
    SnGraphic::FillCanvasRect(*canvas, *rect, color, fill, SnGraphic::ActiveCompositor());
}

SNGRAPHIC_API int SNGRAPHIC_CALL LockCanvasBits(snGraphicCanvas* handle, snGraphicLock* lock,
                                                const snGraphicRect* rect)
{
    Canvas* canvas = Canvas::FromHandle(handle);
    if (!canvas || !lock)
        return 0;
    // A given rect is logical and goes through the origin: with origin (10, 20), a rect starting
    // at (10, 20) locks from pixel (0, 0). The null case takes the pixel bounds directly and does
    // not depend on the origin.
    const SnGraphic::Rect64 area = rect ? canvas->ToDevice(*rect) : canvas->Pixels().Bounds();
    return canvas->Pixels().Lock(area, *lock) ? 1 : 0;
}

SNGRAPHIC_API int SNGRAPHIC_CALL UnlockCanvasBits(snGraphicCanvas* handle,
                                                  const snGraphicRect* /*rect*/)
{
    Canvas* canvas = Canvas::FromHandle(handle);
    // The rect is ignored, so an unlock does not have to repeat the locked rectangle. A null
    // canvas gives 0, just like one that was not locked.
    return canvas && canvas->Pixels().Unlock() ? 1 : 0;
}
