/*
 * Fills boxes with one colour, logging each clip, and puts such a box into a view in one call.
 */
#include "TestViews.h"

#include <snGraphic.h>

namespace Sarnic::Test {

bool ColorBox::Draw(snGraphicCanvas* canvas, const SNRect& clip, uint8_t)
{
    drawn.push_back(clip);
    if (color) {
        const snGraphicRect r{clip.left, clip.top, clip.right, clip.bottom};
        FillSolidRectEx(canvas, color, &r, SN_GRAPHIC_FILL_COPY);
    }
    return true;
}

ColorBox* AddBox(View& view, const SNRect& rect, uint32_t color)
{
    ColorBox* box = ColorBox::CreateInstance();
    box->color = color;
    view.AddChild(box);
    box->SetRect(rect, true);
    // From here the returned pointer is good only as long as the view keeps the child.
    box->Release(); // the view holds it
    return box;
}

} // namespace Sarnic::Test
