#pragma once

namespace snhost {

// Runs the thread's message loop while the application may still do something: until the
// script function "ExitProgram" asks the loop to end, or until nothing is left that could
// ever wake it.
//
// On Windows the host's own GetMessage loop runs until WM_QUIT ("ExitProgram", or the close
// of the main window); besides that it ends when no engine window of the class "SarnicWin"
// is open and no timer runs (a stopped timer keeps its "SNTIMER_CLASS" window), since a
// running timer may still open a window again. Natively the engine's platform loop runs,
// which ends when no timer is left.
void RunHostLoop();

} // namespace snhost
