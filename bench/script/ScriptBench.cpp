// The script bridge against raw Lua C API code doing the same work, in the same run.
//
//   MethodCall/Bound   a script loop calling obj:GetPos(), a member function bound with Def
//                      that answers two integers, through the engine's thunk;
//   MethodCall/Raw     the same loop calling a hand-written lua_CFunction that checks its
//                      self with luaL_checkudata and pushes the two integers;
//   MethodCall/RawUnchecked  the same without any check of the self (the floor).
//   TextCall/Bound     obj:GetName(), a bound method answering a string: its push allocates,
//                      so the thunk runs it as a protected step (one lua_pcall more);
//   TextCall/Raw       the hand-written counterpart, luaL_checkudata and lua_pushlstring.
//   Push/Bound         PushObject of an engine object (userdata, class table, reference)
//                      and the pop, with the collection of the garbage it leaves;
//   Push/Raw           lua_newuserdata + luaL_getmetatable + lua_setmetatable and the pop;
//   Push/RawFinalized  the same with a "__gc" in the metatable, as a script object has.
//
// Items are calls or pushes. Ratio = Bound time / Raw time per item; goal 1.5 or less.
#include <string>

#include <benchmark/benchmark.h>
#include <lua.hpp>

#include "core/Geometry.h"
#include "object/Creator.h"
#include "object/Object.h"
#include "object/ScriptObject.h"
#include "script/FunctionRegistration.h"
#include "script/Registration.h"
#include "script/ScriptEngine.h"

namespace Sarnic {
namespace {

constexpr int kCallsPerRun = 1000;

class BenchObject final : public Object, public Creator<BenchObject> {
public:
    static constexpr char TypeName[] = "BenchObject";
    Type::SNPoint GetPos() const { return pos_; }
    std::string GetName() const { return name_; }

    static void RegisterMethods(int tableRef)
    {
        Object::RegisterMethods(tableRef);
        RegisterIntoTable(tableRef, (Def("GetPos", &BenchObject::GetPos),
                                     Def("GetName", &BenchObject::GetName)));
    }

private:
    friend class Creator<BenchObject>;
    BenchObject() : Object(TypeName) {}
    Type::SNPoint pos_{3, 4};
    std::string name_ = "a bench object with a long name";
};

// The hand-written counterpart: a userdata holding the object pointer, its own metatable.
constexpr char kRawClass[] = "RawBenchObject";

int RawGetPos(lua_State* state)
{
    auto* slot = static_cast<BenchObject**>(luaL_checkudata(state, 1, kRawClass));
    const Type::SNPoint pos = (*slot)->GetPos();
    lua_pushinteger(state, pos.x);
    lua_pushinteger(state, pos.y);
    return 2;
}

int RawGetPosUnchecked(lua_State* state)
{
    auto* slot = static_cast<BenchObject**>(lua_touserdata(state, 1));
    const Type::SNPoint pos = (*slot)->GetPos();
    lua_pushinteger(state, pos.x);
    lua_pushinteger(state, pos.y);
    return 2;
}

int RawGetName(lua_State* state)
{
    auto* slot = static_cast<BenchObject**>(luaL_checkudata(state, 1, kRawClass));
    const std::string name = (*slot)->GetName();
    lua_pushlstring(state, name.data(), name.size());
    return 1;
}

int RawCollect(lua_State* state)
{
    static int collected = 0;
    collected += lua_touserdata(state, 1) != nullptr;
    return 0;
}

void MakeRawClass(lua_State* state, bool withFinalizer, lua_CFunction getPos = &RawGetPos)
{
    lua_pushnil(state);
    lua_setfield(state, LUA_REGISTRYINDEX, kRawClass);
    luaL_newmetatable(state, kRawClass);
    lua_pushvalue(state, -1);
    lua_setfield(state, -2, "__index");
    lua_pushcfunction(state, getPos);
    lua_setfield(state, -2, "GetPos");
    lua_pushcfunction(state, &RawGetName);
    lua_setfield(state, -2, "GetName");
    lua_pushcfunction(state, &RawCollect);
    lua_setfield(state, -2, withFinalizer ? "__gc" : "unused");
    lua_pop(state, 1);
}

struct Fixture {
    Fixture()
    {
        RegisterScriptClass(BenchObject::TypeName, &BenchObject::RegisterMethods);
        state = ScriptEngine::Instance().GetState();
        object = Creator<BenchObject>::CreateInstance();
    }
    lua_State* state;
    BenchObject* object;
};

Fixture& Shared()
{
    static Fixture fixture;
    return fixture;
}

// The loop of kCallsPerRun method calls, compiled once, called with the object.
enum class CallKind { Bound, Raw, RawUnchecked };

void RunCalls(benchmark::State& bench, CallKind kind, const char* method = "GetPos")
{
    Fixture& f = Shared();
    lua_State* L = f.state;
    const std::string loopText =
        std::string("local o, n = ... for i = 1, n do local x, y = o:") + method + "() end";
    luaL_loadstring(L, loopText.c_str());
    const int loop = luaL_ref(L, LUA_REGISTRYINDEX);
    if (kind == CallKind::Bound) {
        PushObject(L, f.object);
    } else {
        MakeRawClass(L, false, kind == CallKind::Raw ? &RawGetPos : &RawGetPosUnchecked);
        *static_cast<BenchObject**>(lua_newuserdata(L, sizeof(BenchObject*))) = f.object;
        luaL_getmetatable(L, kRawClass);
        lua_setmetatable(L, -2);
    }
    const int self = luaL_ref(L, LUA_REGISTRYINDEX);
    for (auto _ : bench) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, loop);
        lua_rawgeti(L, LUA_REGISTRYINDEX, self);
        lua_pushinteger(L, kCallsPerRun);
        if (lua_pcall(L, 2, 0, 0) != 0) {
            bench.SkipWithError(lua_tostring(L, -1));
            lua_pop(L, 1);
            break;
        }
    }
    bench.SetItemsProcessed(bench.iterations() * kCallsPerRun);
    luaL_unref(L, LUA_REGISTRYINDEX, loop);
    luaL_unref(L, LUA_REGISTRYINDEX, self);
    lua_gc(L, LUA_GCCOLLECT, 0);
}

void MethodCall_Bound(benchmark::State& bench) { RunCalls(bench, CallKind::Bound); }
void MethodCall_Raw(benchmark::State& bench) { RunCalls(bench, CallKind::Raw); }
void MethodCall_RawUnchecked(benchmark::State& bench) { RunCalls(bench, CallKind::RawUnchecked); }
void TextCall_Bound(benchmark::State& bench) { RunCalls(bench, CallKind::Bound, "GetName"); }
void TextCall_Raw(benchmark::State& bench) { RunCalls(bench, CallKind::Raw, "GetName"); }

enum class PushKind { Bound, Raw, RawFinalized };

void RunPushes(benchmark::State& bench, PushKind kind)
{
    Fixture& f = Shared();
    lua_State* L = f.state;
    // The metatable is made afresh so the two raw kinds differ only in "__gc".
    MakeRawClass(L, kind == PushKind::RawFinalized);
    lua_gc(L, LUA_GCCOLLECT, 0);
    for (auto _ : bench) {
        for (int i = 0; i < kCallsPerRun; ++i) {
            if (kind == PushKind::Bound) {
                PushObject(L, f.object);
            } else {
                *static_cast<BenchObject**>(lua_newuserdata(L, sizeof(BenchObject*))) = f.object;
                luaL_getmetatable(L, kRawClass);
                lua_setmetatable(L, -2);
            }
            lua_pop(L, 1);
        }
    }
    bench.SetItemsProcessed(bench.iterations() * kCallsPerRun);
    lua_gc(L, LUA_GCCOLLECT, 0);
}

void Push_Bound(benchmark::State& bench) { RunPushes(bench, PushKind::Bound); }
void Push_Raw(benchmark::State& bench) { RunPushes(bench, PushKind::Raw); }
void Push_RawFinalized(benchmark::State& bench) { RunPushes(bench, PushKind::RawFinalized); }

BENCHMARK(MethodCall_Bound);
BENCHMARK(MethodCall_Raw);
BENCHMARK(MethodCall_RawUnchecked);
BENCHMARK(TextCall_Bound);
BENCHMARK(TextCall_Raw);
BENCHMARK(Push_Bound);
BENCHMARK(Push_Raw);
BENCHMARK(Push_RawFinalized);

} // namespace
} // namespace Sarnic

BENCHMARK_MAIN();
