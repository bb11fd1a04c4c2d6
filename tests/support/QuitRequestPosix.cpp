#include "QuitRequest.h"

#include "LoopTestAccess.h"

namespace Sarnic::Test {

bool TakeQuitRequest()
{
    Platform::Loop& loop = Platform::Loop::Instance();
    if (!Platform::LoopTestAccess::IsQuitPosted(loop))
        return false;
    // Run consumes the request before it looks at any timer.
    loop.Run();
    return true;
}

} // namespace Sarnic::Test
