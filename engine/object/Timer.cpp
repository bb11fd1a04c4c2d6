#include "object/Timer.h"

#include <utility>

#include "script/LuaRefs.h"
#include "script/ScriptEngine.h"

namespace Sarnic {

Timer::Timer() : Object(TypeName)
{
    OpenSystemSide();
}

Timer::~Timer()
{
    Stop();
    CloseSystemSide();
}

void Timer::Start()
{
    if (timerId_ == 0)
        timerId_ = ArmSystemTimer();
    if (timerId_ != 0 && holdWhileRunning_ && !runningHold_)
        runningHold_ = RefPtr<Timer>(this);
}

void Timer::Stop()
{
    if (timerId_ == 0)
        return;
    DisarmSystemTimer();
    timerId_ = 0;
    // Last: giving the hold back may destroy this timer.
    runningHold_ = nullptr;
}

void Timer::SetInterval(uint32_t milliseconds)
{
    if (milliseconds == interval_)
        return;
    interval_ = milliseconds;
    if (timerId_ != 0) {
        DisarmSystemTimer();
        timerId_ = ArmSystemTimer();
        // Refused by the system: stopped, so no longer held.
        if (timerId_ == 0)
            runningHold_ = nullptr;
    }
}

void Timer::AddCallBack(LuaRef callback)
{
    callback_ = std::move(callback);
}

void Timer::Tick()
{
    // A handler may release the timer's last owner; the tick finishes on a live timer.
    AddRef();
    OnTick.Raise(this);
    // The callback may replace itself; the copy keeps the running function alive.
    const LuaRef callback = callback_;
    if (!IsNilRef(callback))
        ScriptEngine::Instance().CallFunction(callback, 0, nullptr);
    Release();
}

} // namespace Sarnic
