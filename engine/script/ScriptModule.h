#pragma once

#include <lua.hpp>

namespace Sarnic {

class Scope;

// A registration target: the global table of a name (a module), or the global table itself
// when the name is null or empty.
class ScriptModule {
public:
    // Creates the module table when the global of that name is nil; otherwise the global is
    // left as it is. The stack is unchanged.
    ScriptModule(lua_State* state, const char* name);

    // Registers the scope into the module table, or as globals without a name. A name that
    // names a global that is not a table is refused with a message; nothing is registered.
    void Register(const Scope& scope) const;

    const char* GetName() const { return name_; }

private:
    // The step runs protected: the global table may have metamethods.
    void Run(const Scope* scope) const;

    lua_State* state_;
    const char* name_; // null for the global table
};

// Steps of the module machinery, for callers already inside a protected call (they may run
// metamethods of the global table):

// Pushes the module table of the name, creating it when the global is nil, and answers
// true. For a global that is not a table it reports "can not use 'name' as module: it is a
// <type>, not a table", pushes nothing and answers false.
bool PushModuleTable(lua_State* state, const char* name);

// Gives the table at the index the shared environment metatable ({__index = the global
// table}, made once) unless it already has a metatable.
void AdoptSharedEnvironment(lua_State* state, int index);

} // namespace Sarnic
