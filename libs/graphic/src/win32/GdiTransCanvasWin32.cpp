// GdiTransCanvas: the canvas pixels into the DIB section of a device context. GDI reports
// every DIB section's height as positive, so the row order cannot be asked for: the rows
// are taken top row first, as in the top-down sections that layered windows are fed from.
#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "core/Canvas.h"
#include "draw/CopyOut.h"
#include "snGraphic.h"

namespace {

// A 32-bit DIB section with the usual byte order (blue, green, red, alpha).
bool IsArgbDib(const DIBSECTION& dib)
{
    if (dib.dsBm.bmBitsPixel != 32 || !dib.dsBm.bmBits)
        return false;
    if (dib.dsBmih.biCompression == BI_RGB)
        return true;
    return dib.dsBmih.biCompression == BI_BITFIELDS && dib.dsBitfields[0] == 0xFF0000 &&
           dib.dsBitfields[1] == 0xFF00 && dib.dsBitfields[2] == 0xFF;
}

} // namespace

SNGRAPHIC_API void SNGRAPHIC_CALL GdiTransCanvas(void* hdc, const snGraphicRect* destination,
                                                 const snGraphicCanvas* handle,
                                                 const snGraphicRect* source)
{
    const SnGraphic::Canvas* canvas = SnGraphic::Canvas::FromHandle(handle);
    if (!hdc || !destination || !canvas || !source)
        return;
    HGDIOBJ bitmap = GetCurrentObject(static_cast<HDC>(hdc), OBJ_BITMAP);
    DIBSECTION dib;
    // A device-dependent bitmap answers with the smaller BITMAP record.
    if (!bitmap || GetObjectW(bitmap, sizeof dib, &dib) != int(sizeof dib) || !IsArgbDib(dib))
        return;
    // GDI may still hold drawing into this bitmap in its batch.
    GdiFlush();
    SnGraphic::OutsideBitmap out;
    out.bits = static_cast<uint8_t*>(dib.dsBm.bmBits);
    out.pitch = dib.dsBm.bmWidthBytes;
    out.width = dib.dsBm.bmWidth;
    out.height = dib.dsBm.bmHeight;
    SnGraphic::CopyOut(*canvas, *source, out, *destination);
}
