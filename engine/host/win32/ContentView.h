#pragma once

#include <cstdint>

#include "core/Geometry.h"
#include "elements/win32/DibSurface.h"
#include "host/win32/WindowImpl.h"

struct snGraphicCanvas;

namespace Sarnic::Test {
class ContentViewProbe;
}

namespace Sarnic::Windows {

// A layered, click-through, top-most window that shows one fixed image at a constant
// opacity, such as the image that follows the mouse while dragging. Created with new; it
// deletes itself after its window's last message (DestroyWindow ends it).
class ContentView : public WindowImpl<ContentView> {
public:
    // Opacity applied on top of the image's per-pixel alpha.
    static constexpr uint8_t kDefaultAlpha = 239;

    ContentView() = default;
    // Only for a view whose Create failed; a view with a window deletes itself.
    ~ContentView() override = default;

    // Copies the canvas (which stays the caller's) once and shows the window at (x, y)
    // with that size in screen pixels, without activating it. Null when the window could
    // not be created.
    HWND Create(snGraphicCanvas* canvas, int32_t x, int32_t y, int32_t width, int32_t height);

    static const WindowClassInfo& ClassInfo();

protected:
    bool ProcessWindowMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                              LRESULT& result) override;
    void OnFinalMessage(HWND) override { delete this; }
    // Runs before each push of the image.
    virtual void Render() {}

private:
    friend class Test::ContentViewProbe;


    void Paint();

    DibSurface surface_;
    Type::SNRect dirty_;
    uint8_t alpha_ = kDefaultAlpha;
};

} // namespace Sarnic::Windows
