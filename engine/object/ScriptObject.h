#pragma once

#include <type_traits>

#include <lua.hpp>

#include "core/RefPtr.h"
#include "object/Object.h"
#include "script/Stack.h"

// Engine objects in scripts. A script object is a full userdata holding a ScriptObjectBlock;
// its metatable is the class method table registered under the object's type name. It
// holds one reference to the engine object from PushObject until its "__gc" runs.

namespace Sarnic {

struct ScriptObjectBlock {
    // Null once "__gc" gave the reference back.
    Object* object;
    // The identity (lua_topointer) of the class method table the object was pushed with.
    const void* classTable;
};

// Pushes a new script object for the object (each push makes a new userdata with its own
// reference) and answers true; pushes nil and answers false for null, for a null type name
// and for a class without class method table. Exactly one value is pushed.
bool PushObject(lua_State* state, const Object* object);
// The same on the engine's state.
bool PushObject(const Object* object);

// The engine object of the script object at the position, or null when the value is not a
// live script object of the engine (foreign userdata included). Never raises.
Object* ToEngineObject(lua_State* state, int position);

// The engine object of the script object at the position; anything else raises the
// argument error for the position ("<expected> expected, got <type>").
Object* GetSelf(lua_State* state, int position);

// "__gc" of every class method table: gives the script object's reference back, once.
int CollectScriptObject(lua_State* state);

// Raise the argument error (they do not return) for a position that does not hold the
// expected object, or for a method's object that does not come from the method's class
// table.
void RaiseObjectExpected(lua_State* state, int position, const char* expected);
void RaiseSelfExpected(lua_State* state, int position, const void* classTable);

// The live engine object of the position when it was pushed with the given class table;
// null otherwise. Never raises. The size check comes first: a userdata of another size
// (one of newproxy, say, given a class table with debug.setmetatable) is never read.
inline Object* ToObjectOfTable(lua_State* state, int position, const void* classTable)
{
    // Only userdata have an address, and a light userdata has length 0: both together
    // mean a full userdata of our block's size.
    const auto* block = static_cast<const ScriptObjectBlock*>(lua_touserdata(state, position));
    if (!block || lua_objlen(state, position) != sizeof(ScriptObjectBlock))
        return nullptr;
    return block->classTable == classTable ? block->object : nullptr;
}

namespace Detail {
template <typename T, typename = void>
struct HasTypeName : std::false_type {};
template <typename T>
struct HasTypeName<T, std::void_t<decltype(T::TypeName)>> : std::true_type {};

// The name an argument error uses for a parameter of class T.
template <typename T>
const char* ExpectedName()
{
    if constexpr (HasTypeName<T>::value)
        return T::TypeName;
    else
        return "engine object";
}
} // namespace Detail

// Engine object pointers (any class derived from Object, const or not).
//   parameter: a live script object whose engine object is a T, else the argument error;
//   result:    PushObject (nil for null or for a class without class method table);
//   Self:      the object of a method call, which must come from the method's own class
//              table: a foreign userdata or an object of another class is refused.
template <typename T>
struct Stack<T*, std::enable_if_t<std::is_base_of_v<Object, std::remove_cv_t<T>>>> {
    using Plain = std::remove_cv_t<T>;
    static constexpr int Width = 1;
    using Raw = T*;

    static T* Read(lua_State* state, int position)
    {
        Object* object = ToEngineObject(state, position);
        Plain* typed = Cast(object);
        if (!typed)
            RaiseObjectExpected(state, position, Detail::ExpectedName<Plain>());
        return typed;
    }
    static T* Make(lua_State*, T* raw) { return raw; }
    static int Push(lua_State* state, const T* value)
    {
        PushObject(state, value);
        return 1;
    }

    static T* Self(lua_State* state, int position, const void* classTable)
    {
        // The table says which class the object claims; its real type must agree, so that
        // no method ever treats an object as one of another class.
        Plain* typed = Cast(ToObjectOfTable(state, position, classTable));
        if (!typed)
            RaiseSelfExpected(state, position, classTable);
        return typed;
    }

private:
    static Plain* Cast(Object* object)
    {
        if constexpr (std::is_same_v<Plain, Object>)
            return object;
        else
            return dynamic_cast<Plain*>(object);
    }
};

// A new engine object as a result: the script object takes a reference of its own and the
// RefPtr gives the creator's back when the call ends, so the script object becomes the
// object's owner (a result without class method table is pushed as nil and destroyed).
template <typename T>
struct Stack<RefPtr<T>, std::enable_if_t<std::is_base_of_v<Object, T>>> {
    static int Push(lua_State* state, const RefPtr<T>& value)
    {
        PushObject(state, value.get());
        return 1;
    }
};

} // namespace Sarnic
