/*
 * Checks the memory bitmap and device context that DibSurface owns by asking GDI about the raw
 * handles. DibSurfaceProbe gives the tests the bitmap, which they follow through repeated, failed
 * and undone creation. A deleted handle shows as object type 0, so the tests keep the old handles
 * and query them after the surface has let go.
 */
#include "elements/win32/DibSurface.h"

#include <gtest/gtest.h>

#include "DibSurfaceProbe.h"

namespace Sarnic::Test {
namespace {

TEST(DibSurfaceTest, CreatesATopDown32BitSectionInAMemoryDeviceContext)
{
    DibSurface surface;
    surface.Create(7, 3);
    ASSERT_NE(surface.GetDeviceContext(), nullptr);
    ASSERT_NE(surface.GetBits(), nullptr);
    EXPECT_EQ(GetObjectType(surface.GetDeviceContext()), static_cast<DWORD>(OBJ_MEMDC));
    HBITMAP bitmap = DibSurfaceProbe::Bitmap(surface);
    EXPECT_EQ(GetCurrentObject(surface.GetDeviceContext(), OBJ_BITMAP), bitmap);
    DIBSECTION section{};
    // GDI fills a whole DIBSECTION, and returns its size, only for a bitmap made as a DIB section.
    // An ordinary bitmap would give the smaller BITMAP size.
    ASSERT_EQ(GetObjectW(bitmap, sizeof(section), &section), static_cast<int>(sizeof(section)));
    EXPECT_EQ(section.dsBm.bmWidth, 7);
    EXPECT_EQ(section.dsBm.bmHeight, 3);
    EXPECT_EQ(section.dsBm.bmBitsPixel, 32);
    // 7 pixels of 4 bytes each make 28 bytes, with no padding at 32 bits.
    EXPECT_EQ(section.dsBm.bmWidthBytes, 28);
    EXPECT_EQ(section.dsBmih.biCompression, static_cast<DWORD>(BI_RGB));
    EXPECT_EQ(section.dsBm.bmBits, surface.GetBits());

    // Rows run top first: GDI's pixel (x, y) is bits[y * width + x].
    SetPixelV(surface.GetDeviceContext(), 2, 0, RGB(0x10, 0x20, 0x30));
    // GDI may batch drawing calls, so the bits are read directly only after a flush.
    GdiFlush();
    // RGB() keeps red in the low byte, while a 32 bit DIB pixel reads 0xRRGGBB, hence 0x102030.
    // The mask drops the top byte, which carries no colour.
    EXPECT_EQ(static_cast<const uint32_t*>(surface.GetBits())[2] & 0xFFFFFF, 0x102030u);
}

TEST(DibSurfaceTest, ASecondCreateLeavesExactlyOneBitmap)
{
    DibSurface surface;
    surface.Create(4, 4);
    HBITMAP first = DibSurfaceProbe::Bitmap(surface);
    HDC dc = surface.GetDeviceContext();
    surface.Create(8, 2);
    HBITMAP second = DibSurfaceProbe::Bitmap(surface);
    EXPECT_EQ(GetObjectType(first), 0u); // deleted
    EXPECT_EQ(GetObjectType(second), static_cast<DWORD>(OBJ_BITMAP));
    EXPECT_EQ(surface.GetDeviceContext(), dc);
    // GDI does not delete a bitmap that is selected into a device context, so the old one has to
    // be out of the context before it can go. The context itself is kept.
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BITMAP), second);
}

TEST(DibSurfaceTest, DestroyDeletesTheBitmapAndTheDeviceContext)
{
    DibSurface surface;
    surface.Create(4, 4);
    HBITMAP bitmap = DibSurfaceProbe::Bitmap(surface);
    HDC dc = surface.GetDeviceContext();
    surface.Destroy();
    EXPECT_EQ(GetObjectType(bitmap), 0u);
    EXPECT_EQ(GetObjectType(dc), 0u);
    EXPECT_EQ(surface.GetDeviceContext(), nullptr);
    EXPECT_EQ(surface.GetBits(), nullptr);
    surface.Destroy(); // twice is harmless
}

TEST(DibSurfaceTest, AFailedCreateLeavesAnEmptySurfaceAndNoOldBitmap)
{
    // Zero width, zero height, a negative width, and a size that would take 2^42 bytes. Each run
    // starts from a valid 4 x 4 surface, so that there is an old bitmap to lose.
    for (const auto& size : {std::pair{0, 5}, std::pair{5, 0}, std::pair{-3, 4},
                             std::pair{1 << 20, 1 << 20}}) {
        DibSurface surface;
        surface.Create(4, 4);
        HBITMAP old = DibSurfaceProbe::Bitmap(surface);
        surface.Create(size.first, size.second);
        EXPECT_EQ(surface.GetBits(), nullptr);
        EXPECT_EQ(DibSurfaceProbe::Bitmap(surface), nullptr);
        EXPECT_EQ(GetObjectType(old), 0u);
        // The surface recovers with the next Create.
        surface.Create(2, 2);
        EXPECT_NE(surface.GetBits(), nullptr);
    }
}

TEST(DibSurfaceTest, EnsureDCCreatesTheDeviceContextOnce)
{
    DibSurface surface;
    EXPECT_EQ(surface.GetDeviceContext(), nullptr);
    surface.EnsureDC();
    HDC dc = surface.GetDeviceContext();
    EXPECT_NE(dc, nullptr);
    // A second context here would replace the handle callers already hold.
    surface.EnsureDC();
    EXPECT_EQ(surface.GetDeviceContext(), dc);
}

} // namespace
} // namespace Sarnic::Test
