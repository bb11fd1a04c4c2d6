/*
 * Forwards the portable message-loop calls to the one process-wide Loop.
 */
#include "platform/MessageLoop.h"
#include "platform/posix/Loop.h"

namespace Sarnic::Platform {

void PostQuit()
{
    Loop::Instance().PostQuit();
}

void QuitWhenIdle()
{
    Loop::Instance().PostQuit();
}

int RunMessageLoop()
{
    return Loop::Instance().Run();
}

uint32_t TickCount()
{
    // The cast wraps to 0 after 2^32 ms, about 49.7 days.
    return static_cast<uint32_t>(Loop::Instance().Now());
}

} // namespace Sarnic::Platform
