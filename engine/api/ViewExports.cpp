// The view group: root views a host builds from its own markup and draws itself.
#include "snEngine.h"

#include <cstring>

#include "elements/DecodedImageCache.h"
#include "markup/ViewSerializer.h"
#include "object/RootViewMgr.h"
#include "object/View.h"

using Sarnic::RootViewMgr;
using Sarnic::View;

extern "C" {

SNENGINE_API snEngineView* SNENGINE_CALL snCreateView(const snOrvixTag* element,
                                                      CreateViewCallback callback)
{
    const char* name = snGetOrvixTagName(element);
    if (!name || std::strcmp(name, View::TypeName) != 0)
        return nullptr;
    // The image files of one view are looked at once each.
    const Sarnic::DecodedImageCache::SameFilesScope sameFiles;
    View* view = Sarnic::ViewSerializer::CreateFromTag(name, element, callback);
    RootViewMgr::Instance().Register(view, nullptr);
    // The one reference the view was born with is the host's; the registry holds none.
    return view;
}

SNENGINE_API void SNENGINE_CALL snDestroyView(snEngineView* view)
{
    // Only a registered view is released: a pointer the engine does not know (or a view
    // already destroyed) is left alone instead of being released once more.
    RootViewMgr& registry = RootViewMgr::Instance();
    if (!registry.Contains(view))
        return;
    registry.Unregister(view);
    view->Release();
}

SNENGINE_API bool SNENGINE_CALL snRenderTo(snEngineView* view, snGraphicCanvas* canvas,
                                           snEngineRect clip, uint8_t alpha)
{
    if (!RootViewMgr::Instance().Contains(view))
        return false;
    return view->Draw(canvas, Sarnic::Type::SNRect(clip.left, clip.top, clip.right, clip.bottom),
                      alpha);
}

SNENGINE_API snEngineUIObject* SNENGINE_CALL snHitTest(snEngineView* view, int32_t x, int32_t y)
{
    // An invisible root draws nothing, so nothing in it can be hit either.
    if (!RootViewMgr::Instance().Contains(view) || !view->GetVisible())
        return nullptr;
    const Sarnic::Type::SNPoint point(x, y);
    Sarnic::UIObject* hit = view->DeepHitTest(point);
    if (!hit && view->HitTest(point))
        hit = view;
    return hit;
}

} // extern "C"
