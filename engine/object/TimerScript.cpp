#include <vector>

#include "object/ScriptObject.h"
#include "object/Timer.h"
#include "script/FunctionRegistration.h"
#include "script/Registration.h"
#include "script/ScriptModule.h"

namespace Sarnic {

namespace {

// The timers scripts made, with their creation references: they live for the process.
std::vector<Timer*>& ScriptCreatedTimers()
{
    static auto* const timers = new std::vector<Timer*>();
    return *timers;
}

} // namespace

Timer* Timer::CreateForScript()
{
    // The script object takes a reference of its own; the creation reference stays here.
    Timer* timer = Creator<Timer>::CreateInstance();
    ScriptCreatedTimers().push_back(timer);
    ++scriptCreated_;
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
