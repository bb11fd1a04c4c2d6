/*
 * Takes one waiting WM_QUIT from the queue without blocking for it.
 */
#include "platform/win32/WinApi.h"

#include "QuitRequest.h"

namespace Sarnic::Test {

bool TakeQuitRequest()
{
    MSG message;
    return PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != 0;
}

} // namespace Sarnic::Test
