#pragma once

#include "snluadb/LuaDebugAgent.h"

// Whether an agent's hook is installed, for tests.
struct LuaDebugAgentTestAccess {
    static bool HookInstalled() { return LuaDebugAgent::hooked_ != nullptr; }
};
