#include "animation/AnimationScript.h"

#include "animation/AnimationKinds.h"
#include "core/RefPtr.h"
#include "object/ScriptObject.h"
#include "script/FunctionRegistration.h"
#include "script/Registration.h"
#include "script/ScriptModule.h"

namespace Sarnic {

namespace {

constexpr char kModuleName[] = "Animation";

// The creation reference goes to the script object that receives the result.
template <typename Kind>
RefPtr<Kind> CreateForScript()
{
    // Adopting takes over the reference the instance was created with; counting another would keep
    // the animation alive after its last owner let go.
    return AdoptRef(Kind::CreateInstance());
}

template <typename Kind>
void RegisterKind()
{
    RegisterScriptClass(Kind::TypeName, &Kind::RegisterMethods);
    ScriptModule(ScriptEngine::Instance().GetState(), kModuleName)
        .Register(Def(Kind::TypeName, &CreateForScript<Kind>));
}

} // namespace

void RegisterAnimationScript()
{
    RegisterKind<BlendAnimation>();
    RegisterKind<MoveAnimation>();
    RegisterKind<RectAnimation>();
    // Scripts know this kind as "SizeAnimation", its TypeName.
    RegisterKind<ResizeAnimation>();
}

} // namespace Sarnic
