// How controller script methods find their controller.
#include "controllers/ControllerScript.h"

#include "controllers/Controller.h"
#include "object/ScriptObject.h"
#include "object/View.h"

namespace Sarnic {

Controller* ResolveScriptController(lua_State* state, const char* typeName)
{
    // Script objects carry the class of their type name, so a view is a "View" object and
    // a controller an object of its own class.
    Object* candidate = ToEngineObject(state, 1);
    if (candidate && candidate->CheckType(View::TypeName))
        candidate = static_cast<View*>(candidate)->GetController();
    // Exactly the method's class: a view with a button controller is no check box.
    if (!candidate || !candidate->CheckType(typeName))
        return nullptr;
    return static_cast<Controller*>(candidate);
}

} // namespace Sarnic
