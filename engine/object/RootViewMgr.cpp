#include "object/RootViewMgr.h"

#include <algorithm>

#include "object/View.h"

namespace Sarnic {

bool RootViewMgr::Register(View* view, RootWindow* container)
{
    if (!view)
        return false;
    entries_.push_back(Entry{view, container});
    return true;
}

void RootViewMgr::Unregister(View* view)
{
    auto found = std::find_if(entries_.begin(), entries_.end(),
                              [view](const Entry& e) { return e.view == view; });
    if (found != entries_.end())
        entries_.erase(found);
}

bool RootViewMgr::Contains(const View* view) const
{
    return view && FindEntry(view);
}

RootWindow* RootViewMgr::FindContainer(const View* view) const
{
    const Entry* entry = view ? FindEntry(view) : nullptr;
    return entry ? entry->container : nullptr;
}

View* RootViewMgr::FindById(const std::string& id) const
{
    for (const Entry& entry : entries_) {
        if (id == entry.view->GetID())
            return entry.view;
    }
    return nullptr;
}

const RootViewMgr::Entry* RootViewMgr::FindEntry(const View* view) const
{
    for (const Entry& entry : entries_) {
        if (entry.view == view)
            return &entry;
    }
    return nullptr;
}

} // namespace Sarnic
