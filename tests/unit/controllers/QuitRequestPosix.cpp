#include "QuitRequest.h"
#include "platform/posix/Loop.h"

namespace Sarnic::Test {

bool TakeQuitRequest()
{
    Platform::Loop& loop = Platform::Loop::Instance();
    if (!loop.IsQuitPosted())
        return false;
    loop.Run(); // fetches the request and returns at once
    return true;
}

} // namespace Sarnic::Test
