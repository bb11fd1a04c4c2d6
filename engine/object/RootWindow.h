#pragma once

namespace Sarnic {

// The window container that shows a root view, as the portable layers know it: the
// root-view registry keeps it beside the view, and input objects find their window by it.
// The host layer's window container implements it; a view the host draws itself has none.
class RootWindow {
public:
    // The system's handle of the window (a Windows HWND), for the few callers that talk to
    // the window system themselves; null while there is no window.
    virtual void* GetNativeHandle() const = 0;

protected:
    RootWindow() = default;
    ~RootWindow() = default;
};

} // namespace Sarnic
