// The view group: root views a host builds from its own markup and draws itself.
#include "snEngine.h"

#include <cstring>
#include <unordered_map>

#include "elements/DecodedImageCache.h"
#include "core/RefPtr.h"
#include "markup/ViewSerializer.h"
#include "object/RootViewMgr.h"
#include "object/View.h"
#include "platform/Platform.h"

using Sarnic::RefPtr;
using Sarnic::RootViewMgr;
using Sarnic::View;

namespace {

// The views snCreateView handed to the host, each with the host's reference. Never
// destroyed: a host that ends without snDestroyView leaves its views to the process's end.
std::unordered_map<const View*, RefPtr<View>>& HostViews()
{
    static auto* const views = new std::unordered_map<const View*, RefPtr<View>>();
    return *views;
}

} // namespace

extern "C" {

SNENGINE_API snEngineView* SNENGINE_CALL snCreateView(const snOrvixTag* element,
                                                      CreateViewCallback callback)
{
    const char* name = snGetOrvixTagName(element);
    if (!name || std::strcmp(name, View::TypeName) != 0)
        return nullptr;
    // The image files of one view are looked at once each.
    const Sarnic::DecodedImageCache::SameFilesScope sameFiles;
    // The one reference the view was born with is the host's; the registry holds none.
    RefPtr<View> view = Sarnic::AdoptRef(Sarnic::ViewSerializer::CreateFromTag(name, element, callback));
    if (!view)
        return nullptr;
    RootViewMgr::Instance().Register(view.get(), nullptr);
    View* handle = view.get();
    HostViews().emplace(handle, std::move(view));
    return handle;
}

SNENGINE_API void SNENGINE_CALL snDestroyView(snEngineView* view)
{
    if (!view)
        return;
    // Only the host's own views are released. Any other pointer (a view that a window shows,
    // one already destroyed, or none at all) is left alone instead of being released once
    // more; it is not even looked at.
    const auto found = HostViews().find(view);
    if (found == HostViews().end()) {
        Sarnic::Platform::DebugOutput("[snDestroyView]:the view was not made by snCreateView, or "
                                      "is already destroyed: left alone");
        return;
    }
    RootViewMgr::Instance().Unregister(view, nullptr);
    // Last: the release may destroy the view.
    const RefPtr<View> hostReference = std::move(found->second);
    HostViews().erase(found);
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
