#pragma once

namespace Sarnic::Test {

// Whether the thread's loop has a quit request waiting (a WM_QUIT in the queue on Windows,
// the loop's request elsewhere), consuming it.
bool TakeQuitRequest();

} // namespace Sarnic::Test
