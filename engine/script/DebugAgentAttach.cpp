/*
 * Hands the state to LuaDebugAgent; a null state answers false.
 */
#include "script/DebugAgentAttach.h"

#include "snluadb/LuaDebugAgent.h"

namespace Sarnic {

bool AttachDebugAgent(lua_State* state)
{
    return state && LuaDebugAgent::Attach(state);
}

} // namespace Sarnic
