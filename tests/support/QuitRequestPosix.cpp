#include "QuitRequest.h"

#include "platform/posix/Loop.h"

namespace Sarnic::Test {

bool TakeQuitRequest()
{
    Platform::Loop& loop = Platform::Loop::Instance();
    if (!loop.IsQuitPosted())
        return false;
    // Run consumes the request before it looks at any timer.
    loop.Run();
    return true;
}

} // namespace Sarnic::Test
