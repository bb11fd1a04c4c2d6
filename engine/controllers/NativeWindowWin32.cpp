#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include "controllers/NativeWindow.h"

namespace Sarnic {

// The quit flag rather than a posted WM_QUIT: the loop ends only after the messages that
// the window's destruction queued have been handled.
void EndMessageLoop()
{
    PostQuitMessage(0);
}

} // namespace Sarnic
