#include "platform/win32/WinApi.h"

#include "LoopDriver.h"

namespace Sarnic::Test {

namespace {
// Only a timer or animator that never ticks gets here: a limit, not a measurement.
constexpr DWORD kLimit = 20000;
constexpr DWORD kWaitSlice = 50;
} // namespace

bool RunLoopUntil(const std::function<bool()>& done)
{
    const DWORD start = GetTickCount();
    while (!done()) {
        if (GetTickCount() - start > kLimit)
            return false;
        MSG message;
        if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
            continue;
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, kWaitSlice, QS_ALLINPUT);
    }
    return true;
}

} // namespace Sarnic::Test
