#pragma once

#include <cstdint>

#include "core/Geometry.h"
#include "host/win32/LayeredUpdater.h"
#include "platform/win32/WinApi.h"

namespace Sarnic::Windows {

// Answers WM_PAINT of a layered window whose pixels live in an off-screen bitmap: the dirty
// rectangle is clipped to the window, render() brings the bitmap selected into `source` up
// to date, only then is it pushed, and dirty is left empty. A layered window shows only
// what is pushed, so the paint itself draws nothing.
template <typename Render>
void PaintLayered(HWND window, Type::SNRect& dirty, HDC source, uint8_t alpha,
                  const Render& render)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    RECT r{};
    GetWindowRect(window, &r);
    dirty.Intersect(dirty, Type::SNRect(0, 0, r.right - r.left, r.bottom - r.top));
    if (!dirty.IsEmpty()) {
        render();
        LayeredUpdater::Instance().PushToWindow(window, dc, source, dirty, alpha);
    }
    dirty.SetEmpty();
    EndPaint(window, &ps);
}

} // namespace Sarnic::Windows
