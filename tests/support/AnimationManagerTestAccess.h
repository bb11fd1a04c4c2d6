#pragma once

#include <cstddef>

#include "animation/AnimationManager.h"
#include "object/Timer.h"

namespace Sarnic {

// The manager's queues and its tick source, for tests and benchmarks that count what it
// holds or how often its timer ticks. Link sn_animation.
struct AnimationManagerTestAccess {
    static bool IsTicking() { return Manager().ticking_; }
    static size_t RunningCount() { return Manager().running_.size(); }
    static size_t QueuedCount() { return Manager().startQueue_.size(); }
    static Timer& GetTimer() { return *Manager().timer_; }

private:
    static AnimationManager& Manager() { return AnimationManager::Instance(); }
};

} // namespace Sarnic
