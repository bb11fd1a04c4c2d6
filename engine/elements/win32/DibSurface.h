#pragma once

#include <cstdint>

#include "platform/win32/WinApi.h"

namespace Sarnic {

namespace Test {
class DibSurfaceProbe;
}

// A memory device context with a 32-bit top-down DIB section selected into it: the bitmap
// that canvas pixels are copied into (GdiTransCanvas) and that layered windows are updated
// from. Pixels are blue, green, red, alpha, premultiplied; rows are width * 4 bytes, top
// row first.
class DibSurface {
public:
    DibSurface() = default;
    ~DibSurface() { Destroy(); }
    DibSurface(const DibSurface&) = delete;
    DibSurface& operator=(const DibSurface&) = delete;

    // Creates the memory device context (compatible with the screen) if there is none.
    void EnsureDC();
    // Replaces the bitmap by a new one of width x height; the old one is deleted. When the
    // bitmap cannot be created the surface ends up empty (no bitmap, no device context).
    void Create(int32_t width, int32_t height);
    // Deletes the device context and the bitmap.
    void Destroy();

    HDC GetDeviceContext() const { return dc_; }
    void* GetBits() const { return bits_; }
    // The bitmap's size; 0 x 0 while there is none.
    int32_t GetWidth() const { return width_; }
    int32_t GetHeight() const { return height_; }

private:
    friend class Test::DibSurfaceProbe;

    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    void* bits_ = nullptr;
    int32_t width_ = 0;
    int32_t height_ = 0;
};

} // namespace Sarnic
