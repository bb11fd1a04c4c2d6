#include "platform/SystemFacts.h"

namespace Sarnic::Platform {

namespace {
// The Windows default, so that carets blink alike on both systems.
constexpr uint32_t kDefaultCaretBlinkTime = 530;
} // namespace

uint32_t CaretBlinkTime()
{
    return kDefaultCaretBlinkTime;
}

ScreenDpiValue ScreenDpi()
{
    return {kDefaultScreenDpi, kDefaultScreenDpi};
}

} // namespace Sarnic::Platform
