#include "animation/AnimationKinds.h"

#include "object/ScriptObject.h"
#include "script/FunctionRegistration.h"

namespace Sarnic {

template <typename Kind>
void ValueAnimation<Kind>::RegisterMethods(int tableRef)
{
    UIObjectAnimation::RegisterMethods(tableRef);
    RegisterIntoTable(tableRef, (Def("SetStart", &ValueAnimation::SetStart),
                                 Def("SetEnd", &ValueAnimation::SetEnd)));
}

template class ValueAnimation<MoveKind>;
template class ValueAnimation<SizeKind>;
template class ValueAnimation<RectKind>;
template class ValueAnimation<BlendKind>;

} // namespace Sarnic
