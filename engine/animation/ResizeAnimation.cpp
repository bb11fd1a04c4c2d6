/*
 * Turns each frame into a size between start and end, width and height interpolated separately.
 */
#include "animation/ResizeAnimation.h"

#include "object/ScriptObject.h"
#include "script/FunctionRegistration.h"

namespace Sarnic {

void ResizeAnimation::ApplyFrame(UIObject& target)
{
    target.SetSize(SNSize(Interpolate(start_.cx, end_.cx), Interpolate(start_.cy, end_.cy)),
                   true);
}

void ResizeAnimation::RegisterMethods(int tableRef)
{
    // Without this call the script class would lack "Bind" and could never get a target.
    UIObjectAnimation::RegisterMethods(tableRef);
    RegisterIntoTable(tableRef, (Def("SetStart", &ResizeAnimation::SetStart),
                                 Def("SetEnd", &ResizeAnimation::SetEnd)));
}

} // namespace Sarnic
