// Small helpers of the graphic tests: owning handles and whole-image pixel access.
#pragma once

#include "snGraphic.h"
#include "snGraphicTesting.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace GraphicTest {

// Owning handles for canvases and textures, plus helpers that move whole images between them and
// vectors of 32-bit pixels. Reads and writes follow one sequence of lock, copy and unlock, with
// ReadLock and WriteLock doing the copying. The Make helpers use it to give a test an object with
// known pixels, and the Read helpers fetch what a draw left behind. When a lock fails, the Read
// helpers return an empty vector, which then differs from any non-empty expected picture.
struct CanvasDeleter {
    void operator()(snGraphicCanvas* canvas) const { DeleteCanvas(canvas); }
};
struct TextureDeleter {
    void operator()(snGraphicTexture* texture) const { DeleteTexture(texture); }
};
using CanvasPtr = std::unique_ptr<snGraphicCanvas, CanvasDeleter>;
using TexturePtr = std::unique_ptr<snGraphicTexture, TextureDeleter>;

inline snGraphicRect Rect(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    return {left, top, right, bottom};
}

// Pixels row by row, as premultiplied 0xAARRGGBB.
using Pixels = std::vector<uint32_t>;

// Rows start lock.pitch bytes apart in locked memory but are packed tightly in the vector, so they
// are copied one at a time. With a width of 3, row 2 lands at index 6.
inline Pixels ReadLock(const snGraphicLock& lock)
{
    Pixels out(size_t(lock.width) * size_t(lock.height));
    for (int32_t y = 0; y < lock.height; ++y)
        std::memcpy(&out[size_t(y) * size_t(lock.width)],
                    static_cast<const char*>(lock.bits) + ptrdiff_t(y) * lock.pitch,
                    size_t(lock.width) * 4);
    return out;
}

// The vector must hold at least width x height pixels of the lock; its size is not checked here.
inline void WriteLock(const snGraphicLock& lock, const Pixels& pixels)
{
    for (int32_t y = 0; y < lock.height; ++y)
        std::memcpy(static_cast<char*>(lock.bits) + ptrdiff_t(y) * lock.pitch,
                    &pixels[size_t(y) * size_t(lock.width)], size_t(lock.width) * 4);
}

// The whole canvas, whatever its origin.
inline Pixels ReadCanvas(snGraphicCanvas* canvas)
{
    snGraphicPoint origin;
    GetWindowOrg(canvas, &origin);
    // At origin (0, 0) logical and canvas coordinates agree. The saved origin is put back below
    // even if the lock fails.
    SetWindowOrg(canvas, 0, 0, nullptr);
    snGraphicLock lock{};
    Pixels out;
    if (LockCanvasBits(canvas, &lock, nullptr)) {
        out = ReadLock(lock);
        UnlockCanvasBits(canvas, nullptr);
    }
    SetWindowOrg(canvas, origin.x, origin.y, nullptr);
    return out;
}

inline void WriteCanvas(snGraphicCanvas* canvas, const Pixels& pixels)
{
    snGraphicLock lock{};
    if (LockCanvasBits(canvas, &lock, nullptr)) {
        WriteLock(lock, pixels);
        UnlockCanvasBits(canvas, nullptr);
    }
}

inline CanvasPtr MakeCanvas(int32_t width, int32_t height, uint32_t premultiplied = 0)
{
    CanvasPtr canvas(CreateCanvas(width, height, 0));
    if (canvas)
        WriteCanvas(canvas.get(), Pixels(size_t(width) * size_t(height), premultiplied));
    return canvas;
}

inline TexturePtr MakeTexture(int32_t width, int32_t height, const Pixels& pixels)
{
    TexturePtr texture(CreateTexture(width, height));
    snGraphicLock lock{};
    if (texture && LockTextureBits(texture.get(), &lock, nullptr)) {
        WriteLock(lock, pixels);
        UnlockTextureBits(texture.get(), nullptr);
    }
    return texture;
}

inline Pixels ReadTexture(snGraphicTexture* texture)
{
    snGraphicLock lock{};
    Pixels out;
    if (LockTextureBits(texture, &lock, nullptr)) {
        out = ReadLock(lock);
        UnlockTextureBits(texture, nullptr);
    }
    return out;
}

inline void SetMode(snGraphicTexture* texture, int32_t kind, int32_t a = 0, int32_t b = 0,
                    int32_t c = 0, int32_t d = 0)
{
    const snGraphicMode mode{kind, {a, b, c, d}};
    SetTextureMode(texture, &mode);
}

// Draws through the reference paths while it lives.
class ReferencePaths {
public:
    // The switch belongs to no single canvas or texture. The destructor sets it to 0 whatever it
    // was before, so a nested guard would end the outer one's effect.
    ReferencePaths() { snGraphicUseReferencePaths(1); }
    ~ReferencePaths() { snGraphicUseReferencePaths(0); }
    ReferencePaths(const ReferencePaths&) = delete;
    ReferencePaths& operator=(const ReferencePaths&) = delete;
};

// Largest difference of any channel between two images of the same size.
inline uint32_t MaxChannelDifference(const Pixels& a, const Pixels& b)
{
    uint32_t worst = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        for (int shift = 0; shift < 32; shift += 8) {
            const int d = int((a[i] >> shift) & 0xFF) - int((b[i] >> shift) & 0xFF);
            worst = std::max<uint32_t>(worst, uint32_t(d < 0 ? -d : d));
        }
    // A size mismatch gives a value above any real channel difference, so a tolerance check such
    // as <= 1 fails.
    return a.size() == b.size() ? worst : 0xFFFFFFFFu;
}

} // namespace GraphicTest
