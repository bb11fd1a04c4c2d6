/*
 * Shows the picture of a canvas in a layered popup window. Create draws the canvas into the
 * surface first and makes the window afterwards; from then on WM_PAINT leads through
 * ProcessWindowMessage to Paint, which passes the surface, the dirty area and the alpha to
 * PaintLayered.
 */
#include "host/win32/ContentView.h"

#include <snGraphic.h>

#include "host/win32/LayeredPaint.h"

namespace Sarnic::Windows {

namespace {

constexpr DWORD kStyle = WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
// Layered, ignored by mouse hit testing, no task-bar button, above other windows.
constexpr DWORD kExStyle = WS_EX_LAYERED | WS_EX_TRANSPARENT | WS_EX_TOOLWINDOW | WS_EX_TOPMOST;

snGraphicRect ToGraphic(const Type::SNRect& r)
{
    return {r.left, r.top, r.right, r.bottom};
}

} // namespace

const WindowClassInfo& ContentView::ClassInfo()
{
    static const WindowClassInfo info{L"ContentViewer", CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS,
                                      COLOR_WINDOW, IDC_ARROW};
    return info;
}

HWND ContentView::Create(snGraphicCanvas* canvas, int32_t x, int32_t y, int32_t width,
                         int32_t height)
{
    surface_.Create(width, height);
    const snGraphicRect whole = ToGraphic(Type::SNRect(0, 0, width, height));
    GdiTransCanvas(surface_.GetDeviceContext(), &whole, canvas, &whole);
    // Marked dirty in full before the window exists, so that the first paint finds the whole area
    // listed.
    dirty_.Set(0, 0, width, height);
    // RECT holds edges, not sizes: x 100 with width 300 gives right 400.
    const RECT rect{x, y, x + width, y + height};
    HWND hwnd = CreateWindowFor(rect, L"", kStyle, kExStyle);
    if (!hwnd)
        return nullptr;
    // SW_SHOWNA shows the window without activating it, so the active window keeps the keyboard.
    ShowWindow(hwnd, SW_SHOWNA);
    UpdateWindow(hwnd);
    InvalidateRect(hwnd, nullptr, TRUE);
    return hwnd;
}

bool ContentView::ProcessWindowMessage(HWND, UINT message, WPARAM, LPARAM, LRESULT& result)
{
    if (message != WM_PAINT)
        return false;
    Paint();
    result = 0;
    return true;
}

void ContentView::Paint()
{
    PaintLayered(GetHwnd(), dirty_, surface_.GetDeviceContext(), alpha_, [this] { Render(); });
}

} // namespace Sarnic::Windows
