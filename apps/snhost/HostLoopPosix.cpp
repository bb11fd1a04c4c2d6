#include "HostLoop.h"

#include "platform/MessageLoop.h"

namespace snhost {

// Without a window system the engine's loop is the loop: its timers are the only things
// that can wake it, and it ends by itself when none is left.
void RunHostLoop()
{
    Sarnic::Platform::RunMessageLoop();
}

} // namespace snhost
