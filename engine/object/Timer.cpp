#include "object/Timer.h"

#include <utility>

#include "script/LuaRefs.h"
#include "script/ScriptEngine.h"

namespace Sarnic {

Timer::Timer() : Object(TypeName) {}

Timer::~Timer()
{
    Stop();
}

void Timer::Start()
{
    if (!system_.IsRunning())
        system_.Start(interval_);
    if (system_.IsRunning() && holdWhileRunning_ && !runningHold_)
        runningHold_ = RefPtr<Timer>(this);
}

void Timer::Stop()
{
    if (!system_.IsRunning())
        return;
    system_.Stop();
    // Last: giving the hold back may destroy this timer.
    runningHold_ = nullptr;
}

void Timer::SetInterval(uint32_t milliseconds)
{
    if (milliseconds == interval_)
        return;
    interval_ = milliseconds;
    // A running timer restarts its period; refused by the system, it is stopped and so no
    // longer held.
    if (system_.IsRunning() && !system_.Start(interval_))
        runningHold_ = nullptr;
}

void Timer::AddCallBack(LuaRef callback)
{
    callback_ = std::move(callback);
}

void Timer::Tick(void* context)
{
    // A handler may release the timer's last owner; the tick finishes on a live timer.
    const RefPtr<Timer> timer(static_cast<Timer*>(context));
    timer->OnTick.Raise(timer.get());
    // The callback may replace itself; the copy keeps the running function alive.
    const LuaRef callback = timer->callback_;
    if (!IsNilRef(callback))
        ScriptEngine::Instance().CallFunction(callback, 0, nullptr);
}

} // namespace Sarnic
