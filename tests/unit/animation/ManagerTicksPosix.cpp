#include "AnimationManagerEnvironment.h"
#include "AnimationTestSupport.h"
#include "platform/posix/Loop.h"

namespace Sarnic::Test {

void TickManager(int n)
{
    // The manager's timer fires once per period of the loop's clock.
    Platform::Loop::Instance().AdvanceClock(AnimationManager::kTickInterval * n);
}

} // namespace Sarnic::Test
