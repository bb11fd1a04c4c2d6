// Drawing: the canvas under the field, the text services' drawing over it, the caret, and
// the opaque transfer back onto the canvas.
#include "elements/win32/RichEditTextHost.h"

#include <snGraphic.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace Sarnic::Windows {

namespace {

uint32_t* SurfaceRow(const DibSurface& surface, int32_t width, int32_t y)
{
    return static_cast<uint32_t*>(surface.GetBits()) + static_cast<size_t>(y) * width;
}

uint32_t* LockRow(const snGraphicLock& lock, int32_t y)
{
    return reinterpret_cast<uint32_t*>(static_cast<char*>(lock.bits) +
                                       static_cast<ptrdiff_t>(y) * lock.pitch);
}

// The canvas pixels under c go into the surface unchanged, so that the text services draw
// over what the field covers.
void CopyCanvasToSurface(snGraphicCanvas* canvas, const SNRect& c, const DibSurface& surface,
                         int32_t surfaceWidth)
{
    const snGraphicRect rect{c.left, c.top, c.right, c.bottom};
    snGraphicLock lock{};
    if (!LockCanvasBits(canvas, &lock, &rect))
        return;
    const int32_t width = std::min(lock.width, c.Width());
    const int32_t height = std::min(lock.height, c.Height());
    for (int32_t y = 0; y < height; ++y)
        std::memcpy(SurfaceRow(surface, surfaceWidth, c.top + y) + c.left, LockRow(lock, y),
                    static_cast<size_t>(width) * 4);
    UnlockCanvasBits(canvas, &rect);
}

// GDI leaves the alpha bytes of what it draws undefined: the field is opaque.
void DrawSurfaceOpaque(snGraphicCanvas* canvas, const SNRect& c, const DibSurface& surface,
                       int32_t surfaceWidth)
{
    snGraphicTexture* texture = CreateTexture(c.Width(), c.Height());
    if (!texture)
        return;
    snGraphicLock lock{};
    if (LockTextureBits(texture, &lock, nullptr)) {
        for (int32_t y = 0; y < lock.height; ++y) {
            const uint32_t* from = SurfaceRow(surface, surfaceWidth, c.top + y) + c.left;
            uint32_t* to = LockRow(lock, y);
            for (int32_t x = 0; x < lock.width; ++x)
                to[x] = from[x] | 0xFF000000u;
        }
        UnlockTextureBits(texture, nullptr);
    }
    SetTextureFilter(texture, SN_GRAPHIC_FILTER(SN_GRAPHIC_FILTER_OPAQUE, 0, 0, 0));
    const snGraphicRect destination{c.left, c.top, c.right, c.bottom};
    DrawTexture(canvas, &destination, texture, nullptr);
    DeleteTexture(texture);
}

} // namespace

bool RichEditTextHost::Draw(snGraphicCanvas* canvas, const SNRect& clip, uint8_t)
{
    if (!services_)
        return false;
    // No pixel outside the bitmap is read or written.
    const SNRect bounds(0, 0, surface_.GetWidth(), surface_.GetHeight());
    SNRect c;
    if (!surface_.GetBits() || !c.Intersect(clip, bounds))
        return false;
    CopyCanvasToSurface(canvas, c, surface_, bounds.right);
    // Without bounds the text services draw into the client rectangle the host reports.
    const HRESULT drawn = services_->TxDraw(DVASPECT_CONTENT, 0, nullptr, nullptr,
                                            surface_.GetDeviceContext(), nullptr, nullptr,
                                            nullptr, nullptr, nullptr, 0, TXTVIEW_ACTIVE);
    if (FAILED(drawn))
        return false;
    DrawCaret();
    GdiFlush();
    DrawSurfaceOpaque(canvas, c, surface_, bounds.right);
    return true;
}

void RichEditTextHost::DrawCaret()
{
    if (!GetVisible() || !IsFocused() || !caretCreated_ || !caretPhase_ || GetReadOnly())
        return;
    HDC dc = surface_.GetDeviceContext();
    const RECT rect{caretRect_.left, caretRect_.top, caretRect_.right, caretRect_.bottom};
    if (!caretBitmap_) {
        FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        return;
    }
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, caretBitmap_);
    BitBlt(dc, rect.left, rect.top, caretRect_.Width(), caretRect_.Height(), memory, 0, 0,
           SRCINVERT);
    SelectObject(memory, old);
    DeleteDC(memory);
}

} // namespace Sarnic::Windows
