#pragma once

#include <functional>

namespace Sarnic::Test {

// Runs the thread's loop until done() holds and answers whether it does. Natively the
// manual clock moves in steps of 10 ms, up to ten virtual minutes; on Windows messages are
// fetched and dispatched, up to a generous real-time limit that only a broken timer or
// animator reaches. done() is checked after every step or message, so counts stop where it
// holds. Link sn_test_loop.
bool RunLoopUntil(const std::function<bool()>& done);

} // namespace Sarnic::Test
