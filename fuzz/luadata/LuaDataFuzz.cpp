// Builds a script value from the input (nested tables with shared and cyclic parts, keys of
// every kind, functions, odd numbers), converts it to SNData and pushes it back, and
// compares the two script values by the conversion's rules: string keys and integer keys
// from 0 below kMaxArrayIndex survive, other keys are dropped, functions and tables nested in
// themselves, too deeply or beyond the value limit come back as the very same value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <lua.hpp>

#include "script/DataConversion.h"
#include "script/ScriptEngine.h"

#include "../FuzzRequire.h"

namespace {

using namespace Sarnic;

// Deeper than the conversion goes, so its depth limit is reached.
constexpr int kMaxBuildDepth = kMaxTableDepth + 8;
constexpr int kMaxEntries = 16;

// Set when a conversion passed kMaxConvertedValues: from then on a table may cross as itself.
bool valueLimitReached = false;

void NoteMessage(const char* text)
{
    valueLimitReached =
        valueLimitReached || std::strstr(text, "its further tables pass") != nullptr;
}

class Input {
public:
    Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool Empty() const { return at_ >= size_; }
    uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    void Bytes(void* out, size_t count)
    {
        std::memset(out, 0, count);
        for (size_t i = 0; i < count && at_ < size_; ++i)
            static_cast<uint8_t*>(out)[i] = data_[at_++];
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

int Nothing(lua_State*) { return 0; }

// Table keys: small integers mostly, fractions between them (which must not land on an
// index), negative ones, booleans and strings. (Keys at the array limit make arrays of a
// million cells, too slow to fuzz: a unit test covers them.)
void PushKey(lua_State* state, Input& in)
{
    const uint8_t kind = in.Byte();
    if (kind < 105) {
        lua_pushnumber(state, kind % 8);
    } else if (kind < 120) {
        lua_pushnumber(state, kind % 8 + (kind & 1 ? 0.5 : 1e-9));
    } else if (kind < 140) {
        lua_pushnumber(state, -1.0 - kind);
    } else if (kind < 150) {
        lua_pushboolean(state, kind & 1);
    } else {
        char name[4];
        const size_t length = kind % 4;
        in.Bytes(name, length);
        lua_pushlstring(state, name, length);
    }
}

// Pushes one value; `tables` is the stack index of an array of the tables made so far.
void PushValue(lua_State* state, Input& in, int tables, int depth)
{
    switch (in.Byte() % 8) {
    case 0:
        lua_pushnil(state);
        break;
    case 1:
        lua_pushboolean(state, in.Byte() & 1);
        break;
    case 2: {
        double number = 0;
        in.Bytes(&number, sizeof number);
        lua_pushnumber(state, number);
        break;
    }
    case 3: {
        char text[32];
        const size_t length = in.Byte() % sizeof text;
        in.Bytes(text, length);
        lua_pushlstring(state, text, length);
        break;
    }
    case 4:
        lua_pushcfunction(state, Nothing);
        break;
    case 5: { // a table made before: shared or enclosing
        const int count = int(lua_objlen(state, tables));
        if (count == 0) {
            lua_pushnil(state);
            break;
        }
        lua_rawgeti(state, tables, 1 + in.Byte() % count);
        break;
    }
    default: {
        lua_newtable(state);
        lua_pushvalue(state, -1);
        lua_rawseti(state, tables, int(lua_objlen(state, tables)) + 1);
        const int entries = depth < kMaxBuildDepth ? in.Byte() % kMaxEntries : 0;
        for (int i = 0; i < entries && !in.Empty(); ++i) {
            PushKey(state, in);
            PushValue(state, in, tables, depth + 1);
            if (lua_isnil(state, -1) || lua_isnil(state, -2)) {
                lua_pop(state, 2);
                continue;
            }
            lua_rawset(state, -3);
        }
    }
    }
}

bool SameNumber(lua_State* state, int a, int b)
{
    const lua_Number x = lua_tonumber(state, a), y = lua_tonumber(state, b);
    return std::memcmp(&x, &y, sizeof x) == 0;
}

bool IsKept(lua_State* state, int key)
{
    if (lua_type(state, key) == LUA_TSTRING)
        return true;
    if (lua_type(state, key) != LUA_TNUMBER)
        return false;
    const lua_Integer position = lua_tointeger(state, key);
    return position >= 0 && position < kMaxArrayIndex &&
           lua_Number(position) == lua_tonumber(state, key);
}

void Compare(lua_State* state, int original, int back, const void** path, int depth);

// Every kept entry of the original is in the copy, and the copy has nothing else.
void CompareTables(lua_State* state, int original, int back, const void** path, int depth)
{
    path[depth] = lua_topointer(state, original);
    int kept = 0;
    lua_pushnil(state);
    while (lua_next(state, original)) {
        const int key = lua_gettop(state) - 1;
        if (IsKept(state, key)) {
            ++kept;
            lua_pushvalue(state, key);
            lua_rawget(state, back);
            Compare(state, lua_gettop(state) - 1, lua_gettop(state), path, depth + 1);
            lua_pop(state, 1);
        }
        lua_pop(state, 1);
    }
    int copied = 0;
    lua_pushnil(state);
    while (lua_next(state, back)) {
        ++copied;
        lua_pop(state, 1);
    }
    Require(kept == copied);
}

void Compare(lua_State* state, int original, int back, const void** path, int depth)
{
    const int type = lua_type(state, original);
    switch (type) {
    case LUA_TNIL:
    case LUA_TBOOLEAN:
        Require(lua_type(state, back) == type &&
                lua_toboolean(state, back) == lua_toboolean(state, original));
        return;
    case LUA_TNUMBER:
        Require(lua_type(state, back) == type && SameNumber(state, original, back));
        return;
    case LUA_TSTRING:
        Require(lua_type(state, back) == type && lua_rawequal(state, original, back));
        return;
    case LUA_TTABLE: {
        bool onPath = false;
        for (int i = 0; i < depth; ++i)
            onPath = onPath || path[i] == lua_topointer(state, original);
        if (onPath || depth >= kMaxTableDepth ||
            (valueLimitReached && lua_rawequal(state, original, back))) {
            Require(lua_rawequal(state, original, back));
            return;
        }
        Require(lua_type(state, back) == LUA_TTABLE && !lua_rawequal(state, original, back));
        CompareTables(state, original, back, path, depth);
        return;
    }
    default:
        Require(lua_rawequal(state, original, back));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    lua_State* state = ScriptEngine::Instance().GetState();
    const int top = lua_gettop(state);
    Require(lua_checkstack(state, 3 * kMaxBuildDepth + 16));
    ErrorOutput = &NoteMessage;
    valueLimitReached = false;
    Input in(data, size);
    lua_newtable(state);
    const int tables = lua_gettop(state);
    PushValue(state, in, tables, 0);
    const int original = lua_gettop(state);
    {
        SNData value;
        ToData(state, original, value);
        PushData(state, value);
    }
    const void* path[kMaxBuildDepth + 1];
    Compare(state, original, original + 1, path, 0);
    lua_settop(state, top);
    // Everything the input made is freed before the next one, so the leak check stays quiet.
    lua_gc(state, LUA_GCCOLLECT, 0);
    return 0;
}
