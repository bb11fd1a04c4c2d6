#pragma once

#include <string>

#include <lua.hpp>

#include "TempDir.h"
#include "snEngine.h"

namespace Sarnic::Test {

// Application documents for the tests that drive the library through its exports, and a
// look at the script state the library hands out. A document's text may name its folder
// as $DIR (with '/' only, so that scripts can quote it).
class ApiDocuments {
public:
    std::string Write(const std::string& name, std::string text) const
    {
        const std::string folder = Dir();
        for (size_t at = text.find("$DIR"); at != std::string::npos; at = text.find("$DIR"))
            text.replace(at, 4, folder);
        return dir_.Write(name, text);
    }

    std::string Dir() const
    {
        std::string folder = dir_.Utf8("");
        for (char& c : folder)
            c = c == '\\' ? '/' : c;
        while (!folder.empty() && folder.back() == '/')
            folder.pop_back();
        return folder;
    }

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

private:
    SnTest::TempDir dir_;
};

} // namespace Sarnic::Test
