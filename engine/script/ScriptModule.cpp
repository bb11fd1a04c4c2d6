/*
 * Creates global tables that serve as script modules and registers scopes into them or into the
 * globals. A ScriptModule packs its name and scope into a step that runs under lua_cpcall, and an
 * error there goes to the engine's ReportError. PushModuleTable and AdoptSharedEnvironment also
 * serve the engine when it runs a chunk in a module, and must be called inside a protected call.
 */
#include "script/ScriptModule.h"

#include <cstdio>

#include "script/Registration.h"
#include "script/ScriptEngine.h"

namespace Sarnic {

namespace {

// The registry reference of the shared environment metatable; -1 until first needed.
int g_sharedEnvironmentRef = -1;

// luaL_ref answers -1 only for nil, so a stored table's reference is never mistaken for the "not
// made yet" mark.
void PushSharedEnvironment(lua_State* state)
{
    if (g_sharedEnvironmentRef == -1) {
        lua_createtable(state, 0, 1);
        lua_pushvalue(state, LUA_GLOBALSINDEX);
        lua_setfield(state, -2, "__index");
        g_sharedEnvironmentRef = luaL_ref(state, LUA_REGISTRYINDEX);
    }
    lua_rawgeti(state, LUA_REGISTRYINDEX, g_sharedEnvironmentRef);
}

struct ModuleStep {
    const char* name;
    const Scope* scope; // null: only make sure the module exists
};

int ModuleStepProtected(lua_State* state)
{
    const auto* step = static_cast<const ModuleStep*>(lua_touserdata(state, 1));
    // A global of another type passes silently here; the refusal comes from PushModuleTable once a
    // scope is registered.
    if (!step->scope) {
        // Construction creates a missing table and leaves any other global alone.
        lua_getfield(state, LUA_GLOBALSINDEX, step->name);
        if (lua_isnil(state, -1)) {
            lua_newtable(state);
            lua_setfield(state, LUA_GLOBALSINDEX, step->name);
        }
        return 0;
    }
    if (!step->name) {
        step->scope->Register(state, true);
        return 0;
    }
    if (!PushModuleTable(state, step->name))
        return 0;
    step->scope->Register(state, false);
    lua_pop(state, 1);
    return 0;
}

} // namespace

bool PushModuleTable(lua_State* state, const char* name)
{
    lua_getfield(state, LUA_GLOBALSINDEX, name);
    if (lua_istable(state, -1))
        return true;
    if (lua_isnil(state, -1)) {
        lua_pop(state, 1);
        lua_newtable(state);
        // lua_setfield pops one copy; the other stays on the stack for the caller.
        lua_pushvalue(state, -1);
        lua_setfield(state, LUA_GLOBALSINDEX, name);
        return true;
    }
    char message[256];
    std::snprintf(message, sizeof message, "can not use '%s' as module: it is a %s, not a table",
                  name, luaL_typename(state, -1));
    lua_pop(state, 1);
    ErrorOutput(message);
    return false;
}

void AdoptSharedEnvironment(lua_State* state, int index)
{
    if (lua_getmetatable(state, index)) {
        lua_pop(state, 1);
        return;
    }
    // For example, -2 becomes -3 once the metatable lies on top, while a positive index stays
    // valid.
    if (index < 0)
        --index; // the metatable is pushed above it
    PushSharedEnvironment(state);
    lua_setmetatable(state, index);
}

// Keeps the caller's name pointer without copying the text, so the name must outlive the module.
ScriptModule::ScriptModule(lua_State* state, const char* name)
    : state_(state), name_(name && *name ? name : nullptr)
{
    if (name_)
        Run(nullptr);
}

void ScriptModule::Register(const Scope& scope) const
{
    Run(&scope);
}

void ScriptModule::Run(const Scope* scope) const
{
    ModuleStep step{name_, scope};
    if (state_ && lua_cpcall(state_, &ModuleStepProtected, &step) != 0)
        ScriptEngine::Instance().ReportError();
}

} // namespace Sarnic
