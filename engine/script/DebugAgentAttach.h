#pragma once

struct lua_State;

namespace Sarnic {

// Where the script debugger agent joins the state: called once, by the ScriptEngine
// constructor. The agent installs its hook only when an outside debugger tool is waiting
// for this process, and answers whether it did; a second call answers false. Without a
// waiting tool nothing is installed and scripts run at full speed.
bool AttachDebugAgent(lua_State* state);

} // namespace Sarnic
