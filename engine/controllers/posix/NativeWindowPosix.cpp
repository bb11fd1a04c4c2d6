/*
 * Ends the host's message loop by passing the request to Platform::PostQuit.
 */
#include "controllers/NativeWindow.h"
#include "platform/MessageLoop.h"

namespace Sarnic {

void EndMessageLoop()
{
    Platform::PostQuit();
}

} // namespace Sarnic
