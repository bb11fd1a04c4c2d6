/*
 * Turns each frame into a rectangle between start and end.
 */
#include "animation/RectAnimation.h"

#include "object/ScriptObject.h"
#include "script/FunctionRegistration.h"

namespace Sarnic {

void RectAnimation::ApplyFrame(UIObject& target)
{
    // Width and height only follow from the edges: left 0 to 100 with right 50 to 250 widens the
    // object from 50 to 150.
    const SNRect rect(Interpolate(start_.left, end_.left), Interpolate(start_.top, end_.top),
                      Interpolate(start_.right, end_.right),
                      Interpolate(start_.bottom, end_.bottom));
    target.SetRect(rect, true);
}

void RectAnimation::RegisterMethods(int tableRef)
{
    UIObjectAnimation::RegisterMethods(tableRef);
    RegisterIntoTable(tableRef, (Def("SetStart", &RectAnimation::SetStart),
                                 Def("SetEnd", &RectAnimation::SetEnd)));
}

} // namespace Sarnic
