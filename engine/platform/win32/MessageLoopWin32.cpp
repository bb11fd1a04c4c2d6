#include "platform/win32/WinApi.h"

#include "platform/MessageLoop.h"

namespace Sarnic::Platform {

// PostQuitMessage would only set the thread's quit flag; a posted WM_QUIT is an ordinary
// message that the host's loop fetches in turn, and that tests can find with PeekMessage.
void PostQuit()
{
    PostMessageW(nullptr, WM_QUIT, 0, 0);
}

void QuitWhenIdle()
{
    PostQuitMessage(0);
}

int RunMessageLoop()
{
    MSG message;
    for (;;) {
        const BOOL fetched = GetMessageW(&message, nullptr, 0, 0);
        if (fetched == 0)
            return static_cast<int>(message.wParam);
        if (fetched == -1)
            return -1;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

uint32_t TickCount()
{
    return GetTickCount();
}

} // namespace Sarnic::Platform
