/*
 * Helpers that let texture tests find picture files and check results pixel by pixel. A test draws
 * into a canvas that lives as long as its wrapper, then reads single pixels back; for a loaded
 * texture it reads the size and one pixel instead. Both reads lock the bits, copy the values out
 * and unlock again, so no pointer into pixel memory reaches the test.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/RefPtr.h"
#include "snGraphic.h"

namespace Sarnic::Test {

inline std::string ViewFixture(const std::string& name)
{
    return std::string(SN_FIXTURES_DIR) + "/views/" + name;
}

// A canvas for a test, cleared to transparent, deleted at the end.
class TestCanvas {
public:
    TestCanvas(int32_t width, int32_t height) : canvas_(CreateCanvas(width, height, 0)) {}
    ~TestCanvas() { DeleteCanvas(canvas_); }
    // Copies are forbidden because two wrappers would delete the same canvas.
    TestCanvas(const TestCanvas&) = delete;
    TestCanvas& operator=(const TestCanvas&) = delete;
    snGraphicCanvas* get() const { return canvas_; }

    // The premultiplied pixel 0xAARRGGBB at (x, y).
    uint32_t Pixel(int32_t x, int32_t y) const
    {
        // Right and bottom are exclusive, so adding 1 locks exactly one pixel, and the lock's bits
        // point straight at it.
        const snGraphicRect at{x, y, x + 1, y + 1};
        snGraphicLock lock{};
        if (!LockCanvasBits(canvas_, &lock, &at))
            return 0xDEADBEEF;
        const uint32_t pixel = *static_cast<const uint32_t*>(lock.bits);
        UnlockCanvasBits(canvas_, &at);
        return pixel;
    }

private:
    snGraphicCanvas* canvas_;
};

// Size and one pixel of a texture, through a lock.
struct TextureFacts {
    int32_t width = 0;
    int32_t height = 0;
    uint32_t pixel = 0;
};

inline TextureFacts Inspect(snGraphicTexture* texture, int32_t x = 0, int32_t y = 0)
{
    TextureFacts facts;
    snGraphicLock lock{};
    if (!LockTextureBits(texture, &lock, nullptr))
        return facts;
    facts.width = lock.width;
    facts.height = lock.height;
    // The pitch counts bytes, so the row is found through a char pointer before x indexes whole
    // pixels. Coordinates past the far edges leave the pixel 0; negative ones are not checked for.
    if (x < lock.width && y < lock.height)
        facts.pixel = reinterpret_cast<const uint32_t*>(static_cast<const char*>(lock.bits) +
                                                        y * lock.pitch)[x];
    UnlockTextureBits(texture, nullptr);
    return facts;
}

} // namespace Sarnic::Test
