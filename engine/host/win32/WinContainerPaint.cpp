// Paint and resize: only the dirty rectangle is cleared, redrawn, copied into the bitmap
// and pushed to the layered window.
#include <snGraphic.h>

#include "host/win32/LayeredPaint.h"
#include "host/win32/WinContainer.h"
#include "object/View.h"

namespace Sarnic {

namespace {

// Constant opacity of the container's updates: the pixels carry all of it.
constexpr uint8_t kOpaque = 255;
// Canvas filter of the off-screen canvas: the pixels go out as they are.
constexpr snGraphicFilter kPlainCopy = 0;

snGraphicRect ToGraphic(const SNRect& r)
{
    return {r.left, r.top, r.right, r.bottom};
}

} // namespace

void WinContainer::OnPaint()
{
    Windows::PaintLayered(GetHwnd(), dirty_, surface_.GetDeviceContext(), kOpaque,
                          [this] { Render(); });
}

void WinContainer::Render()
{
    if (!root_)
        return;
    const snGraphicRect area = ToGraphic(dirty_);
    FillSolidRectEx(canvas_, 0, &area, SN_GRAPHIC_FILL_COPY);
    root_->Draw(canvas_, dirty_, kOpaque);
    GdiTransCanvas(surface_.GetDeviceContext(), &area, canvas_, &area);
}

void WinContainer::OnSize(LPARAM lParam)
{
    const int32_t width = LOWORD(lParam);
    const int32_t height = HIWORD(lParam);
    if (root_)
        root_->SetSize(SNSize(width, height), true);
    DeleteCanvas(canvas_);
    canvas_ = CreateCanvas(width, height, 0);
    SetCanvasFilter(canvas_, kPlainCopy);
    surface_.Create(width, height);
    dirty_.Set(0, 0, width, height);
    InvalidateRect(GetHwnd(), nullptr, TRUE);
}

} // namespace Sarnic
