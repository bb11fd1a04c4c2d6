#include "animation/BlendAnimation.h"

#include "object/ScriptObject.h"
#include "script/FunctionRegistration.h"

namespace Sarnic {

void BlendAnimation::ApplyFrame(UIObject& target)
{
    // Computed signed: an acceleration above 100 may leave 0 to 255, and only the low 8
    // bits are applied.
    const int32_t blend = Interpolate(start_, end_);
    target.SetVisible(blend != 0);
    target.SetBlendValue(static_cast<uint8_t>(blend));
}

void BlendAnimation::RegisterMethods(int tableRef)
{
    UIObjectAnimation::RegisterMethods(tableRef);
    RegisterIntoTable(tableRef, (Def("SetStart", &BlendAnimation::SetStart),
                                 Def("SetEnd", &BlendAnimation::SetEnd)));
}

} // namespace Sarnic
