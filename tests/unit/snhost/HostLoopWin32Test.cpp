// The Windows loop of snhost: what ends it.
#include "platform/win32/WinApi.h"

#include <gtest/gtest.h>

#include "HostLoop.h"
#include "HostLoopWin32.h"
#include "OwnWindows.h"
#include "References.h"
#include "object/Timer.h"

namespace snhost {
namespace {

using Sarnic::RefPtr;
using Sarnic::Timer;
using Sarnic::Test::MakeRef;

// A stand-in for an engine window: a top-level window of the engine's window class.
HWND CreateEngineWindow()
{
    // The static runs the registration once; registering the same class name again in this process
    // would fail.
    static const ATOM registered = [] {
        WNDCLASSEXW windowClass = {};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = &DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"SarnicWin";
        return RegisterClassExW(&windowClass);
    }();
    (void)registered;
    // WS_POPUP without WS_VISIBLE keeps the window off the screen, yet it exists and can be
    // counted. DefWindowProcW posts no quit message when it is destroyed, so closing it does not
    // end a loop by itself.
    return CreateWindowExW(0, L"SarnicWin", L"test", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

// Takes what earlier tests left in this thread's queue, WM_QUIT included, and drops it
// undispatched. A leftover quit message could otherwise end the next loop before its test has
// begun.
void DrainQueue()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
}

TEST(HostLoopTest, TheCensusCountsEngineWindowsAndRunningTimersOfTheThread)
{
    const EngineWindowCensus empty = CountEngineWindows();
    EXPECT_EQ(empty.windows, 0);
    EXPECT_EQ(empty.timers, 0);

    HWND window = CreateEngineWindow();
    ASSERT_NE(window, nullptr);
    RefPtr<Timer> timer = MakeRef<Timer>();
    // A timer that does not run can wake nothing, though its window exists.
    EXPECT_EQ(CountEngineWindows().timers, 0);
    timer->Start();
    const EngineWindowCensus both = CountEngineWindows();
    EXPECT_EQ(both.windows, 1);
    EXPECT_EQ(both.timers, 1);
    timer->SetInterval(50);
    EXPECT_EQ(CountEngineWindows().timers, 1);
    timer->Stop();
    EXPECT_EQ(CountEngineWindows().timers, 0);
    timer->Start();

    DestroyWindow(window);
    timer.Reset();
    const EngineWindowCensus none = CountEngineWindows();
    EXPECT_EQ(none.windows, 0);
    EXPECT_EQ(none.timers, 0);
}

// Message-only windows of other threads and programs: timer windows made and destroyed as
// fast as they go, ahead of this thread's in the system's list.
DWORD WINAPI ChurnTimerWindows(void* stop)
{
    while (!*static_cast<volatile LONG*>(stop)) {
        HWND windows[8];
        for (HWND& window : windows)
            window = CreateWindowExW(0, L"SNTIMER_CLASS", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE,
                                     nullptr, GetModuleHandleW(nullptr), nullptr);
        for (HWND window : windows)
            DestroyWindow(window);
    }
    return 0;
}

// Every program's timer windows are in one list; others coming and going while the census
// walks it must not hide this thread's running timer (the loop would end under it).
TEST(HostLoopTest, TheCensusFindsItsTimerWhileOtherTimerWindowsComeAndGo)
{
    const RefPtr<Timer> timer = MakeRef<Timer>();
    timer->Start();
    volatile LONG stop = 0;
    HANDLE churn = CreateThread(nullptr, 0, &ChurnTimerWindows, const_cast<LONG*>(&stop), 0,
                                nullptr);
    ASSERT_NE(churn, nullptr);
    int missed = 0;
    for (int census = 0; census < 500; ++census)
        missed += CountEngineWindows().timers != 1;
    InterlockedExchange(&stop, 1);
    WaitForSingleObject(churn, INFINITE);
    CloseHandle(churn);
    EXPECT_EQ(missed, 0);
}

TEST(HostLoopTest, ItEndsWhenNoWindowIsOpenAndNoTimerRuns)
{
    EXPECT_TRUE(HostLoopEnds({0, 0}));
    EXPECT_FALSE(HostLoopEnds({0, 1}));
    EXPECT_FALSE(HostLoopEnds({1, 0}));
    EXPECT_FALSE(HostLoopEnds({1, 3}));
}

TEST(HostLoopTest, OnlyAnEngineWindowOrARunningTimerOfTheThreadKeepsTheLoopGoing)
{
    const RefPtr<Timer> timer = MakeRef<Timer>();
    timer->Start();
    // Without an engine window the census names the timer's window.
    HWND timerWindow = CountEngineWindows().witness;
    HWND engineWindow = CreateEngineWindow();
    HWND closedWindow = CreateEngineWindow();
    DestroyWindow(closedWindow);
    HWND otherClass = CreateWindowExW(0, L"BUTTON", L"", WS_POPUP, 0, 0, 10, 10, nullptr,
                                      nullptr, nullptr, nullptr);
    const struct {
        const char* what;
        HWND window;
        bool keepsGoing;
    } cases[] = {
        {"no window", nullptr, false},
        {"an engine window", engineWindow, true},
        {"a closed engine window", closedWindow, false},
        {"a window of another class", otherClass, false},
        {"a running timer's window", timerWindow, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeepsTheLoopGoing(c.window), c.keepsGoing) << c.what;
    timer->Stop();
    EXPECT_FALSE(KeepsTheLoopGoing(timerWindow)) << "a stopped timer's window";
    DestroyWindow(otherClass);
    DestroyWindow(engineWindow);
}

// The watch asks for a census only when the window that kept the loop going stops doing
// so, and answers what a census after every message would answer.
TEST(HostLoopTest, TheWatchTakesACensusOnlyWhenItsWitnessGoes)
{
    int censuses = 0;
    HWND witness = nullptr;
    HostLoopWatch watch([&] {
        ++censuses;
        const EngineWindowCensus census = CountEngineWindows();
        witness = census.witness;
        return census;
    });
    HWND first = CreateEngineWindow();
    HWND second = CreateEngineWindow();
    const RefPtr<Timer> timer = MakeRef<Timer>();
    timer->Start();
    for (int message = 0; message < 20; ++message)
        EXPECT_FALSE(watch.Ends());
    EXPECT_EQ(censuses, 1);

    // The witness closes: the census finds the other window.
    HWND closing = witness;
    HWND staying = closing == first ? second : first;
    DestroyWindow(closing);
    EXPECT_FALSE(watch.Ends());
    EXPECT_EQ(censuses, 2);
    EXPECT_EQ(witness, staying);
    // The last window closes while the timer runs: the timer keeps it going.
    DestroyWindow(staying);
    EXPECT_FALSE(watch.Ends());
    EXPECT_FALSE(watch.Ends());
    EXPECT_EQ(censuses, 3);
    // The timer stops: nothing is left.
    timer->Stop();
    EXPECT_TRUE(watch.Ends());
    EXPECT_EQ(censuses, 4);
    // A window opened since the last census is found by the next one.
    HWND reopened = CreateEngineWindow();
    EXPECT_FALSE(watch.Ends());
    EXPECT_EQ(censuses, 5);
    DestroyWindow(reopened);
}

TEST(HostLoopTest, RunReturnsAtOnceWhenThereIsNothing)
{
    DrainQueue();
    // There is no window, timer or message to wake a waiting loop, so the check has to come before
    // the first wait or this test would hang.
    RunHostLoop();
    SUCCEED();
}

TEST(HostLoopTest, RunEndsAtTheQuitMessageWhileATimerRuns)
{
    DrainQueue();
    struct QuitOnThirdTick : public Sarnic::Subscriber {
        int ticks = 0;
        void Tick(const Sarnic::Object*)
        {
            if (++ticks == 3)
                PostMessageW(nullptr, WM_QUIT, 0, 0);
        }
    } counter;
    const RefPtr<Timer> timer = MakeRef<Timer>();
    timer->SetInterval(10);
    timer->OnTick.Add(Sarnic::MakeDelegate(&counter, &QuitOnThirdTick::Tick));
    timer->Start();
    RunHostLoop();
    EXPECT_EQ(counter.ticks, 3);
}

VOID CALLBACK CloseEngineWindows(HWND, UINT, UINT_PTR id, DWORD)
{
    KillTimer(nullptr, id);
    for (HWND window : Sarnic::Test::OwnTopLevelWindows(L"SarnicWin"))
        DestroyWindow(window);
}

// A timer that still runs when the last window has closed may open one again: the loop
// goes on until the timer stops.
TEST(HostLoopTest, ATimerLeftRunningKeepsItGoingAfterTheLastWindowClosed)
{
    DrainQueue();
    struct StopAfterTheWindowsClosed : public Sarnic::Subscriber {
        Timer* timer = nullptr;
        int ticksWithoutWindows = 0;
        void Tick(const Sarnic::Object*)
        {
            if (CountEngineWindows().windows == 0 && ++ticksWithoutWindows == 3)
                timer->Stop();
        }
    } watcher;
    const RefPtr<Timer> timer = MakeRef<Timer>();
    watcher.timer = timer.get();
    timer->SetInterval(10);
    timer->OnTick.Add(Sarnic::MakeDelegate(&watcher, &StopAfterTheWindowsClosed::Tick));
    timer->Start();
    ASSERT_NE(CreateEngineWindow(), nullptr);
    ASSERT_NE(CreateEngineWindow(), nullptr);
    // A thread timer closes both windows from inside the loop.
    ASSERT_NE(SetTimer(nullptr, 0, 10, &CloseEngineWindows), 0u);
    RunHostLoop();
    EXPECT_EQ(CountEngineWindows().windows, 0);
    EXPECT_EQ(watcher.ticksWithoutWindows, 3);
}

} // namespace
} // namespace snhost
