#pragma once

// The census that ends the Windows host loop, apart for its tests.

namespace snhost {

// The engine's windows on the calling thread.
struct EngineWindowCensus {
    // Windows of the class "SarnicWin", the engine's application windows.
    int windows = 0;
    // Hidden timer windows of the class "SNTIMER_CLASS" whose engine timer runs.
    int timers = 0;
};

EngineWindowCensus CountEngineWindows();

// Nothing can happen any more: no window is open and no timer runs that could open one
// or ask for the exit.
bool HostLoopEnds(const EngineWindowCensus& census);

} // namespace snhost
