#pragma once

#include "core/Singleton.h"
#include "object/RootWindow.h"

#include <string>
#include <vector>

namespace Sarnic {

class View;

// The root views shown outside the engine: views a host draws itself (no container) and views
// a window controller shows in a native window. It holds no references: owners unregister
// before they release.
class RootViewMgr : public Framework::Singleton<RootViewMgr> {
public:
    bool Register(View* view, RootWindow* container);
    void Unregister(View* view);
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
    const Entry* FindEntry(const View* view) const;

    std::vector<Entry> entries_;
};

} // namespace Sarnic
