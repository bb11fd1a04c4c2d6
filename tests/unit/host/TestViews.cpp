#include "TestViews.h"

#include <snGraphic.h>
#include "References.h"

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
    const RefPtr<ColorBox> box = MakeRef<ColorBox>();
    box->color = color;
    view.AddChild(box.get());
    box->SetRect(rect, true);
    return box.get(); // the view holds it
}

} // namespace Sarnic::Test
