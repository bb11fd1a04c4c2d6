#pragma once

// The window controller's windows as window containers of the host layer. This header
// binds the two layers and is compiled only where both are linked: the library's load
// code and tests of the window controller. The controllers layer itself never references
// the container.

#include <memory>

#include "controllers/NativeWindow.h"
#include "controllers/win32/Win32Window.h"
#include "host/win32/WinContainer.h"

namespace Sarnic {

class WinContainerWindow final : public Win32Window {
public:
    // A new container whose hidden window exists at rect, owned by host; null when the
    // window cannot be created.
    static NativeWindow* Make(const char* caption, const Type::SNRect& rect, ContainerHost& host)
    {
        auto* window = new WinContainerWindow;
        if (!window->container_->Create(caption, rect)) {
            delete window;
            return nullptr;
        }
        window->container_->SetHost(&host);
        return window;
    }

    // The owner deletes this object, and with it the container, after the window's last
    // message.
    RootWindow* GetRootWindow() const override { return container_.get(); }
    bool GetWorkArea(Type::SNRect& area) const override
    {
        area = WinContainer::GetWorkArea();
        return true;
    }
    void SetRootView(View* view) override { container_->SetRootView(view); }

private:
    WinContainerWindow() = default;
    HWND__* Handle() const override { return container_->GetHwnd(); }

    std::unique_ptr<WinContainer> container_ = std::make_unique<WinContainer>();
};

} // namespace Sarnic
