/*
 * Holds pixel memory through a shared pointer whose use count tells whether a buffer may be
 * written. ShareFrom points two buffers at one block, MakeOwn separates them again, and Lock
 * refuses until that has happened. Locks are only counted, so each successful Lock needs an Unlock
 * of its own.
 */
#include "core/PixelBuffer.h"

#include <algorithm>
#include <new>

namespace SnGraphic {

namespace {

// Null when memory is short, for the pixels or for the count that shares them.
std::shared_ptr<uint32_t[]> NewPixels(size_t count)
{
    // The trailing () zeroes the array, which makes the pixels transparent black.
    std::unique_ptr<uint32_t[]> pixels(new (std::nothrow) uint32_t[count]());
    if (!pixels)
        return nullptr;
    try {
        // Creating the share count may throw; the unique_ptr then still owns the pixels and frees
        // them.
        return std::shared_ptr<uint32_t[]>(std::move(pixels));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

} // namespace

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
    pixels_ = NewPixels(size_t(width) * size_t(height));
    if (!pixels_)
        return false;
    width_ = width;
    height_ = height;
    return true;
}

void PixelBuffer::ShareFrom(const PixelBuffer& other)
{
    pixels_ = other.pixels_;
    width_ = other.width_;
    height_ = other.height_;
}

bool PixelBuffer::MakeOwn()
{
    if (!IsShared())
        return true;
    const size_t count = size_t(width_) * size_t(height_);
    std::shared_ptr<uint32_t[]> own = NewPixels(count);
    if (!own)
        return false;
    std::copy_n(pixels_.get(), count, own.get());
    // Only now is the shared block let go, so a failed allocation above leaves this buffer as it
    // was.
    pixels_ = std::move(own);
    return true;
}

bool PixelBuffer::Lock(const Rect64& rect, snGraphicLock& out)
{
    if (!pixels_ || IsShared() || lockCount_ == INT32_MAX || rect.IsEmpty())
        return false;
    // The block's first pixel is the rectangle's: a block cut at the left or top would
    // shift every pixel the caller addresses.
    const Rect64 block = rect.Intersect(Bounds());
    if (block.IsEmpty() || block.left != rect.left || block.top != rect.top)
        return false;
    out.width = int32_t(block.Width());
    out.height = int32_t(block.Height());
    // In bytes, unlike Pitch(): a buffer 100 pixels wide reports 400, however narrow the locked
    // block is.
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
