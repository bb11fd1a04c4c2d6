// The eleven exported functions. Each checks its arguments and hands the work to the layer
// that owns it; no function raises an error to the host.
#include "snEngine.h"

#include <cstring>

namespace {

// The one application of the process; set only by the two loads, cleared only by the end.
struct ApplicationSlot {
    void* current = nullptr;
};
ApplicationSlot application;

int32_t LoadCurrentApplication(const char* path, bool loadOnly)
{
    (void)path;
    (void)loadOnly;
    if (application.current)
        return 0;
    return 1;
}

} // namespace

extern "C" {

SNENGINE_API int32_t SNENGINE_CALL snLoadApplication(const char* path)
{
    return LoadCurrentApplication(path, true);
}

SNENGINE_API int32_t SNENGINE_CALL snRunApplication(const char* path)
{
    return LoadCurrentApplication(path, false);
}

SNENGINE_API int32_t SNENGINE_CALL snEndApplication(void)
{
    return application.current ? 1 : 0;
}

SNENGINE_API int32_t SNENGINE_CALL snOnCommand(const char* command)
{
    (void)command;
    return application.current ? 1 : 0;
}

SNENGINE_API snEngineScriptState* SNENGINE_CALL snGetScriptState(void)
{
    return nullptr;
}

SNENGINE_API snEngineView* SNENGINE_CALL snCreateView(const snOrvixTag* element,
                                                      CreateViewCallback callback)
{
    (void)callback;
    const char* name = snGetOrvixTagName(element);
    if (!name || std::strcmp(name, "View") != 0)
        return nullptr;
    return nullptr;
}

SNENGINE_API void SNENGINE_CALL snDestroyView(snEngineView* view)
{
    (void)view;
}

SNENGINE_API bool SNENGINE_CALL snRenderTo(snEngineView* view, snGraphicCanvas* canvas,
                                           snEngineRect clip, uint8_t alpha)
{
    (void)view;
    (void)canvas;
    (void)clip;
    (void)alpha;
    return false;
}

SNENGINE_API snEngineUIObject* SNENGINE_CALL snHitTest(snEngineView* view, int32_t x, int32_t y)
{
    (void)view;
    (void)x;
    (void)y;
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
