#pragma once

#include <lua.hpp>

namespace Sarnic {

// One named entry to put into a script table: a bound engine function
// (FunctionRegistration.h), a raw lua_CFunction, or a chunk of script text. Registrations
// form a chain; Register performs this one and then the rest of the chain.
//
// Register's target: with global false, the table on the stack top (which stays there);
// with global true, the global table.
class Registration {
public:
    Registration() = default;
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;
    // Does not touch next: each registration is deleted by the scope that made it.
    virtual ~Registration() = default;

    virtual void Register(lua_State* state, bool global) const = 0;

    Registration* next = nullptr;

protected:
    void RegisterNext(lua_State* state, bool global) const;
    // Stores the value on the stack top under the name in the target and pops it.
    static void StoreEntry(lua_State* state, bool global, const char* name);
};

// A raw script function under a name, as a C function without upvalues. It does its own
// argument checking.
class LuaFunctionRegistration final : public Registration {
public:
    LuaFunctionRegistration(const char* name, lua_CFunction function)
        : name_(name), function_(function) {}
    void Register(lua_State* state, bool global) const override;

private:
    const char* name_;
    lua_CFunction function_;
};

// A chunk of script text, compiled and run with the target table as its environment when
// the target is not the global table (so its top-level functions land in the table). A
// compile error is reported and ends the chain; a runtime error is reported and the chain
// goes on.
class ScriptRegistration final : public Registration {
public:
    // A null chunk name makes the text its own chunk name.
    explicit ScriptRegistration(const char* text, const char* chunkName = nullptr)
        : text_(text), chunkName_(chunkName) {}
    void Register(lua_State* state, bool global) const override;

private:
    const char* text_;
    const char* chunkName_;
};

// Owns one registration (its head) and joins chains. A registration function builds one
// scope per entry, joins them with the comma operator and registers the joined chain once,
// all in one expression:
//
//     RegisterIntoTable(tableRef, (Def("SetPos", &View::SetPos),
//                                  Def("GetPos", &View::GetPos)));
//
// Joining moves no ownership: the joined scopes (temporaries of that expression) must live
// until the chain has been registered.
class Scope {
public:
    explicit Scope(Registration* head) : head_(head) {}
    Scope(Scope&& other) noexcept : head_(other.head_) { other.head_ = nullptr; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    Scope& operator=(Scope&&) = delete;
    virtual ~Scope() { delete head_; }

    virtual void Register(lua_State* state, bool global) const;

    // Appends the other scope's chain to the end of this one; answers this scope.
    Scope& operator,(Scope&& other);

private:
    Registration* head_;
};

// Entries for raw functions and script text, to join with Def (FunctionRegistration.h).
inline Scope DefLua(const char* name, lua_CFunction function)
{
    return Scope(new LuaFunctionRegistration(name, function));
}
inline Scope DefScript(const char* text, const char* chunkName = nullptr)
{
    return Scope(new ScriptRegistration(text, chunkName));
}

// Registers the scope into the table kept in the registry under the reference (a class
// method table during its RegisterMethods).
void RegisterIntoTable(int tableRef, const Scope& scope);

// The registration function of one class: registers its base class's methods into the
// table (by calling the base's RegisterMethods with the same reference), then its own.
using RegisterMethodsFunction = void (*)(int tableRef);

// Creates the class method table named by the type name (kept in the registry under that
// name), sets its "__index" to itself and fills it with registerMethods. A class whose
// table exists already is left alone; a null or empty type name does nothing (classes
// with the empty name have no script class). The first call creates the script state.
void RegisterScriptClass(const char* typeName, RegisterMethodsFunction registerMethods);

} // namespace Sarnic
