/*
 * Keeps the target and hands it to the derived class's ApplyFrame on each frame that has one.
 */
#include "animation/UIObjectAnimation.h"

#include "animation/AnimationScriptValues.h"
#include "script/FunctionRegistration.h"

namespace Sarnic {

namespace {

// Lets nil, or a missing argument, reach Bind as null, which unbinds.
bool BindForScript(UIObjectAnimation* self, OptionalVisual object)
{
    return self->Bind(object.object);
}

} // namespace

bool UIObjectAnimation::Bind(UIObject* object)
{
    // Null with no target bound also matches, so a second unbind answers false.
    if (object == target_.get())
        return false;
    target_ = RefPtr<UIObject>(object);
    return true;
}

void UIObjectAnimation::OnFrame()
{
    if (!target_ || GetFrames() == 0)
        return;
    // The frame's events may make a script unbind the object.
    const RefPtr<UIObject> target = target_;
    ApplyFrame(*target);
}

void UIObjectAnimation::RegisterMethods(int tableRef)
{
    Animation::RegisterMethods(tableRef);
    RegisterIntoTable(tableRef, DefWrapper("Bind", &BindForScript));
}

} // namespace Sarnic
