#pragma once

#include <cstdint>

// Small facts of the system that portable parts need for their defaults.

namespace Sarnic::Platform {

// The caret's blink period in milliseconds: GetCaretBlinkTime on Windows (0xFFFFFFFF when
// the user switched blinking off), elsewhere 530, the Windows default.
uint32_t CaretBlinkTime();

// Pixels per logical inch of the screen, horizontally and vertically.
struct ScreenDpiValue {
    int32_t x;
    int32_t y;
};

// On Windows the LOGPIXELSX and LOGPIXELSY capabilities of the screen's device context;
// elsewhere 96 both ways (the Windows default), since there is no screen to ask.
ScreenDpiValue ScreenDpi();

// What the screen answers when it cannot be asked.
constexpr int32_t kDefaultScreenDpi = 96;

} // namespace Sarnic::Platform
