#pragma once

namespace snhost {

// Runs the thread's message loop while the application may still do something: until the
// script function "ExitProgram" asks the loop to end, or until nothing is left that could
// ever wake it.
//
// On Windows the host's own GetMessage loop runs, and its end is judged by the engine's
// windows on this thread (their window classes are the engine's public names): it ends
// when the last window of the class "SarnicWin" has closed, or, before any was shown, when
// no timer runs either (a stopped timer keeps its "SNTIMER_CLASS" window). Natively the engine's platform loop
// runs, which ends when no timer is left.
void RunHostLoop();

} // namespace snhost
