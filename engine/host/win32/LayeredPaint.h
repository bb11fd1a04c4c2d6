#pragma once

#include <cstdint>

#include "core/Geometry.h"
#include "host/win32/LayeredUpdater.h"
#include "platform/win32/WinApi.h"

namespace Sarnic::Windows {

// Answers WM_PAINT of a layered window whose pixels live in an off-screen bitmap: the dirty
// rectangle is clipped to the window, render() brings the bitmap selected into `source` up
// to date, only then is it pushed, and dirty is left empty. A layered window shows only
// what is pushed, so nothing is drawn into a paint DC: validating the window ends the
// WM_PAINT messages (BeginPaint and EndPaint would add four round trips to the Wine server
// to every push, for a DC nobody draws into).
template <typename Render>
void PaintLayered(HWND window, Type::SNRect& dirty, HDC source, uint8_t alpha,
                  const Render& render)
{
    ValidateRect(window, nullptr);
    RECT r{};
    GetWindowRect(window, &r);
    dirty.Intersect(dirty, Type::SNRect(0, 0, r.right - r.left, r.bottom - r.top));
    if (!dirty.IsEmpty()) {
        render();
        LayeredUpdater::Instance().PushToWindow(window, source, dirty, alpha);
    }
    dirty.SetEmpty();
}

} // namespace Sarnic::Windows
