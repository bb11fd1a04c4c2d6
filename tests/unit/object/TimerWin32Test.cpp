#include "platform/win32/WinApi.h"

#include <vector>

#include <gtest/gtest.h>

#include "OwnWindows.h"
#include "References.h"
#include "TickCounters.h"
#include "object/Timer.h"

// Timers on Windows: the hidden window class and windows, the system timer's identifier,
// and the class's lifetime. No timer of this program outlives its test.

namespace Sarnic {
namespace {

using Test::MakeRef;
using Test::RunLoopUntil;
using Test::TickCounter;

constexpr wchar_t kTimerClass[] = L"SNTIMER_CLASS";

int CountTimerWindows()
{
    return static_cast<int>(Test::OwnMessageOnlyWindows(kTimerClass).size());
}

bool TimerClassInfo(WNDCLASSEXW& info)
{
    info = {};
    // GetClassInfoExW requires cbSize to be filled in before the call, so it is set again after
    // the structure is cleared.
    info.cbSize = sizeof(info);
    return GetClassInfoExW(GetModuleHandleW(nullptr), kTimerClass, &info) != FALSE;
}

bool TimerClassExists()
{
    WNDCLASSEXW info;
    return TimerClassInfo(info);
}

bool IsTimerWindow(HWND window)
{
    // The class name has 13 characters, so 32 leaves room; a longer foreign name is cut to 31 and
    // still cannot compare equal. A thread message has a null window, for which GetClassNameW
    // returns 0.
    wchar_t name[32] = {};
    return GetClassNameW(window, name, 32) > 0 && lstrcmpW(name, kTimerClass) == 0;
}

TEST(TimerWin32Test, EachTimerOwnsAMessageOnlyWindowOfTheTimerClass)
{
    ASSERT_EQ(CountTimerWindows(), 0);
    EXPECT_FALSE(TimerClassExists());

    RefPtr<Timer> timer = MakeRef<Timer>();
    EXPECT_EQ(CountTimerWindows(), 1);
    WNDCLASSEXW info;
    ASSERT_TRUE(TimerClassInfo(info));
    EXPECT_EQ(info.style, 0u);
    EXPECT_EQ(info.cbClsExtra, 0);
    EXPECT_EQ(info.cbWndExtra, 4);
    EXPECT_EQ(info.hIcon, nullptr);
    EXPECT_EQ(info.hCursor, nullptr);
    EXPECT_EQ(info.hbrBackground, static_cast<HBRUSH>(GetStockObject(0)));
    EXPECT_EQ(info.lpszMenuName, nullptr);
    EXPECT_EQ(info.hInstance, GetModuleHandleW(nullptr));

    timer.Reset();
    EXPECT_EQ(CountTimerWindows(), 0);
    EXPECT_FALSE(TimerClassExists()); // the last timer took its class along
}

TEST(TimerWin32Test, TicksAreTimerMessagesCarryingTheTimersAddress)
{
    const RefPtr<Timer> timer = MakeRef<Timer>();
    timer->SetInterval(10);
    std::vector<WPARAM> identifiers;
    {
        TickCounter counter(*timer);
        timer->Start();
        const DWORD start = GetTickCount();
        while (counter.ticks < 3 && GetTickCount() - start < 20000) {
            MSG message;
            if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
                MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
                continue;
            }
            if (message.message == WM_TIMER && IsTimerWindow(message.hwnd))
                identifiers.push_back(message.wParam);
            DispatchMessageW(&message);
        }
        EXPECT_EQ(counter.ticks, 3);
    }
    ASSERT_EQ(identifiers.size(), 3u);
    for (WPARAM identifier : identifiers)
        EXPECT_EQ(identifier, reinterpret_cast<WPARAM>(timer.get()));
}

TEST(TimerWin32Test, TheClassStaysWhileAnotherTimersWindowExists)
{
    RefPtr<Timer> first = MakeRef<Timer>();
    RefPtr<Timer> second = MakeRef<Timer>();
    first->SetInterval(10);
    second->SetInterval(10);
    EXPECT_EQ(CountTimerWindows(), 2);
    {
        TickCounter secondTicks(*second);
        {
            TickCounter firstTicks(*first);
            first->Start();
            second->Start();
            ASSERT_TRUE(RunLoopUntil(
                [&] { return firstTicks.ticks >= 2 && secondTicks.ticks >= 2; }));
        }
        first.Reset();
        EXPECT_EQ(CountTimerWindows(), 1);
        EXPECT_TRUE(TimerClassExists());
        ASSERT_TRUE(secondTicks.RunTicks(3));
    }
    second.Reset();
    EXPECT_FALSE(TimerClassExists());

    // The next timer registers the class again.
    const RefPtr<Timer> again = MakeRef<Timer>();
    again->SetInterval(10);
    {
        TickCounter counter(*again);
        again->Start();
        ASSERT_TRUE(counter.RunTicks(2));
    }
}

} // namespace
} // namespace Sarnic
