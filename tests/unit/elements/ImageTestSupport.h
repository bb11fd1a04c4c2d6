#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <snGraphic.h>

#include "LoopDriver.h"
#include "References.h"
#include "core/Geometry.h"
#include "elements/Image.h"

namespace Sarnic::Test {

// The path of a file under tests/fixtures.
inline std::string Fixture(const std::string& name)
{
    return std::string(SN_FIXTURES_DIR) + "/" + name;
}

// Fixture pictures: uniform stills, and three 4x4 frames red, lime and blue starting at 0,
// 100 and 300 milliseconds of a 400 millisecond loop.
inline const std::string kRed = Fixture("elements/red.png");
inline const std::string kGreen = Fixture("elements/green.png");
inline const std::string kAnimation = Fixture("image/anim.gif");

inline constexpr uint32_t kOpaqueRed = 0xFFFF0000;
inline constexpr uint32_t kOpaqueLime = 0xFF00FF00;
inline constexpr uint32_t kOpaqueBlue = 0xFF0000FF;

// The pixel of the texture (premultiplied 0xAARRGGBB), 0 when it cannot be read.
uint32_t TexturePixel(snGraphicTexture* texture, int32_t x, int32_t y);

// A cleared canvas for one test.
class TestCanvas {
public:
    TestCanvas(int32_t width, int32_t height);
    ~TestCanvas();
    TestCanvas(const TestCanvas&) = delete;
    TestCanvas& operator=(const TestCanvas&) = delete;

    snGraphicCanvas* get() const { return canvas_; }
    void Clear();
    // Row by row.
    std::vector<uint32_t> Pixels() const;
    uint32_t Pixel(int32_t x, int32_t y) const;
    // The pixels with any alpha form exactly this rectangle, all of the one colour.
    ::testing::AssertionResult HasOnly(const Type::SNRect& area, uint32_t color) const;

private:
    snGraphicCanvas* canvas_;
    int32_t width_;
    int32_t height_;
};

// A new image showing the file, held by the test.
inline RefPtr<Image> MakeImage(const std::string& path)
{
    RefPtr<Image> image = MakeRef<Image>();
    image->SetSource(path);
    return image;
}

// Records the frame an image shows each time it asks to be redrawn.
class FrameLog : public Subscriber {
public:
    explicit FrameLog(Image& image);
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;

    std::vector<int32_t> frames;

private:
    void Redrawn(const UIObject*, const Type::SNRect&);
    Image& image_;
};

} // namespace Sarnic::Test
