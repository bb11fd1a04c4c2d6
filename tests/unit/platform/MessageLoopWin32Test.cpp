#include "platform/win32/WinApi.h"

#include <gtest/gtest.h>

#include "LoopDriver.h"
#include "References.h"
#include "object/Timer.h"
#include "platform/MessageLoop.h"

// The quit request on Windows: a WM_QUIT in the thread's own queue, which ends the loop at
// its next fetch.

namespace Sarnic {
namespace {

using Test::MakeRef;
void DrainQueue()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
}

TEST(MessageLoopWin32Test, PostQuitPostsQuitToTheThreadsOwnQueue)
{
    DrainQueue();
    Platform::PostQuit();
    MSG message;
    ASSERT_TRUE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(message.hwnd, nullptr);
    EXPECT_EQ(message.wParam, 0u);
    EXPECT_EQ(message.lParam, 0);
    EXPECT_FALSE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

// Quits from inside a tick, as the script function "ExitProgram" would.
class QuitOnThirdTick : public Subscriber {
public:
    void OnTick(const Object*)
    {
        if (++ticks == 3)
            Platform::PostQuit();
    }
    int ticks = 0;
};

TEST(MessageLoopWin32Test, TheLoopRunsTimersUntilTheQuitRequest)
{
    DrainQueue();
    const RefPtr<Timer> timer = MakeRef<Timer>();
    timer->SetInterval(10);
    QuitOnThirdTick quitter;
    timer->OnTick.Add(MakeDelegate(&quitter, &QuitOnThirdTick::OnTick));
    timer->Start();
    EXPECT_EQ(Platform::RunMessageLoop(), 0);
    // The quit came before any further timer message.
    EXPECT_EQ(quitter.ticks, 3);
}

} // namespace
} // namespace Sarnic
