/*
 * Sends a bitmap to a layered window through one of two system calls, chosen by whether the
 * constructor found the newer one; position, size and blend are worked out once and shared by
 * both.
 */
#include "host/win32/LayeredUpdater.h"

namespace Sarnic {

LayeredUpdater::LayeredUpdater() : library_(LoadLibraryW(L"User32.dll"))
{
    if (library_)
        indirectUpdate_ = reinterpret_cast<IndirectUpdate>(
            reinterpret_cast<void*>(GetProcAddress(library_, "UpdateLayeredWindowIndirect")));
}

LayeredUpdater::~LayeredUpdater()
{
    // The looked-up pointer leads into this library, so the reference is held until no push can
    // follow.
    if (library_)
        FreeLibrary(library_);
}

bool LayeredUpdater::PushToWindow(HWND window, HDC source, const Type::SNRect& dirty,
                                  uint8_t alpha)
{
    // A minimized window's rectangle is that of its iconic state, which the push would otherwise
    // take as position and size.
    if (IsIconic(window))
        return true;
    RECT r{};
    GetWindowRect(window, &r);
    // A window from (100, 50) to (500, 350) gives this position and a size of 400 by 300, so the
    // push neither moves nor resizes it.
    POINT destinationPoint{r.left, r.top};
    SIZE size{r.right - r.left, r.bottom - r.top};
    POINT sourcePoint{0, 0};
    BLENDFUNCTION blend{AC_SRC_OVER, 0, alpha, AC_SRC_ALPHA};
    BOOL done;
    if (indirectUpdate_) {
        RECT dirtyRect{dirty.left, dirty.top, dirty.right, dirty.bottom};
        UPDATELAYEREDWINDOWINFO info{};
        info.cbSize = sizeof(info);
        info.hdcDst = nullptr;
        info.pptDst = &destinationPoint;
        info.psize = &size;
        info.hdcSrc = source;
        info.pptSrc = &sourcePoint;
        info.crKey = 0;
        info.pblend = &blend;
        info.dwFlags = ULW_ALPHA;
        info.prcDirty = &dirtyRect;
        done = indirectUpdate_(window, &info);
    } else {
        done = UpdateLayeredWindow(window, nullptr, &destinationPoint, &size, source,
                                   &sourcePoint, 0, &blend, ULW_ALPHA);
    }
    // A failed update leaves the window's previous image.
    return done != FALSE;
}

} // namespace Sarnic
