#pragma once

#include <cstdint>

// The process's message loop as portable code sees it. On Windows it is the calling
// thread's message queue, which the host may also run with a GetMessage loop of its own;
// elsewhere it is Platform::Loop (posix/Loop.h), whose timers stand in for the system's.

namespace Sarnic::Platform {

// Asks the calling thread's loop to end at its next fetch and returns at once. On Windows
// this posts WM_QUIT with both parameters 0 to the thread's own queue (PostMessageW without
// a window); elsewhere it sets the quit request of Platform::Loop. The script function
// "ExitProgram" is this call.
void PostQuit();

// Asks the calling thread's loop to end once the messages already queued have been handled:
// PostQuitMessage (0) on Windows, whose WM_QUIT comes only when the queue is otherwise empty
// (so the messages a window's destruction queued are still handled); elsewhere the same
// request as PostQuit. The main window's close is this call.
void QuitWhenIdle();

// Runs the calling thread's loop until a quit request is fetched, and answers its exit code
// (the wParam of WM_QUIT on Windows, 0 elsewhere). Natively it also returns when no timer
// is left: nothing could then post the quit any more.
int RunMessageLoop();

// The loop's clock in milliseconds, wrapping at 32 bits: GetTickCount on Windows; elsewhere
// the clock of Platform::Loop, so that tests that move the manual clock move this one too.
uint32_t TickCount();

} // namespace Sarnic::Platform
