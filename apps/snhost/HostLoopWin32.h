#pragma once

#include <functional>
#include <utility>

// The census that ends the Windows host loop, apart for its tests.

struct HWND__;

namespace snhost {

// The engine's windows on the calling thread.
struct EngineWindowCensus {
    // Windows of the class "SarnicWin", the engine's application windows.
    int windows = 0;
    // Hidden timer windows of the class "SNTIMER_CLASS" whose engine timer runs.
    int timers = 0;
    // One of the counted windows, an engine window rather than a timer's; null when none.
    HWND__* witness = nullptr;
};

EngineWindowCensus CountEngineWindows();

// Nothing can happen any more: no window is open and no timer runs that could open one
// or ask for the exit.
bool HostLoopEnds(const EngineWindowCensus& census);

// Whether the window still keeps the loop going: an engine window of this thread, or the
// window of one of its timers that runs.
bool KeepsTheLoopGoing(HWND__* window);

// Asked after every message whether the loop ends. A census asks the system for every
// window of the desktop (a round trip to the Wine server per call), so it is taken again
// only once the window that kept the loop going at the last census no longer does: while
// that one stays, the answer is "goes on" whatever else opened or closed.
class HostLoopWatch {
public:
    using Census = std::function<EngineWindowCensus()>;

    explicit HostLoopWatch(Census census = &CountEngineWindows) : census_(std::move(census)) {}

    bool Ends();

private:
    Census census_;
    HWND__* witness_ = nullptr;
};

} // namespace snhost
