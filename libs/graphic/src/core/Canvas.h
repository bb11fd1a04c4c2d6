// A canvas: pixels to draw on, a clip rectangle and a window origin.
#pragma once

#include "core/Filter.h"
#include "core/PixelBuffer.h"
#include "core/Rect64.h"
#include "snGraphic.h"

#include <cstdint>

namespace SnGraphic {

class Canvas {
public:
    // Null when the size is refused or memory is short.
    static Canvas* Create(int32_t width, int32_t height);
    // The canvas behind a handle, or null for null and for handles of other kinds.
    static Canvas* FromHandle(snGraphicCanvas* handle);
    static const Canvas* FromHandle(const snGraphicCanvas* handle);
    snGraphicCanvas* Handle() { return reinterpret_cast<snGraphicCanvas*>(this); }

    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    PixelBuffer& Pixels() { return pixels_; }
    const PixelBuffer& Pixels() const { return pixels_; }

    // Logical coordinates to canvas pixels and back.
    Rect64 ToDevice(const snGraphicRect& logical) const;
    snGraphicRect ToLogical(const Rect64& device) const;

    // In canvas pixels, always within the canvas (possibly empty).
    const Rect64& Clip() const { return clip_; }
    // Null sets the whole canvas.
    void SetClip(const snGraphicRect* logical);

    snGraphicPoint Origin() const { return {originX_, originY_}; }
    void SetOrigin(int32_t x, int32_t y);

    const Filter& GetFilter() const { return filter_; }
    void SetFilter(const Filter& filter) { filter_ = filter; }

private:
    Canvas() = default;

    uint32_t magic_ = 0;
    PixelBuffer pixels_;
    Rect64 clip_;
    int32_t originX_ = 0;
    int32_t originY_ = 0;
    Filter filter_;
};

} // namespace SnGraphic
