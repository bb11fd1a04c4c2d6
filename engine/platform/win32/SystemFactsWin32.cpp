/*
 * Asks Windows for the caret blink time and the screen's DPI.
 */
#include "platform/win32/WinApi.h"

#include "platform/SystemFacts.h"

namespace Sarnic::Platform {

uint32_t CaretBlinkTime()
{
    return GetCaretBlinkTime();
}

ScreenDpiValue ScreenDpi()
{
    ScreenDpiValue dpi{kDefaultScreenDpi, kDefaultScreenDpi};
    HDC screen = GetDC(nullptr);
    // Without a device context both axes keep the default 96, and nothing needs releasing.
    if (!screen)
        return dpi;
    dpi.x = GetDeviceCaps(screen, LOGPIXELSX);
    dpi.y = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

} // namespace Sarnic::Platform
