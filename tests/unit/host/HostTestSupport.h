#pragma once

// Helpers of the host tests: a container host that logs, probes into the internals of the
// host classes, the pushes of the layered updater, and a window subclass that catches the
// system commands a press would start (the modal move and size loops would wait for a
// real mouse).

#include <string>
#include <vector>

#include "DibSurfaceProbe.h"
#include "host/win32/ContentView.h"
#include "host/win32/LayeredUpdater.h"
#include "host/win32/WinContainer.h"

namespace Sarnic::Test {

// Deletes its container after the window's last message, as the window controller does.
class TestHost : public ContainerHost {
public:
    SNRect border;
    SNSize maxSize{-1, -1};
    SNSize minSize{-1, -1};
    std::string log;
    WinContainer* container = nullptr;

    void GetBorder(SNRect& b) override { b = border; }
    void GetMaxSize(SNSize& s) override { s = maxSize; }
    void GetMinSize(SNSize& s) override { s = minSize; }
    void OnWindowClose() override { log += "close;"; }
    void OnWindowDestroyed() override
    {
        log += "destroyed;";
        delete container;
        container = nullptr;
    }
};

class WinContainerProbe {
public:
    static const SNRect& Dirty(const WinContainer& c) { return c.dirty_; }
    static snGraphicCanvas* Canvas(const WinContainer& c) { return c.canvas_; }
    static const DibSurface& Surface(const WinContainer& c) { return c.surface_; }
    static HCURSOR Cursor(const WinContainer& c) { return c.cursor_; }
    static uint32_t MouseTracking(const WinContainer& c) { return c.mouseTracking_; }
};

class ContentViewProbe {
public:
    static const DibSurface& Surface(const Windows::ContentView& v) { return v.surface_; }
};

// One push of the layered updater.
struct Push {
    HWND window;
    SNRect dirty;  // as passed to the indirect update; empty for the plain one
    uint8_t alpha;
    bool plain;
};

// While alive, every push of the updater is recorded; the indirect update still runs.
// With plainOnly the updater behaves as on a system without the indirect update.
class LayeredUpdaterProbe {
public:
    explicit LayeredUpdaterProbe(bool plainOnly = false);
    ~LayeredUpdaterProbe();
    LayeredUpdaterProbe(const LayeredUpdaterProbe&) = delete;
    LayeredUpdaterProbe& operator=(const LayeredUpdaterProbe&) = delete;

    // Whether the system offers the indirect update.
    static bool SystemHasIndirectUpdate();

    std::vector<Push> Take();

private:
    static BOOL WINAPI Record(HWND window, const UPDATELAYEREDWINDOWINFO* info);

    LayeredUpdater::IndirectUpdate saved_;
    static inline LayeredUpdater::IndirectUpdate forwardTo_ = nullptr;
};

// Catches WM_SYSCOMMAND of one window: the codes are recorded and not processed.
class SysCommandCatcher {
public:
    explicit SysCommandCatcher(HWND window);
    ~SysCommandCatcher();
    SysCommandCatcher(const SysCommandCatcher&) = delete;
    SysCommandCatcher& operator=(const SysCommandCatcher&) = delete;

    // The codes so far (the low four bits of a code are the system's), and forgets them.
    std::vector<WPARAM> Take();

private:
    static LRESULT CALLBACK Procedure(HWND, UINT, WPARAM, LPARAM);

    HWND window_;
};

// Handles every message waiting for this thread.
void PumpMessages();
// Sends a mouse message with the point in window coordinates.
LRESULT SendMouse(HWND window, UINT message, int x, int y, WPARAM keys = 0);

} // namespace Sarnic::Test
