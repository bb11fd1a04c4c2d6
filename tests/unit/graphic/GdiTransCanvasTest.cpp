// GdiTransCanvas under real GDI: canvas pixels into a DIB section selected into a memory
// device context.
#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "GraphicTestSupport.h"

#include <gtest/gtest.h>

using namespace GraphicTest;

namespace {

// A memory device context with a 32-bit top-down DIB section selected into it.
class DibContext {
public:
    DibContext(int32_t width, int32_t height) : width_(width)
    {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        dc_ = CreateCompatibleDC(nullptr);
        bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
        previous_ = SelectObject(dc_, bitmap_);
        // A known background, so that untouched pixels show.
        for (int32_t i = 0; i < width * height; ++i)
            static_cast<uint32_t*>(bits_)[i] = 0x11111111;
    }

    ~DibContext()
    {
        SelectObject(dc_, previous_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }

    DibContext(const DibContext&) = delete;
    DibContext& operator=(const DibContext&) = delete;

    HDC Dc() const { return dc_; }
    bool Ready() const { return dc_ && bitmap_ && bits_; }

    uint32_t At(int32_t x, int32_t y) const
    {
        return static_cast<const uint32_t*>(bits_)[y * width_ + x];
    }

private:
    int32_t width_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    void* bits_ = nullptr;
};

// A 4 x 3 canvas whose pixel (x, y) is 0xAA0000yx.
CanvasPtr NumberedCanvas()
{
    CanvasPtr canvas(CreateCanvas(4, 3, 0));
    Pixels pixels(12);
    for (uint32_t y = 0; y < 3; ++y)
        for (uint32_t x = 0; x < 4; ++x)
            pixels[y * 4 + x] = 0xAA000000u | (y << 4) | x;
    WriteCanvas(canvas.get(), pixels);
    return canvas;
}

TEST(GdiTransCanvasTest, CopiesTheSourceRectangleToTheDestination)
{
    DibContext dib(6, 5);
    ASSERT_TRUE(dib.Ready());
    CanvasPtr canvas = NumberedCanvas();
    const snGraphicRect destination = Rect(2, 1, 5, 3);
    const snGraphicRect source = Rect(1, 1, 4, 3);
    GdiTransCanvas(dib.Dc(), &destination, canvas.get(), &source);
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 6; ++x) {
            const bool inside = x >= 2 && x < 5 && y >= 1 && y < 3;
            const uint32_t expected =
                inside ? 0xAA000000u | uint32_t(y << 4) | uint32_t(x - 1) : 0x11111111u;
            EXPECT_EQ(dib.At(x, y), expected) << x << "," << y;
        }
    // What GDI itself reads back: the premultiplied colour at the same place.
    EXPECT_EQ(GetPixel(dib.Dc(), 4, 2) & 0xFFFFFF, 0x230000u); // COLORREF is 0x00BBGGRR
}

TEST(GdiTransCanvasTest, CutsToTheCanvasAndTheBitmapAndUsesTheOrigin)
{
    DibContext dib(3, 3);
    ASSERT_TRUE(dib.Ready());
    CanvasPtr canvas = NumberedCanvas();
    SetWindowOrg(canvas.get(), 10, 10, nullptr);
    // Logical (9, 10) is one pixel left of the canvas; the bitmap ends at x = 3.
    const snGraphicRect source = Rect(9, 10, 20, 20);
    const snGraphicRect destination = Rect(0, 0, 20, 20);
    GdiTransCanvas(dib.Dc(), &destination, canvas.get(), &source);
    EXPECT_EQ(dib.At(0, 0), 0x11111111u);
    EXPECT_EQ(dib.At(1, 0), 0xAA000000u);
    EXPECT_EQ(dib.At(2, 2), 0xAA000021u);
}

TEST(GdiTransCanvasTest, KeyedCanvasWritesKeyPixelsTransparent)
{
    DibContext dib(4, 3);
    ASSERT_TRUE(dib.Ready());
    CanvasPtr canvas = NumberedCanvas();
    SetCanvasFilter(canvas.get(), SN_GRAPHIC_FILTER(SN_GRAPHIC_FILTER_COLORKEY, 0, 0, 0x12));
    const snGraphicRect all = Rect(0, 0, 4, 3);
    GdiTransCanvas(dib.Dc(), &all, canvas.get(), &all);
    EXPECT_EQ(dib.At(2, 1), 0u);
    EXPECT_EQ(dib.At(3, 1), 0xAA000013u);
}

TEST(GdiTransCanvasTest, DeviceContextWithoutDibSectionIsLeftAlone)
{
    HDC dc = CreateCompatibleDC(nullptr); // holds its initial 1 x 1 monochrome bitmap
    ASSERT_TRUE(dc);
    CanvasPtr canvas = NumberedCanvas();
    const snGraphicRect all = Rect(0, 0, 4, 3);
    GdiTransCanvas(dc, &all, canvas.get(), &all);
    GdiTransCanvas(nullptr, &all, canvas.get(), &all);
    GdiTransCanvas(dc, nullptr, canvas.get(), &all);
    GdiTransCanvas(dc, &all, nullptr, &all);
    DeleteDC(dc);
}

} // namespace
