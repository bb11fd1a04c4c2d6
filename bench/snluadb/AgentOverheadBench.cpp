// What the debug agent costs scripts when no debugger waits: the same loop runs in the
// engine's state, where the agent was attached when the state was made, and in a bare Lua
// state that has no agent at all. Both run in the same process; the ratio of their times
// should be 1 within noise, since no hook is installed:
//   AgentOverheadBench --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
//       --benchmark_out=run.json --benchmark_out_format=json
//   bench/ratios.py run.json --pair BM_LoopInEngineStateWithAgent BM_LoopInBareState
#include <benchmark/benchmark.h>
#include <lua.hpp>

#include "script/ScriptEngine.h"

namespace {

constexpr char kLoop[] = "local s = 0\n"
                         "for i = 1, 100000 do\n"
                         "  s = s + i % 7\n"
                         "end\n"
                         "return s\n";

void RunLoop(benchmark::State& state, lua_State* lua)
{
    luaL_loadstring(lua, kLoop);
    const int chunk = luaL_ref(lua, LUA_REGISTRYINDEX);
    for (auto _ : state) {
        lua_rawgeti(lua, LUA_REGISTRYINDEX, chunk);
        lua_call(lua, 0, 1);
        benchmark::DoNotOptimize(lua_tonumber(lua, -1));
        lua_pop(lua, 1);
    }
    luaL_unref(lua, LUA_REGISTRYINDEX, chunk);
}

void BM_LoopInEngineStateWithAgent(benchmark::State& state)
{
    lua_State* lua = Sarnic::ScriptEngine::Instance().GetState();
    if (lua_gethook(lua) != nullptr) {
        state.SkipWithError("a hook is installed");
        return;
    }
    RunLoop(state, lua);
}

void BM_LoopInBareState(benchmark::State& state)
{
    lua_State* lua = luaL_newstate();
    luaL_openlibs(lua);
    RunLoop(state, lua);
    lua_close(lua);
}

} // namespace

BENCHMARK(BM_LoopInBareState);
BENCHMARK(BM_LoopInEngineStateWithAgent);

BENCHMARK_MAIN();
