// Dragging a view out of the engine: its picture, with per-pixel alpha, follows the pointer.
#include <snGraphic.h>

#include "object/DragRunner.h"
#include "object/View.h"

namespace Sarnic {

void View::DragOut(int32_t x, int32_t y, const char* text)
{
    const SNSize size = GetSize();
    snGraphicCanvas* canvas = CreateCanvas(size.cx, size.cy, 0);
    const snGraphicRect whole{0, 0, size.cx, size.cy};
    FillSolidRectEx(canvas, 0, &whole, SN_GRAPHIC_FILL_COPY);
    SetCanvasFilter(canvas, SN_GRAPHIC_FILTER(SN_GRAPHIC_FILTER_ALPHA, 0, 0, 0));
    Draw(canvas, Bounds(), 255);
    if (DragRunner run = GetDragRunner())
        run(canvas, x, y, size.cx, size.cy, text);
    DeleteCanvas(canvas);
}

} // namespace Sarnic
