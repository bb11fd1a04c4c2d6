/*
 * Turns each frame into a position between start and end, x and y interpolated separately.
 */
#include "animation/MoveAnimation.h"

#include "object/ScriptObject.h"
#include "script/FunctionRegistration.h"

namespace Sarnic {

void MoveAnimation::ApplyFrame(UIObject& target)
{
    target.SetPos(SNPoint(Interpolate(start_.x, end_.x), Interpolate(start_.y, end_.y)), true);
}

void MoveAnimation::RegisterMethods(int tableRef)
{
    // The base registers first, which puts "Bind" and the inherited methods ahead of these
    // setters.
    UIObjectAnimation::RegisterMethods(tableRef);
    RegisterIntoTable(tableRef, (Def("SetStart", &MoveAnimation::SetStart),
                                 Def("SetEnd", &MoveAnimation::SetEnd)));
}

} // namespace Sarnic
