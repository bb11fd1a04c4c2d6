#pragma once

namespace Sarnic::Test {

// Whether the host's message loop was asked to end since the last call; takes the request
// away, so the next test starts without one.
bool TakeQuitRequest();

} // namespace Sarnic::Test
