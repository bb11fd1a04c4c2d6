/*
 * Keeps a list of root views in registration order and, beside it, an index from each view to its
 * places in that list. Registration writes both, removal takes an entry out of both, and a view
 * that loses its last entry loses its index key too. Queries by view go through the index, while
 * FindById walks the list.
 */
#include "object/RootViewMgr.h"

#include "object/View.h"

namespace Sarnic {

bool RootViewMgr::Register(View* view, RootWindow* container)
{
    if (!view)
        return false;
    byView_[view].push_back(entries_.insert(entries_.end(), Entry{view, container}));
    return true;
}

void RootViewMgr::Unregister(View* view)
{
    const auto found = byView_.find(view);
    if (found == byView_.end())
        return;
    std::vector<Entries::iterator>& ofView = found->second;
    // Iterators stored for other entries stay valid, since erasing from a std::list invalidates
    // only the erased one.
    entries_.erase(ofView.front());
    ofView.erase(ofView.begin());
    if (ofView.empty())
        byView_.erase(found);
}

void RootViewMgr::Unregister(View* view, RootWindow* container)
{
    const auto found = byView_.find(view);
    if (found == byView_.end())
        return;
    std::vector<Entries::iterator>& ofView = found->second;
    for (auto entry = ofView.begin(); entry != ofView.end(); ++entry) {
        if ((*entry)->container != container)
            continue;
        entries_.erase(*entry);
        ofView.erase(entry);
        if (ofView.empty())
            byView_.erase(found);
        return;
    }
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
    const auto found = byView_.find(view);
    // front() needs no check: both Unregister methods drop a key together with its last entry.
    return found == byView_.end() ? nullptr : &*found->second.front();
}

} // namespace Sarnic
