#pragma once

#include "platform/win32/WinApi.h"

// The engine's own small window implementation: a class registered on first use, each
// window bound to its object, a message map, and a final call after the last message.

namespace Sarnic::Windows {

// What RegisterClassExW needs besides the procedure and the module.
struct WindowClassInfo {
    const wchar_t* name;
    UINT style;
    // A system colour index; the class brush is index + 1, as Windows wants it.
    int backgroundColor;
    // A shared system cursor (IDC_ARROW, ...).
    const wchar_t* cursor;
};

// The module that holds this code: the engine library, or a program that links it.
HINSTANCE ThisModule();

// One registered window class. Unregistered again when the module unloads, so that a
// reloaded engine never meets a class whose procedure points into the freed module.
class WindowClass {
public:
    WindowClass(const WindowClassInfo& info, WNDPROC procedure);
    ~WindowClass();
    WindowClass(const WindowClass&) = delete;
    WindowClass& operator=(const WindowClass&) = delete;

    const wchar_t* Name() const { return name_; }

private:
    const wchar_t* name_;
    ATOM atom_;
};

// The class-independent part: binding, dispatch and the final message.
//
// Binding: the object that is creating a window waits in a thread-local slot and is bound
// (GWLP_USERDATA) by the window's very first message, so no message of the window misses
// its object and no creation parameter is needed.
//
// Final message: OnFinalMessage runs once after WM_NCDESTROY, when no message of the
// window is being handled any more. A window destroyed from inside one of its own handlers
// (a click that closes it) therefore finishes after that handler has returned, so the
// object may delete itself there.
class WindowImplBase {
public:
    WindowImplBase(const WindowImplBase&) = delete;
    WindowImplBase& operator=(const WindowImplBase&) = delete;

    // Null before Create and from WM_NCDESTROY on.
    HWND GetHwnd() const { return hwnd_; }

protected:
    WindowImplBase() = default;

    // The message map: true when the message was handled, with its result.
    virtual bool ProcessWindowMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                      LRESULT& result) = 0;
    // A window that still exists is unbound first and then destroyed, so that none of its
    // last messages reaches the half-destroyed object.
    virtual ~WindowImplBase();
    // The procedure the window class is registered with.
    virtual WNDPROC GetWindowProc() { return &WindowProc; }
    // After the window's last message, with the handle the window had.
    virtual void OnFinalMessage(HWND) {}

    // The default processing of a message (DefWindowProcW).
    LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Creates the window and binds it to this object; null on failure. An object has at
    // most one window: while it has one, that one is returned.
    HWND CreateBound(const WindowClass& windowClass, const RECT& rect, const wchar_t* title,
                     DWORD style, DWORD exStyle);

    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

private:
    LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    void Unbind();

    HWND hwnd_ = nullptr;
    // Messages of this window being handled now; they nest when a handler sends messages.
    int depth_ = 0;
    // The window whose WM_NCDESTROY has arrived; the final call waits until depth_ is 0.
    HWND finishedHwnd_ = nullptr;
};

// The per-class part. T provides `static const WindowClassInfo& ClassInfo()`; its class is
// registered by the first Create of any object of T.
template <typename T>
class WindowImpl : public WindowImplBase {
protected:
    HWND CreateWindowFor(const RECT& rect, const wchar_t* title, DWORD style, DWORD exStyle)
    {
        static const WindowClass windowClass(T::ClassInfo(), GetWindowProc());
        return CreateBound(windowClass, rect, title, style, exStyle);
    }
};

} // namespace Sarnic::Windows
