/*
 * Ties one Win32 window to one C++ object. CreateBound parks the object in a thread-local slot,
 * the first message to reach WindowProc moves it from there into the window's user data, and later
 * messages find it there. Dispatch offers each message to the object's map, falls back to the
 * default processing, and counts nesting to time the final call.
 */
#include "host/win32/WindowImpl.h"

namespace Sarnic::Windows {

namespace {

// The object whose window is being created on this thread, until its first message.
thread_local WindowImplBase* creating = nullptr;

} // namespace

// Looks the module up by an address inside it, which names the right module in a DLL too, where a
// null module name would give the program. The reference count stays unchanged, so no release is
// owed.
HINSTANCE ThisModule()
{
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                           GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&ThisModule), &module);
    return module;
}

WindowClass::WindowClass(const WindowClassInfo& info, WNDPROC procedure) : name_(info.name)
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.style = info.style;
    wc.lpfnWndProc = procedure;
    wc.hInstance = ThisModule();
    wc.hCursor = LoadCursorW(nullptr, info.cursor);
    // Without the + 1, colour index 0 would become a null brush, which means no background at all.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(info.backgroundColor + 1));
    wc.lpszClassName = info.name;
    atom_ = RegisterClassExW(&wc);
}

WindowClass::~WindowClass()
{
    if (atom_)
        UnregisterClassW(name_, ThisModule());
}

WindowImplBase::~WindowImplBase()
{
    // The local copy is needed because Unbind clears hwnd_. Messages sent by DestroyWindow then
    // find no object, so OnFinalMessage does not run on this path.
    if (HWND hwnd = hwnd_) {
        Unbind();
        DestroyWindow(hwnd);
    }
}

LRESULT WindowImplBase::DefaultProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

HWND WindowImplBase::CreateBound(const WindowClass& windowClass, const RECT& rect,
                                 const wchar_t* title, DWORD style, DWORD exStyle)
{
    if (hwnd_)
        return hwnd_;
    creating = this;
    HWND hwnd = CreateWindowExW(exStyle, windowClass.Name(), title, style, rect.left, rect.top,
                                rect.right - rect.left, rect.bottom - rect.top, nullptr, nullptr,
                                ThisModule(), nullptr);
    // A creation that failed before the first message leaves the slot filled.
    if (creating == this)
        creating = nullptr;
    return hwnd ? hwnd_ : nullptr;
}

LRESULT CALLBACK WindowImplBase::WindowProc(HWND hwnd, UINT message, WPARAM wParam,
                                            LPARAM lParam)
{
    auto* self = reinterpret_cast<WindowImplBase*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    // The slot is emptied before the message is handled; otherwise a second window created by that
    // handler could be bound to this same object.
    if (!self && creating) {
        self = creating;
        creating = nullptr;
        self->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    if (!self)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    return self->Dispatch(message, wParam, lParam);
}

LRESULT WindowImplBase::Dispatch(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A handler may destroy the window, which clears hwnd_; the copy still serves the default call
    // below.
    const HWND hwnd = hwnd_;
    ++depth_;
    LRESULT result = 0;
    if (!ProcessWindowMessage(hwnd, message, wParam, lParam, result))
        result = DefWindowProcW(hwnd, message, wParam, lParam);
    --depth_;
    if (message == WM_NCDESTROY) {
        finishedHwnd_ = hwnd;
        Unbind();
    }
    // A click handler that destroys its window runs at depth 1; WM_NCDESTROY raises it to 2 and
    // back to 1, so nothing happens here until the click itself returns to 0.
    if (finishedHwnd_ && depth_ == 0) {
        const HWND finished = finishedHwnd_;
        finishedHwnd_ = nullptr;
        // The object may delete itself here: nothing of it is touched afterwards.
        OnFinalMessage(finished);
    }
    return result;
}

void WindowImplBase::Unbind()
{
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    hwnd_ = nullptr;
}

} // namespace Sarnic::Windows
