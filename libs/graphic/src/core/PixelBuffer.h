// The pixels of a canvas or texture, with the size limits and the lock bookkeeping that
// both share. Textures may share one block of pixels (ShareTexture): shared pixels are
// read only, and whoever wants to change them takes a copy of its own first.
#pragma once

#include "core/Rect64.h"
#include "snGraphic.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace SnGraphic {

class PixelBuffer {
public:
    // False for sizes this library refuses: a side below 1 or above the maximum side, or
    // more pixels than the maximum area.
    static bool SizeAllowed(int32_t width, int32_t height);

    // Transparent black pixels; false (and no buffer) when the size is refused or memory
    // is short.
    bool Allocate(int32_t width, int32_t height);

    // Shows other's pixels, which neither buffer may change while they are shared.
    void ShareFrom(const PixelBuffer& other);
    // A copy of the pixels into this buffer alone, when they are shared; false (and the
    // pixels still shared) when memory is short.
    bool MakeOwn();
    bool IsShared() const { return pixels_.use_count() > 1; }
    bool SharesWith(const PixelBuffer& other) const
    {
        return pixels_ && pixels_ == other.pixels_;
    }
    bool IsLocked() const { return lockCount_ > 0; }

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    Rect64 Bounds() const { return Rect64::Sized(width_, height_); }
    // Pixels from one row to the next.
    ptrdiff_t Pitch() const { return width_; }

    uint32_t* Row(int64_t y) { return pixels_.get() + ptrdiff_t(y) * Pitch(); }
    const uint32_t* Row(int64_t y) const { return pixels_.get() + ptrdiff_t(y) * Pitch(); }
    uint32_t* At(int64_t x, int64_t y) { return Row(y) + ptrdiff_t(x); }
    const uint32_t* At(int64_t x, int64_t y) const { return Row(y) + ptrdiff_t(x); }

    // Fills the lock record with the block that starts at rect's top-left (which must be
    // a pixel of the buffer) and ends at rect's bottom-right or the buffer's edge. The
    // buffer must not be shared: the lock holder may write.
    bool Lock(const Rect64& rect, snGraphicLock& out);
    // False when nothing was locked.
    bool Unlock();

private:
    std::shared_ptr<uint32_t[]> pixels_;
    int32_t width_ = 0;
    int32_t height_ = 0;
    int32_t lockCount_ = 0;
};

} // namespace SnGraphic
