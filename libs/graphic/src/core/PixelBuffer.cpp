#include "core/PixelBuffer.h"

#include <new>

namespace SnGraphic {

bool PixelBuffer::SizeAllowed(int32_t width, int32_t height)
{
    if (width < 1 || height < 1 || width > SN_GRAPHIC_MAX_SIDE || height > SN_GRAPHIC_MAX_SIDE)
        return false;
    return int64_t(width) * height <= SN_GRAPHIC_MAX_PIXELS;
}

bool PixelBuffer::Allocate(int32_t width, int32_t height)
{
    if (!SizeAllowed(width, height))
        return false;
    pixels_.reset(new (std::nothrow) uint32_t[size_t(width) * size_t(height)]());
    if (!pixels_)
        return false;
    width_ = width;
    height_ = height;
    return true;
}

bool PixelBuffer::Lock(const Rect64& rect, snGraphicLock& out)
{
    if (!pixels_ || lockCount_ == INT32_MAX || rect.IsEmpty())
        return false;
    // The block's first pixel is the rectangle's: a block cut at the left or top would
    // shift every pixel the caller addresses.
    const Rect64 block = rect.Intersect(Bounds());
    if (block.IsEmpty() || block.left != rect.left || block.top != rect.top)
        return false;
    out.width = int32_t(block.Width());
    out.height = int32_t(block.Height());
    out.pitch = int32_t(Pitch() * ptrdiff_t(sizeof(uint32_t)));
    out.bits = At(block.left, block.top);
    ++lockCount_;
    return true;
}

bool PixelBuffer::Unlock()
{
    if (lockCount_ == 0)
        return false;
    --lockCount_;
    return true;
}

} // namespace SnGraphic
