#pragma once

#include <string>

#include <lua.hpp>

#include "DocumentFolder.h"
#include "snEngine.h"

namespace Sarnic::Test {

// Application documents for the tests that drive the library through its exports, and a
// look at the script state the library hands out. A document's text may name its folder
// as $DIR (with '/' only, so that scripts can quote it).
class ApiDocuments : public DocumentFolder {
public:
    // The value of a script expression as text ("nil" after an error or for nil).
    static std::string Eval(const std::string& expression)
    {
        lua_State* state = snGetScriptState();
        const int top = lua_gettop(state);
        std::string text = "nil";
        if (luaL_dostring(state, ("return tostring(" + expression + ")").c_str()) == 0 &&
            lua_isstring(state, -1))
            text = lua_tostring(state, -1);
        lua_settop(state, top);
        return text;
    }

    static void Run(const std::string& code)
    {
        lua_State* state = snGetScriptState();
        const int top = lua_gettop(state);
        luaL_dostring(state, code.c_str());
        lua_settop(state, top);
    }
};

} // namespace Sarnic::Test
