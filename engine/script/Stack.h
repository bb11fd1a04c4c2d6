#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include <lua.hpp>

#include "core/Geometry.h"
#include "core/LuaObj.h"
#include "core/SNData.h"
#include "script/DataConversion.h"
#include "script/LuaRefs.h"
#include "script/ScriptIntegers.h"

namespace Sarnic {

// How one C++ type crosses the script stack, one specialization per type. Lua raises its
// errors with longjmp, which skips C++ destructors, so reading an argument has two steps:
//
//   Raw  Read(state, position)  checks the script value and keeps it as a plain value; it
//                               may raise the scripting library's argument error;
//   T    Make(state, raw)       builds the argument (strings, SNData, handles) once every
//                               argument has been read; nothing in it can fail a check;
//   void MakeInto(state, raw, out)  instead of Make, for a value built part by part that
//                               may run out of memory on the way: built into out, which the
//                               caller owns;
//   int  Push(state, value)     pushes a result and answers the number of values pushed.
//
// Building and pushing run in a protected step (script/FunctionRegistration.h), since they
// may allocate script memory. A rule whose Push never allocates says so with
// kPushNeverRaises; a call with such a result and plain arguments needs no protected step.
// Width is the number of stack positions the type takes as a parameter. Engine object
// pointers get their rule from object/ScriptObject.h. A type without a rule does not
// compile.
template <typename T, typename Enable = void>
struct Stack;

namespace Detail {
// The rule of a type whose raw value is the argument itself.
template <typename T>
struct PlainArgument {
    static constexpr int Width = 1;
    using Raw = T;
    static T Make(lua_State*, const Raw& raw) { return raw; }
};

// luaL_checkinteger converts differently in each build (a cast natively, the FPU's rounding
// in the 32-bit library), so numbers are read as numbers and converted here.
inline int32_t CheckInt32(lua_State* state, int position)
{
    return NumberToInt32(luaL_checknumber(state, position));
}
inline uint32_t CheckUInt32(lua_State* state, int position)
{
    return NumberToUInt32(luaL_checknumber(state, position));
}
inline void PushInt32(lua_State* state, int32_t value)
{
    lua_pushinteger(state, value);
}
} // namespace Detail

// true unless nil or false; never an error.
template <>
struct Stack<bool> : Detail::PlainArgument<bool> {
    static constexpr bool kPushNeverRaises = true;
    static bool Read(lua_State* state, int position) { return lua_toboolean(state, position) != 0; }
    static int Push(lua_State* state, bool value)
    {
        lua_pushboolean(state, value);
        return 1;
    }
};

// A number or numeric string.
template <>
struct Stack<int32_t> : Detail::PlainArgument<int32_t> {
    static constexpr bool kPushNeverRaises = true;
    static int32_t Read(lua_State* state, int position) { return Detail::CheckInt32(state, position); }
    static int Push(lua_State* state, int32_t value)
    {
        Detail::PushInt32(state, value);
        return 1;
    }
};

// Pushed as the signed value of the same bits: 2^31 and above arrive negative.
template <>
struct Stack<uint32_t> : Detail::PlainArgument<uint32_t> {
    static constexpr bool kPushNeverRaises = true;
    static uint32_t Read(lua_State* state, int position)
    {
        return Detail::CheckUInt32(state, position);
    }
    static int Push(lua_State* state, uint32_t value)
    {
        Detail::PushInt32(state, static_cast<int32_t>(value));
        return 1;
    }
};

// The low 8 bits of the integer (300 gives 44).
template <>
struct Stack<uint8_t> : Detail::PlainArgument<uint8_t> {
    static constexpr bool kPushNeverRaises = true;
    static uint8_t Read(lua_State* state, int position)
    {
        return static_cast<uint8_t>(Detail::CheckUInt32(state, position));
    }
    static int Push(lua_State* state, uint8_t value)
    {
        Detail::PushInt32(state, value);
        return 1;
    }
};

// The colour's 32-bit value 0xAARRGGBB as a signed integer.
template <>
struct Stack<Type::tagARGB> : Detail::PlainArgument<Type::tagARGB> {
    static constexpr bool kPushNeverRaises = true;
    static Type::tagARGB Read(lua_State* state, int position)
    {
        return Type::tagARGB(Detail::CheckUInt32(state, position));
    }
    static int Push(lua_State* state, Type::tagARGB value)
    {
        Detail::PushInt32(state, static_cast<int32_t>(value.Value()));
        return 1;
    }
};

// A string or number; the text is valid during the call only. A null result pushes nil.
template <>
struct Stack<const char*> : Detail::PlainArgument<const char*> {
    static const char* Read(lua_State* state, int position)
    {
        return luaL_checklstring(state, position, nullptr);
    }
    static int Push(lua_State* state, const char* value)
    {
        if (value)
            lua_pushstring(state, value);
        else
            lua_pushnil(state);
        return 1;
    }
};

// A string or number, copied (embedded zero bytes included) once all arguments are read.
template <>
struct Stack<std::string> {
    static constexpr int Width = 1;
    struct Raw {
        const char* data;
        size_t size;
    };
    static Raw Read(lua_State* state, int position)
    {
        Raw raw{nullptr, 0};
        raw.data = luaL_checklstring(state, position, &raw.size);
        return raw;
    }
    static std::string Make(lua_State*, const Raw& raw) { return std::string(raw.data, raw.size); }
    static int Push(lua_State* state, const std::string& value)
    {
        lua_pushlstring(state, value.data(), value.size());
        return 1;
    }
};

// Any value, converted by the script-to-value rules (DataConversion.h).
template <>
struct Stack<SNData> {
    static constexpr int Width = 1;
    using Raw = int; // the position
    static Raw Read(lua_State*, int position) { return position; }
    static void MakeInto(lua_State* state, Raw position, SNData& out)
    {
        ToData(state, position, out);
    }
    static int Push(lua_State* state, const SNData& value)
    {
        PushData(state, value);
        return 1;
    }
};

// Any value (nil when missing), kept in the registry; as a parameter it comes last.
template <>
struct Stack<LuaRef> {
    static constexpr int Width = 1;
    using Raw = int; // the position
    static Raw Read(lua_State*, int position) { return position; }
    static LuaRef Make(lua_State* state, Raw position) { return RefValue(state, position); }
};

// x, y.
template <>
struct Stack<Type::SNPoint> : Detail::PlainArgument<Type::SNPoint> {
    static constexpr bool kPushNeverRaises = true;
    static constexpr int Width = 2;
    static Type::SNPoint Read(lua_State* state, int position)
    {
        const int32_t x = Detail::CheckInt32(state, position);
        return {x, Detail::CheckInt32(state, position + 1)};
    }
    static int Push(lua_State* state, const Type::SNPoint& value)
    {
        Detail::PushInt32(state, value.x);
        Detail::PushInt32(state, value.y);
        return 2;
    }
};

// cx, cy.
template <>
struct Stack<Type::SNSize> : Detail::PlainArgument<Type::SNSize> {
    static constexpr bool kPushNeverRaises = true;
    static constexpr int Width = 2;
    static Type::SNSize Read(lua_State* state, int position)
    {
        const int32_t cx = Detail::CheckInt32(state, position);
        return {cx, Detail::CheckInt32(state, position + 1)};
    }
    static int Push(lua_State* state, const Type::SNSize& value)
    {
        Detail::PushInt32(state, value.cx);
        Detail::PushInt32(state, value.cy);
        return 2;
    }
};

// left, top, right, bottom.
template <>
struct Stack<Type::SNRect> : Detail::PlainArgument<Type::SNRect> {
    static constexpr bool kPushNeverRaises = true;
    static constexpr int Width = 4;
    static Type::SNRect Read(lua_State* state, int position)
    {
        Type::SNRect rect;
        rect.left = Detail::CheckInt32(state, position);
        rect.top = Detail::CheckInt32(state, position + 1);
        rect.right = Detail::CheckInt32(state, position + 2);
        rect.bottom = Detail::CheckInt32(state, position + 3);
        return rect;
    }
    static int Push(lua_State* state, const Type::SNRect& value)
    {
        Detail::PushInt32(state, value.left);
        Detail::PushInt32(state, value.top);
        Detail::PushInt32(state, value.right);
        Detail::PushInt32(state, value.bottom);
        return 4;
    }
};

// `int` and `unsigned` are int32_t and uint32_t on both targets; the rule of a parameter
// type is that of its plain value type.
template <typename T>
using StackOf = Stack<std::remove_cv_t<std::remove_reference_t<T>>>;

} // namespace Sarnic
