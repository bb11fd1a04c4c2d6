#include "object/ScriptObject.h"

#include <utility>

#include "script/ScriptEngine.h"

namespace Sarnic {

namespace {

// The block of a full userdata made by PushObject; null for any other value.
ScriptObjectBlock* ToBlock(lua_State* state, int position)
{
    if (lua_type(state, position) != LUA_TUSERDATA ||
        lua_objlen(state, position) != sizeof(ScriptObjectBlock))
        return nullptr;
    auto* block = static_cast<ScriptObjectBlock*>(lua_touserdata(state, position));
    return ScriptEngine::Instance().IsClassTable(block->classTable) ? block : nullptr;
}

// Pushes the class table the engine registered for the type name and answers true, or
// pushes nothing. Never the registry's entry of that name: scripts can change it
// (debug.getregistry), and another class's table would make the object's methods treat it
// as an object of that class.
bool PushClassTable(lua_State* state, const char* typeName)
{
    const int ref = ScriptEngine::Instance().ClassTableRef(typeName);
    if (ref == LUA_NOREF)
        return false;
    lua_rawgeti(state, LUA_REGISTRYINDEX, ref);
    return true;
}

} // namespace

bool PushObject(lua_State* state, const Object* object)
{
    if (!object || !object->GetType() || !PushClassTable(state, object->GetType())) {
        lua_pushnil(state);
        return false;
    }
    const void* table = lua_topointer(state, -1);
    auto* block = static_cast<ScriptObjectBlock*>(lua_newuserdata(state, sizeof(ScriptObjectBlock)));
    // The script object shares the engine object; its reference is not a change of value.
    block->object = const_cast<Object*>(object);
    block->classTable = table;
    lua_insert(state, -2);
    lua_setmetatable(state, -2);
    block->object->AddRef();
    return true;
}

bool PushObject(const Object* object)
{
    lua_State* state = ScriptEngine::Instance().GetState();
    return state && PushObject(state, object);
}

Object* ToEngineObject(lua_State* state, int position)
{
    const ScriptObjectBlock* block = ToBlock(state, position);
    return block ? block->object : nullptr;
}

Object* GetSelf(lua_State* state, int position)
{
    Object* object = ToEngineObject(state, position);
    if (!object)
        RaiseObjectExpected(state, position, "engine object");
    return object;
}

void RaiseObjectExpected(lua_State* state, int position, const char* expected)
{
    luaL_typerror(state, position, expected);
}

void RaiseSelfExpected(lua_State* state, int position, const void* classTable)
{
    luaL_typerror(state, position, ScriptEngine::Instance().ClassTableName(classTable));
}

// "__gc" of every class method table. The block forgets the object before the release,
// so a second call (a script may call the method itself) gives nothing back twice. It
// never raises: the collector runs it from whatever allocation triggered a collection,
// and a foreign userdata may carry a class table (debug.setmetatable).
int CollectScriptObject(lua_State* state)
{
    ScriptObjectBlock* block = ToBlock(state, 1);
    if (!block)
        return 0;
    if (Object* object = std::exchange(block->object, nullptr))
        object->Release();
    return 0;
}

} // namespace Sarnic
