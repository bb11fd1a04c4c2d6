#include "AnimationManagerEnvironment.h"
#include "AnimationTestSupport.h"
#include "object/Timer.h"

namespace Sarnic::Test {

void TickManager(int n)
{
    AnimationManager& manager = AnimationManager::Instance();
    for (int i = 0; i < n; ++i) {
        // A stopped system timer sends no ticks.
        if (AnimationManagerTestAccess::IsTicking())
            manager.OnTick(&AnimationManagerTestAccess::GetTimer());
    }
}

} // namespace Sarnic::Test
