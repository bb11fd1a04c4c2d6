#pragma once

#include <cstdint>

#include "core/LuaObj.h"
#include "core/RefPtr.h"
#include "object/Creator.h"
#include "object/Object.h"
#include "platform/SystemTimer.h"
#include "script/Event.h"

namespace Sarnic {

// The engine's periodic timer, for scripts (the script class "Timer", made with
// Timer.CreateInstance()) and for the engine's own periodic work (hover delay, image and
// animation steps, the caret). On every tick it raises OnTick with itself as sender and
// then calls its script callback, if it has one; an error of the callback is reported on
// the debug output and the timer keeps running.
//
// Ticks come from the thread's message loop only, on that thread, through the platform's
// system timer (platform/SystemTimer.h), whose identifier is this timer's address.
//
// The class lives in the object layer because it is an engine object; it belongs to the
// script bridge by use.
class Timer final : public Object, public Creator<Timer> {
public:
    static constexpr char TypeName[] = "Timer";
    // The period of a new timer.
    static constexpr uint32_t kDefaultInterval = 1000;

    using TickEvent = Event<void (EmptyType::*)(const Object*)>;

    // Raised on every tick, before the script callback. Engine code attaches with Add.
    TickEvent OnTick;

    // Starts ticking every interval. A running timer keeps its period; when the system
    // refuses a timer, this one stays stopped.
    void Start();
    // Stops ticking; a stopped timer stays as it is.
    void Stop();
    bool IsRunning() const { return system_.IsRunning(); }

    // The same value changes nothing. A new value is stored; a running timer restarts its
    // period with it at once.
    void SetInterval(uint32_t milliseconds);
    uint32_t GetInterval() const { return interval_; }

    // Replaces the script callback (a timer has one); nil leaves the timer without one.
    void AddCallBack(LuaRef callback);

    // The script class "Timer": the "Object" methods, then "SetInterval", "Start", "Stop"
    // and "AddCallBack".
    static void RegisterMethods(int tableRef);

private:
    friend class Creator<Timer>;

    Timer();
    ~Timer() override;

    // One tick: OnTick, then the script callback.
    static void Tick(void* timer);

    // "CreateInstance" of the global table "Timer": the script object owns the new timer,
    // and the timer holds itself while it runs, so that a script may start a timer and drop
    // it. A stopped timer that no script object holds is destroyed.
    static RefPtr<Timer> CreateForScript();
    friend void RegisterTimerScript();

    LuaRef callback_;
    uint32_t interval_ = kDefaultInterval;
    Platform::SystemTimer system_{&Timer::Tick, this};
    // Set for timers made by scripts: while running, the timer holds itself here.
    bool holdWhileRunning_ = false;
    RefPtr<Timer> runningHold_;
};

// Registers the script class "Timer" and the global table "Timer" with "CreateInstance".
// Part of the library's fixed registration order (api/ScriptClasses.h).
void RegisterTimerScript();

} // namespace Sarnic
