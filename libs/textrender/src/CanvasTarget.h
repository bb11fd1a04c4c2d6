// The glue to snGraphic: the canvas pixels that a text rectangle may touch, locked for the
// time of one draw.
#pragma once

#include "PixelTarget.h"
#include "Rect64.h"
#include "snGraphic.h"

namespace sntext {

class CanvasTarget {
public:
    // Locks the part of `rect` (logical coordinates) inside the canvas clip.
    CanvasTarget(snGraphicCanvas* canvas, const Rect64& rect);
    ~CanvasTarget();
    CanvasTarget(const CanvasTarget&) = delete;
    CanvasTarget& operator=(const CanvasTarget&) = delete;

    // False when nothing of rect is visible or the lock failed.
    bool Locked() const { return locked_; }
    const PixelTarget& Target() const { return target_; }

private:
    snGraphicCanvas* canvas_;
    snGraphicRect lockedRect_{};
    bool locked_ = false;
    PixelTarget target_;
};

} // namespace sntext
