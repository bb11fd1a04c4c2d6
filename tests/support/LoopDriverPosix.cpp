/*
 * Steps the loop's manual clock until the caller's condition holds or the virtual time runs out.
 */
#include "LoopDriver.h"

#include "platform/posix/Loop.h"

namespace Sarnic::Test {

namespace {
constexpr uint32_t kStep = 10;
constexpr uint64_t kLimit = 10 * 60 * 1000; // ten minutes of the manual clock
} // namespace

bool RunLoopUntil(const std::function<bool()>& done)
{
    Platform::Loop& loop = Platform::Loop::Instance();
    const uint64_t end = loop.Now() + kLimit;
    // A condition that already holds returns true without moving the clock.
    while (!done()) {
        if (loop.Now() >= end)
            return false;
        loop.AdvanceClock(kStep);
    }
    return true;
}

} // namespace Sarnic::Test
