/*
 * Fills script tables from linked chains of entries, each entry passing control to the next with
 * the target table back on the stack top. Creating a class makes its metatable, gives the engine
 * its address and registry reference, and then lets the class's callback add methods by that
 * reference. Both the class creation and the table filling run as steps of the engine.
 */
#include "script/Registration.h"

#include <cassert>
#include <cstring>

#include "script/ScriptEngine.h"
#include "script/ScriptModule.h"

namespace Sarnic {

void Registration::RegisterNext(lua_State* state, bool global) const
{
    if (next)
        next->Register(state, global);
}

void Registration::StoreEntry(lua_State* state, bool global, const char* name)
{
    if (global) {
        lua_setfield(state, LUA_GLOBALSINDEX, name);
        return;
    }
    // lua_settable wants the key below the value, so the name is slid under it: table, value, name
    // becomes table, name, value.
    lua_pushstring(state, name);
    lua_insert(state, -2);
    lua_settable(state, -3);
}

void LuaFunctionRegistration::Register(lua_State* state, bool global) const
{
    lua_pushcfunction(state, function_);
    StoreEntry(state, global, name_);
    RegisterNext(state, global);
}

void ScriptRegistration::Register(lua_State* state, bool global) const
{
    ScriptEngine& engine = ScriptEngine::Instance();
    if (!text_) {
        RegisterNext(state, global);
        return;
    }
    const char* chunkName = chunkName_ ? chunkName_ : text_;
    if (luaL_loadbuffer(state, text_, std::strlen(text_), chunkName) != 0) {
        engine.ReportError();
        return;
    }
    if (!global) {
        // The compiled chunk is on top here, which puts the target table at -2. lua_setfenv pops
        // the copy pushed for it, leaving the chunk ready for lua_pcall.
        AdoptSharedEnvironment(state, -2);
        lua_pushvalue(state, -2);
        lua_setfenv(state, -2);
    }
    if (lua_pcall(state, 0, 0, 0) != 0)
        engine.ReportError();
    RegisterNext(state, global);
}

void Scope::Register(lua_State* state, bool global) const
{
    if (head_)
        head_->Register(state, global);
}

Scope& Scope::operator,(Scope&& other)
{
    assert(head_ && head_ != other.head_ && "joining an empty scope or a scope with itself");
    // Joining A, B with C, D links B to C, so entries register in written order.
    Registration* last = head_;
    while (last->next)
        last = last->next;
    last->next = other.head_;
    return *this;
}

void RegisterIntoTable(int tableRef, const Scope& scope)
{
    auto registerEntries = [tableRef, &scope](lua_State* state) {
        lua_rawgeti(state, LUA_REGISTRYINDEX, tableRef);
        if (lua_istable(state, -1))
            scope.Register(state, false);
        return 0;
    };
    ScriptEngine::Instance().RunStep(registerEntries);
}

void RegisterScriptClass(const char* typeName, RegisterMethodsFunction registerMethods)
{
    ScriptEngine& engine = ScriptEngine::Instance();
    // Classes with an empty type name have no script class.
    if (!typeName || !*typeName || !registerMethods || !engine.GetState())
        return;
    auto registerClass = [&engine, typeName, registerMethods](lua_State* state) {
        if (!luaL_newmetatable(state, typeName))
            return 0; // a class is registered once
        lua_pushvalue(state, -1);
        lua_setfield(state, -2, "__index");
        // Must be read before luaL_ref pops the table. Method entries capture this same address
        // when they are stored.
        const void* table = lua_topointer(state, -1);
        // The engine keeps the reference: pushing an object fetches its class by it.
        const int ref = luaL_ref(state, LUA_REGISTRYINDEX);
        engine.AddClassTable(table, typeName, ref);
        registerMethods(ref);
        return 0;
    };
    engine.RunStep(registerClass);
}

} // namespace Sarnic
