// The view group: root views a host builds from its own markup and draws itself.
#include "snEngine.h"

#include <cstring>

extern "C" {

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

} // extern "C"
