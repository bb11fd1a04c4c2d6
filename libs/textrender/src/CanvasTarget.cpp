#include "CanvasTarget.h"

namespace sntext {

namespace {

// The canvas has no clip query: setting the whole canvas hands back the clip in force,
// which is then put back.
Rect64 CurrentClip(snGraphicCanvas* canvas)
{
    snGraphicRect clip{};
    SetCanvasClip(canvas, nullptr, &clip);
    SetCanvasClip(canvas, &clip, nullptr);
    return {clip.left, clip.top, clip.right, clip.bottom};
}

} // namespace

CanvasTarget::CanvasTarget(snGraphicCanvas* canvas, const Rect64& rect) : canvas_(canvas)
{
    if (!canvas)
        return;
    // The clip lies inside the canvas, so the area fits 32-bit coordinates.
    const Rect64 area = Intersect(rect, CurrentClip(canvas));
    if (area.Empty())
        return;
    lockedRect_ = {int32_t(area.left), int32_t(area.top), int32_t(area.right),
                   int32_t(area.bottom)};
    snGraphicLock lock{};
    if (!LockCanvasBits(canvas, &lock, &lockedRect_))
        return;
    locked_ = true;
    target_.bits = static_cast<unsigned char*>(lock.bits);
    target_.width = lock.width;
    target_.height = lock.height;
    target_.pitch = lock.pitch;
    target_.originX = area.left;
    target_.originY = area.top;
    target_.clip = Intersect(area, target_.Bounds());
}

CanvasTarget::~CanvasTarget()
{
    if (locked_)
        UnlockCanvasBits(canvas_, &lockedRect_);
}

} // namespace sntext
