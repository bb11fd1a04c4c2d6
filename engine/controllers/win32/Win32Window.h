#pragma once

#include "controllers/NativeWindow.h"

// The window handle type of the Windows headers, kept opaque here.
struct HWND__;

namespace Sarnic {

// The operations of a native window that only need its handle: showing, hiding,
// destroying, the z-order, the title, moves and sizes. A subclass binds the handle to the
// window container that owns the window.
class Win32Window : public NativeWindow {
public:
    void Show() override;
    void Hide() override;
    void Destroy() override;
    void SetForeground() override;
    bool IsTopMost() const override;
    void PlaceTopMost(bool topMost) override;
    void SetTitle(const char* utf8) override;
    void MoveTo(const Type::SNPoint& pos) override;
    void ResizeTo(const Type::SNSize& size) override;

protected:
    // Null once the window is gone.
    virtual HWND__* Handle() const = 0;
};

} // namespace Sarnic
