/*
 * Gives the image tests ways to read back what was drawn and to record which frames an image
 * showed. Textures and canvases are read alike: the bits are locked, VisitPixels walks them row by
 * row, and they are unlocked before the result is used. TestCanvas builds its pixel checks on one
 * such copy of the canvas, while FrameLog listens to an image's redraw event. Before the tests
 * run, a global environment also creates the shared animator.
 */
#include "ImageTestSupport.h"

#include <gtest/gtest.h>

#include "elements/ImageAnimator.h"

namespace Sarnic::Test {

namespace {

// The animator and its timer live for the rest of the process once made: make them before
// the first test, so that no test sees them as objects it leaked.
class AnimatorEnvironment : public testing::Environment {
public:
    void SetUp() override { ImageAnimator::Instance(); }
};

// Registering from a static initializer puts the environment in place before the tests start.
// GoogleTest takes ownership of the object, so it must not be deleted here.
[[maybe_unused]] testing::Environment* const animatorEnvironment =
    testing::AddGlobalTestEnvironment(new AnimatorEnvironment);

template <typename Visit>
bool VisitPixels(snGraphicLock& lock, Visit visit)
{
    for (int32_t y = 0; y < lock.height; ++y) {
        // The pitch counts bytes, not pixels, so the row address is computed on a char pointer and
        // only then read as 32-bit pixels.
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const char*>(lock.bits) + static_cast<intptr_t>(y) * lock.pitch);
        for (int32_t x = 0; x < lock.width; ++x)
            visit(x, y, row[x]);
    }
    return true;
}

} // namespace

uint32_t TexturePixel(snGraphicTexture* texture, int32_t x, int32_t y)
{
    snGraphicLock lock{};
    if (!LockTextureBits(texture, &lock, nullptr))
        return 0;
    // Stays 0 when x,y lies outside the texture, the same answer as for a failed lock.
    uint32_t found = 0;
    VisitPixels(lock, [&](int32_t px, int32_t py, uint32_t p) {
        if (px == x && py == y)
            found = p;
    });
    UnlockTextureBits(texture, nullptr);
    return found;
}

TestCanvas::TestCanvas(int32_t width, int32_t height)
    : canvas_(CreateCanvas(width, height, 0)), width_(width), height_(height)
{
    EXPECT_NE(canvas_, nullptr);
}

TestCanvas::~TestCanvas()
{
    DeleteCanvas(canvas_);
}

void TestCanvas::Clear()
{
    const snGraphicRect all{0, 0, width_, height_};
    // Colour 0 is fully transparent and blending it would change nothing, so the fill has to copy
    // over the old pixels.
    FillSolidRectEx(canvas_, 0, &all, SN_GRAPHIC_FILL_COPY);
}

std::vector<uint32_t> TestCanvas::Pixels() const
{
    std::vector<uint32_t> pixels;
    snGraphicLock lock{};
    if (!LockCanvasBits(canvas_, &lock, nullptr))
        return pixels;
    VisitPixels(lock, [&](int32_t, int32_t, uint32_t p) { pixels.push_back(p); });
    UnlockCanvasBits(canvas_, nullptr);
    return pixels;
}

uint32_t TestCanvas::Pixel(int32_t x, int32_t y) const
{
    const std::vector<uint32_t> pixels = Pixels();
    // Rows follow one another without padding: on a canvas 4 wide, pixel 1,2 is at index 2 * 4 + 1
    // = 9. If the lock failed the vector is empty and at() throws.
    return pixels.at(static_cast<size_t>(y) * static_cast<size_t>(width_) +
                     static_cast<size_t>(x));
}

testing::AssertionResult TestCanvas::HasOnly(const Type::SNRect& area, uint32_t color) const
{
    const std::vector<uint32_t> pixels = Pixels();
    for (int32_t y = 0; y < height_; ++y) {
        for (int32_t x = 0; x < width_; ++x) {
            const uint32_t p = pixels[static_cast<size_t>(y * width_ + x)];
            // Pixels outside the area must be exactly 0, so a stray pixel fails the check just as
            // a missing one does.
            const uint32_t expected = area.PtInRect(x, y) ? color : 0;
            if (p != expected)
                return testing::AssertionFailure()
                       << "pixel " << x << "," << y << " is " << std::hex << p << ", not "
                       << expected;
        }
    }
    return testing::AssertionSuccess();
}

FrameLog::FrameLog(Image& image) : image_(image)
{
    image.InvalidateEvent.Add(MakeDelegate(this, &FrameLog::Redrawn));
}

void FrameLog::Redrawn(const UIObject*, const Type::SNRect&)
{
    // The frame is read while the event is being raised, so the list keeps repeats and the order
    // of the redraws.
    frames.push_back(image_.GetCurrentFrame());
}

} // namespace Sarnic::Test
