#pragma once

#include <cstdint>

#include "controllers/ContainerHost.h"
#include "core/Geometry.h"
#include "core/RefPtr.h"
#include "elements/win32/DibSurface.h"
#include "host/win32/WindowImpl.h"
#include "object/Creator.h"
#include "object/RootWindow.h"
#include "script/Subscriber.h"

struct snGraphicCanvas;

namespace Sarnic {

class UIObject;
class View;

namespace Test {
class WinContainerProbe;
}

using Type::SNPoint;
using Type::SNRect;
using Type::SNSize;

// The native window that shows one root view on the desktop: a borderless, hidden-at-first,
// layered top-level window without a task-bar button. The root view is drawn into an
// off-screen canvas; the changed area is copied into a 32-bit bitmap and pushed with
// per-pixel alpha, so transparent pixels show the desktop through the window.
//
// The window follows the root view's rectangle and the root view follows the window's
// moves and sizes. Mouse messages become the root view's mouse dispatch; a press on the
// empty background moves the window, a press in a border band resizes it. Keyboard and
// input-method messages go to the window's focused input object (InputFocus).
//
// The owner (a ContainerHost) creates it, shows and destroys the window, and deletes the
// object in OnWindowDestroyed, after the window's last message.
class WinContainer : public Windows::WindowImpl<WinContainer>,
                     public Creator<WinContainer>,
                     public RootWindow,
                     public Subscriber {
public:
    WinContainer() = default;
    ~WinContainer() override;

    void* GetNativeHandle() const override { return GetHwnd(); }

    // Creates the hidden window at rect (screen coordinates); caption is UTF-8 or null.
    // Null when the window could not be created; later window calls then do nothing.
    HWND Create(const char* caption, const SNRect& rect);
    void SetHost(ContainerHost* host) { host_ = host; }
    // Holds one reference to the view, repaints what it invalidates and moves and sizes the
    // window to the view's rectangle. Null lets the old view go.
    void SetRootView(View* view);
    View* GetRootView() const { return root_.get(); }
    // The desktop work area in screen coordinates.
    static SNRect GetWorkArea();

    static const Windows::WindowClassInfo& ClassInfo();

protected:
    bool ProcessWindowMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                              LRESULT& result) override;
    void OnFinalMessage(HWND) override;

private:
    friend class Test::WinContainerProbe;

    // The root view's InvalidateEvent: the area joins the dirty rect.
    void Invalidated(const UIObject* sender, const SNRect& rect);

    // Frame (WinContainer.cpp) ----------------------------------------------------------
    // A point of a mouse message: two signed 16-bit values, window coordinates, which are
    // also the root view's.
    static SNPoint PointFrom(LPARAM lParam);
    void OnMove(LPARAM lParam);
    void OnGetMinMaxInfo(MINMAXINFO& info);
    // Keeps the window inside the work area after a change of the desktop.
    void KeepInsideWorkArea();
    // The host's border widths, zeros without a host.
    SNRect HostBorder();

    // Paint (WinContainerPaint.cpp) -----------------------------------------------------
    void OnPaint();
    void Render();
    void OnSize(LPARAM lParam);

    // Input (WinContainerInput.cpp) -----------------------------------------------------
    void OnMouseMove(WPARAM wParam, LPARAM lParam);
    void OnMouseLeave();
    void OnLeftButtonDown(WPARAM wParam, LPARAM lParam);
    void OnRightButtonDown(WPARAM wParam, LPARAM lParam);
    void OnButtonUp(unsigned button, WPARAM wParam, LPARAM lParam);
    void OnDoubleClick(unsigned button, LPARAM lParam);
    bool OnSetCursor();
    // Moves or sizes the window with the system's modal loop, as the point's band says.
    void StartMoveOrSize(const SNPoint& point);
    void CaptureMouse();
    LRESULT OnInputMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnKillFocus(WPARAM wParam, LPARAM lParam);

    RefPtr<View> root_;
    ContainerHost* host_ = nullptr;
    // Non-zero while a leave notification has been requested.
    uint32_t mouseTracking_ = 0;
    // The root view has had its enter and not yet its leave.
    bool mouseInside_ = false;
    // The whole window, off screen.
    snGraphicCanvas* canvas_ = nullptr;
    DibSurface surface_;
    // Window coordinates; redrawn at the next paint.
    SNRect dirty_;
    // The resize cursor chosen at the last mouse move, null for the class cursor.
    HCURSOR cursor_ = nullptr;
};

} // namespace Sarnic
