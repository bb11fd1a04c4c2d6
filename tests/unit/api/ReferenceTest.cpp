// The reference documentation against what the engine has: every script class with its
// methods, every global function and global table, and every element of the element index
// with its attributes must be in docs/, and nothing may be documented that the engine does
// not have. The engine is built here as the library's load builds it.
//
// docs/script-api.md: "## Class NAME (includes A, B)" lists the class's own methods and
// names the groups it has too; "## Methods of A" is such a group; "## Global functions"
// and "## Table NAME" list the globals. docs/markup.md: "### <NAME>" is an element. In each
// section, a table row whose first cell is `name` documents that name.
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <lua.hpp>

#include "markup/ElementIndex.h"
#include "script/ScriptEngine.h"

namespace Sarnic {
namespace {

using Names = std::set<std::string>;

// The documented names of each section of a reference page, by section heading.
std::map<std::string, Names> ReadSections(const std::string& file, const std::string& level)
{
    std::ifstream in(std::string(SN_DOCS_DIR) + "/" + file);
    std::map<std::string, Names> sections;
    std::string line;
    std::string section;
    const std::regex row("^\\| `([^`]+)` \\|");
    while (std::getline(in, line)) {
        std::smatch match;
        if (line.compare(0, level.size() + 1, level + " ") == 0) {
            section = line.substr(level.size() + 1);
            sections[section];
        } else if (line.compare(0, 2, "# ") == 0 || line.compare(0, 3, "## ") == 0) {
            section.clear();
        } else if (!section.empty() && std::regex_search(line, match, row)) {
            sections[section].insert(match[1]);
        }
    }
    return sections;
}

struct ScriptReference {
    std::map<std::string, Names> classes; // own methods and those of the groups included
    Names globals;
    std::map<std::string, Names> tables;
};

ScriptReference ReadScriptReference()
{
    ScriptReference reference;
    const std::map<std::string, Names> sections = ReadSections("script-api.md", "##");
    const std::regex classHeading("^Class (\\S+)(?: \\(includes (.+)\\))?$");
    for (const auto& [heading, names] : sections) {
        std::smatch match;
        if (heading == "Global functions") {
            reference.globals = names;
        } else if (heading.compare(0, 6, "Table ") == 0) {
            reference.tables[heading.substr(6)] = names;
        } else if (std::regex_match(heading, match, classHeading)) {
            Names& methods = reference.classes[match[1]];
            methods = names;
            std::stringstream groups(match[2]);
            for (std::string group; std::getline(groups >> std::ws, group, ',');) {
                const auto found = sections.find("Methods of " + group);
                if (found == sections.end())
                    ADD_FAILURE() << "Class " << match[1] << " includes " << group
                                  << ", which has no \"## Methods of " << group << "\"";
                else
                    methods.insert(found->second.begin(), found->second.end());
            }
        }
    }
    return reference;
}

// The string keys of the table on the stack top, metamethods left out.
Names KeysOf(lua_State* state)
{
    Names keys;
    lua_pushnil(state);
    while (lua_next(state, -2) != 0) {
        lua_pop(state, 1);
        if (lua_type(state, -1) == LUA_TSTRING) {
            const std::string key = lua_tostring(state, -1);
            if (key.compare(0, 2, "__") != 0)
                keys.insert(key);
        }
    }
    return keys;
}

// The class method tables: registry entries named by a string whose table gives objects
// back to the engine ("__gc").
std::map<std::string, Names> RegisteredClasses(lua_State* state)
{
    std::map<std::string, Names> classes;
    lua_pushnil(state);
    while (lua_next(state, LUA_REGISTRYINDEX) != 0) {
        if (lua_type(state, -2) == LUA_TSTRING && lua_istable(state, -1)) {
            lua_getfield(state, -1, "__gc");
            const bool isClass = lua_iscfunction(state, -1);
            lua_pop(state, 1);
            if (isClass)
                classes[lua_tostring(state, -2)] = KeysOf(state);
        }
        lua_pop(state, 1);
    }
    return classes;
}

// The globals of a state with the same libraries and nothing of the engine.
Names LibraryGlobals()
{
    lua_State* plain = luaL_newstate();
    luaL_openlibs(plain);
    lua_pushvalue(plain, LUA_GLOBALSINDEX);
    Names names = KeysOf(plain);
    lua_close(plain);
    return names;
}

class ReferenceTest : public testing::Test {
protected:
    lua_State* state = ScriptEngine::Instance().GetState();
};

TEST_F(ReferenceTest, EveryScriptClassAndMethodIsDocumentedAndNothingElse)
{
    const ScriptReference reference = ReadScriptReference();
    const std::map<std::string, Names> registered = RegisteredClasses(state);
    ASSERT_FALSE(registered.empty());
    for (const auto& [name, methods] : registered) {
        const auto documented = reference.classes.find(name);
        if (documented == reference.classes.end()) {
            ADD_FAILURE() << "class " << name << " is not in docs/script-api.md";
            continue;
        }
        for (const std::string& method : methods)
            EXPECT_TRUE(documented->second.count(method))
                << name << ":" << method << " is not in docs/script-api.md";
        for (const std::string& method : documented->second)
            EXPECT_TRUE(methods.count(method))
                << name << ":" << method << " is documented but the class has no such method";
    }
    for (const auto& [name, methods] : reference.classes)
        EXPECT_TRUE(registered.count(name)) << "class " << name << " is documented but absent";
}

TEST_F(ReferenceTest, EveryGlobalIsDocumentedAndNothingElse)
{
    const ScriptReference reference = ReadScriptReference();
    const Names library = LibraryGlobals();
    Names functions;
    std::map<std::string, Names> tables;
    lua_pushvalue(state, LUA_GLOBALSINDEX);
    for (const std::string& name : KeysOf(state)) {
        if (library.count(name))
            continue;
        lua_getfield(state, -1, name.c_str());
        if (lua_istable(state, -1))
            tables[name] = KeysOf(state);
        else if (lua_isfunction(state, -1))
            functions.insert(name);
        lua_pop(state, 1);
    }
    lua_pop(state, 1);
    EXPECT_EQ(functions, reference.globals) << "the \"Global functions\" of docs/script-api.md";
    EXPECT_EQ(tables, reference.tables) << "the \"Table\" sections of docs/script-api.md";
}

TEST_F(ReferenceTest, EveryElementAndAttributeIsDocumentedAndNothingElse)
{
    std::map<std::string, Names> documented;
    const std::regex element("^<(\\S+)>$");
    for (const auto& [heading, names] : ReadSections("markup.md", "###")) {
        std::smatch match;
        if (std::regex_match(heading, match, element))
            documented[match[1]] = names;
    }
    Names indexed;
    for (const ElementIndexEntry& entry : ElementIndexEntries()) {
        indexed.insert(entry.name);
        const auto section = documented.find(entry.name);
        if (section == documented.end()) {
            ADD_FAILURE() << "<" << entry.name << "> is not in docs/markup.md";
            continue;
        }
        if (!entry.attributes)
            continue; // a property table: the attributes are the controller's or layout's
        Names attributes;
        for (const char* const* attribute = entry.attributes; *attribute; ++attribute)
            attributes.insert(*attribute);
        EXPECT_EQ(section->second, attributes) << "the attributes of <" << entry.name
                                               << "> in docs/markup.md";
    }
    for (const auto& [name, attributes] : documented)
        EXPECT_TRUE(indexed.count(name)) << "<" << name << "> is documented but not read";
}

} // namespace
} // namespace Sarnic
