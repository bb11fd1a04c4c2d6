#pragma once

#include "core/Singleton.h"
#include "object/RootWindow.h"

#include <list>
#include <string>
#include <unordered_map>
#include <vector>

namespace Sarnic {

class View;

// The root views shown outside the engine: views a host draws itself (no container) and views
// a window controller shows in a native window. It holds no references: owners unregister
// before they release. Lookups, registration and unregistration by view take constant time,
// so that ten thousand roots cost no more per root than ten; a view registered twice has
// two entries, and the first registered goes first.
class RootViewMgr : public Framework::Singleton<RootViewMgr> {
public:
    bool Register(View* view, RootWindow* container);
    // Takes out the view's first entry.
    void Unregister(View* view);
    // Takes out the view's first entry with that container, when it has one.
    void Unregister(View* view, RootWindow* container);
    bool Contains(const View* view) const;
    RootWindow* FindContainer(const View* view) const;
    View* FindById(const std::string& id) const;

private:
    friend class Framework::Singleton<RootViewMgr>;
    RootViewMgr() = default;

    struct Entry {
        View* view;
        RootWindow* container;
    };
    using Entries = std::list<Entry>;
    const Entry* FindEntry(const View* view) const;

    // In registration order, which FindById follows.
    Entries entries_;
    // Each view's entries, first registered first.
    std::unordered_map<const View*, std::vector<Entries::iterator>> byView_;
};

} // namespace Sarnic
