#pragma once

#include "core/Geometry.h"

namespace Sarnic {

// What a window container asks its owner: the widths of its resize bands, its size limits,
// and the news that its window is closing or gone. The owner decides everything else.
class ContainerHost {
public:
    // Left, top, right and bottom widths of the resize bands, in pixels (not a rectangle).
    virtual void GetBorder(Type::SNRect& border) { border.SetEmpty(); }
    // A negative width or height means no limit; the default leaves the value as it is.
    virtual void GetMaxSize(Type::SNSize&) {}
    virtual void GetMinSize(Type::SNSize&) {}
    // After the window's last message.
    virtual void OnWindowDestroyed() {}
    // The window is closing; it cannot be kept open.
    virtual void OnWindowClose() {}

protected:
    ContainerHost() = default;
    ~ContainerHost() = default;
};

} // namespace Sarnic
