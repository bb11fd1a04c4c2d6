#pragma once

#include <string>

#include <gtest/gtest.h>
#include <lua.hpp>

#include "snluadb/Snapshot.h"

namespace SnLuaDb::Testing {

// A state of its own with the standard libraries, closed at the end.
class LuaStateForTest {
public:
    LuaStateForTest() : state_(luaL_newstate()) { luaL_openlibs(state_); }
    ~LuaStateForTest() { lua_close(state_); }
    LuaStateForTest(const LuaStateForTest&) = delete;
    LuaStateForTest& operator=(const LuaStateForTest&) = delete;

    lua_State* get() const { return state_; }

    // Runs the text as the chunk "case.lua"; the error text, or "" when it ran.
    std::string Run(const std::string& text, const char* chunkName = "case.lua")
    {
        if (luaL_loadbuffer(state_, text.data(), text.size(), chunkName) != 0 ||
            lua_pcall(state_, 0, 0, 0) != 0) {
            std::string error = lua_tostring(state_, -1);
            lua_pop(state_, 1);
            return error;
        }
        return std::string();
    }

private:
    lua_State* state_;
};

inline const VariableRecord* Find(const VariableList& list, const std::string& name)
{
    for (const VariableRecord& record : list.records)
        if (record.name == name)
            return &record;
    return nullptr;
}

} // namespace SnLuaDb::Testing
