#include "platform/MessageLoop.h"
#include "platform/posix/Loop.h"

namespace Sarnic::Platform {

void PostQuit()
{
    Loop::Instance().PostQuit();
}

int RunMessageLoop()
{
    return Loop::Instance().Run();
}

} // namespace Sarnic::Platform
