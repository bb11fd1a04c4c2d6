#pragma once

#include <cstddef>

#include "platform/posix/Loop.h"

namespace Sarnic::Platform {

// The timers and the quit request of a native loop, for tests. Link sn_platform.
struct LoopTestAccess {
    static size_t TimerCount(const Loop& loop) { return loop.timers_.size(); }
    static bool HasTimer(const Loop& loop, Loop::TimerId id) { return loop.timers_.count(id) != 0; }
    static bool IsQuitPosted(const Loop& loop) { return loop.quitPosted_; }
};

} // namespace Sarnic::Platform
