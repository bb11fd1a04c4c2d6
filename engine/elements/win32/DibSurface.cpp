#include "elements/win32/DibSurface.h"

namespace Sarnic {

void DibSurface::EnsureDC()
{
    if (dc_)
        return;
    HDC screen = GetDC(nullptr);
    dc_ = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
}

void DibSurface::Create(int32_t width, int32_t height)
{
    EnsureDC();
    BITMAPINFO info{};
    BITMAPINFOHEADER& header = info.bmiHeader;
    header.biSize = sizeof(BITMAPINFOHEADER);
    header.biWidth = width;
    header.biHeight = -height; // negative: rows top first
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = BI_RGB;
    header.biSizeImage = static_cast<DWORD>(width) * static_cast<DWORD>(height) * 4;
    bits_ = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
    if (!bitmap || !dc_) {
        // The old bitmap cannot be taken out of the device context without a new one, so
        // both go; the next Create starts afresh.
        if (bitmap)
            DeleteObject(bitmap);
        Destroy();
        return;
    }
    // The selection hands back this surface's previous bitmap, or the device context's
    // initial stock bitmap, whose deletion Windows ignores.
    DeleteObject(SelectObject(dc_, bitmap));
    bitmap_ = bitmap;
    width_ = width;
    height_ = height;
}

void DibSurface::Destroy()
{
    // The device context goes first: a bitmap still selected into one cannot be deleted.
    if (dc_) {
        DeleteDC(dc_);
        dc_ = nullptr;
    }
    if (bitmap_) {
        DeleteObject(bitmap_);
        bitmap_ = nullptr;
    }
    bits_ = nullptr;
    width_ = 0;
    height_ = 0;
}

} // namespace Sarnic
