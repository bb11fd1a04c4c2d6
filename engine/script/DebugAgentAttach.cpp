#include "script/DebugAgentAttach.h"

namespace Sarnic {

namespace {
bool g_attached = false;
} // namespace

bool AttachDebugAgent(lua_State* state)
{
    if (g_attached || !state)
        return false;
    g_attached = true;
    // The agent and its shared-memory channel to the tool are not part of this build yet,
    // so no tool can be found waiting: the state gets no hook.
    return false;
}

} // namespace Sarnic
