#pragma once

#include <cstdint>

#include "core/Geometry.h"
#include "core/Singleton.h"
#include "platform/win32/WinApi.h"

namespace Sarnic {

namespace Test {
class LayeredUpdaterProbe;
}

// Pushes a bitmap with per-pixel alpha to a layered window. Where the system offers
// UpdateLayeredWindowIndirect (looked up at run time) only the dirty rectangle is
// recomposed; otherwise UpdateLayeredWindow re-sends the whole bitmap.
class LayeredUpdater : public Framework::Singleton<LayeredUpdater> {
public:
    // The bitmap selected into source goes to the window at its current screen position and
    // size, with the default palette; dirty is in window coordinates, alpha is applied on
    // top of the pixels' own. A minimized window gets nothing and the answer is true.
    bool PushToWindow(HWND window, HDC source, const Type::SNRect& dirty, uint8_t alpha);

private:
    friend class Framework::Singleton<LayeredUpdater>;
    friend class Test::LayeredUpdaterProbe;

    using IndirectUpdate = BOOL(WINAPI*)(HWND, const UPDATELAYEREDWINDOWINFO*);

    LayeredUpdater();
    ~LayeredUpdater() override;

    IndirectUpdate indirectUpdate_ = nullptr;
    HMODULE library_ = nullptr;
};

} // namespace Sarnic
