#pragma once

#include "core/Geometry.h"

namespace Sarnic {

class ContainerHost;
class RootWindow;
class View;

// The desktop window that shows a window controller's root view, as the controller drives
// it. The window container that implements it lies in the host layer above this one, so
// the controller reaches it only through this interface and a maker that the library's
// load code installs (SetNativeWindowMaker). Where none is installed (the native build, or
// a program that does not link the host) every window is headless: it shows nothing, and
// the view is still registered as a root view while its "window" exists, so that scripts
// find it with "GetRootView" and a host can draw it itself.
//
// The owner (a ContainerHost) is told when the window is closing and when it is gone; it
// deletes this object in OnWindowDestroyed, after the window's last message.
class NativeWindow {
public:
    virtual ~NativeWindow() = default;

    // The window container, for the root-view registry; null for a headless window.
    virtual RootWindow* GetRootWindow() const = 0;
    // The desktop work area (screen coordinates) that root views are laid out against;
    // false when there is no desktop.
    virtual bool GetWorkArea(Type::SNRect& area) const = 0;
    // The container holds one reference to the view and moves and sizes the window to the
    // view's rectangle; null lets the view go.
    virtual void SetRootView(View* view) = 0;

    // Shows, repaints the whole window and activates it.
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Destroys the window; the owner's OnWindowDestroyed follows after its last message
    // (at once, unless a message of this very window is being handled).
    virtual void Destroy() = 0;
    virtual void SetForeground() = 0;
    virtual bool IsTopMost() const = 0;
    // Moves the window into (true) or out of the top-most band, without moving or sizing it.
    virtual void PlaceTopMost(bool topMost) = 0;
    virtual void SetTitle(const char* utf8) = 0;
    // Screen position and size, without changing the z-order.
    virtual void MoveTo(const Type::SNPoint& pos) = 0;
    virtual void ResizeTo(const Type::SNSize& size) = 0;
};

// Makes the hidden window of a root view at rect (screen coordinates) with the caption
// (UTF-8), owned by host. Null when the window cannot be created.
using NativeWindowMaker = NativeWindow* (*)(const char* caption, const Type::SNRect& rect,
                                           ContainerHost& host);

// Installs the maker of real windows (null: headless windows again). Called once while the
// library loads, by the code that links the host layer.
void SetNativeWindowMaker(NativeWindowMaker maker);

// A window from the installed maker, or a headless one.
NativeWindow* MakeNativeWindow(const char* caption, const Type::SNRect& rect, ContainerHost& host);

} // namespace Sarnic
