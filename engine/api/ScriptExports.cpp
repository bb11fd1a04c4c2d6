// The script group: the script state and registry references to engine objects.
#include "snEngine.h"

extern "C" {

SNENGINE_API snEngineScriptState* SNENGINE_CALL snGetScriptState(void)
{
    return nullptr;
}

SNENGINE_API int32_t SNENGINE_CALL snGetLuaObj(snEngineObject* object)
{
    if (!object)
        return -1;
    return -1;
}

SNENGINE_API void SNENGINE_CALL snReleaseLuaObj(int32_t reference)
{
    (void)reference;
}

} // extern "C"
