/*
 * Gives scripts the timer class with its methods and a factory on the global table, through which
 * they make new timers.
 */
#include "object/ScriptObject.h"
#include "object/Timer.h"
#include "script/FunctionRegistration.h"
#include "script/Registration.h"
#include "script/ScriptModule.h"

namespace Sarnic {

RefPtr<Timer> Timer::CreateForScript()
{
    RefPtr<Timer> timer = AdoptRef(Creator<Timer>::CreateInstance());
    // Timer::Start reads this flag when it decides whether to fill runningHold_, so it is set
    // before a script gets the timer.
    timer->holdWhileRunning_ = true;
    return timer;
}

void Timer::RegisterMethods(int tableRef)
{
    Object::RegisterMethods(tableRef);
    RegisterIntoTable(tableRef, (Def("SetInterval", &Timer::SetInterval),
                                 Def("Start", &Timer::Start),
                                 Def("Stop", &Timer::Stop),
                                 Def("AddCallBack", &Timer::AddCallBack)));
}

void RegisterTimerScript()
{
    RegisterScriptClass(Timer::TypeName, &Timer::RegisterMethods);
    ScriptModule(ScriptEngine::Instance().GetState(), "Timer")
        .Register(Def("CreateInstance", &Timer::CreateForScript));
}

} // namespace Sarnic
