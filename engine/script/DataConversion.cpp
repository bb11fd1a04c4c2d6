#include "script/DataConversion.h"

#include <cstdio>
#include <string>

#include <lua.hpp>

#include "script/LuaRefs.h"
#include "script/ScriptEngine.h"
#include "script/ScriptIntegers.h"
#include "script/ScriptPlace.h"

namespace Sarnic {

namespace {

// Positions above the top change meaning as values are pushed; keep absolute ones.
int AbsoluteIndex(lua_State* state, int index)
{
    return index < 0 && index > LUA_REGISTRYINDEX ? lua_gettop(state) + index + 1 : index;
}

// Script to value, built in place into a value its caller owns: a raised error (only "not
// enough memory" can happen here) then leaves a part-built value that the caller's
// destructor frees, and the reader's own frames hold nothing with a destructor (the path of
// tables being read is a plain array).
class ScriptReader {
public:
    explicit ScriptReader(lua_State* state) : state_(state) {}

    void Read(int index, SNData& out)
    {
        ++values_;
        switch (lua_type(state_, index)) {
        case LUA_TNONE:
        case LUA_TNIL:
            out = SNData();
            break;
        case LUA_TBOOLEAN:
            out = SNData(lua_toboolean(state_, index) != 0);
            break;
        case LUA_TNUMBER:
            out = SNData(static_cast<double>(lua_tonumber(state_, index)));
            break;
        case LUA_TSTRING: {
            size_t length = 0;
            const char* bytes = lua_tolstring(state_, index, &length);
            out = SNData(bytes, length);
            break;
        }
        case LUA_TTABLE:
            ReadTable(index, out);
            break;
        default: // functions, userdata, light userdata, threads
            out = SNData(RefValue(state_, index));
            break;
        }
    }

private:
    void ReadTable(int index, SNData& out)
    {
        const void* identity = lua_topointer(state_, index);
        if (depth_ >= kMaxTableDepth || IsOnPath(identity) || !lua_checkstack(state_, 3) ||
            BeyondValueLimit()) {
            out = SNData(RefValue(state_, index));
            return;
        }
        path_[depth_++] = identity;
        out = SNData::MakeTable();
        lua_pushnil(state_);
        while (lua_next(state_, index)) {
            const int value = lua_gettop(state_);
            ReadEntry(out, value - 1, value);
            lua_pop(state_, 1);
        }
        --depth_;
    }

    void ReadEntry(SNData& table, int key, int value)
    {
        if (lua_type(state_, key) == LUA_TSTRING) {
            size_t length = 0;
            const char* name = lua_tolstring(state_, key, &length);
            SNData& entry = table[std::string(name, length)];
            Read(value, entry);
        } else if (lua_type(state_, key) == LUA_TNUMBER) {
            // Only keys with an integer value are indices: 1.4 must not overwrite 1.
            double position = 0;
            if (!NumberIsInteger(lua_tonumber(state_, key), position) || position < 0)
                return;
            if (position < kMaxArrayIndex)
                Read(value, table[static_cast<unsigned>(position)]);
            else
                ReportIndexTooLarge(position);
        }
        // Negative indices, booleans, tables and other keys have no place in a value.
    }

    void ReportIndexTooLarge(double position)
    {
        char message[128];
        std::snprintf(message, sizeof message,
                      "script table index %.14g is beyond the array limit %ld: entry skipped",
                      position, kMaxArrayIndex);
        Report(message);
    }

    // After the running script's place, when one runs: for a method's argument, the line of
    // the call.
    static void Report(const char* message)
    {
        const std::string place = RunningScriptPlace();
        ErrorOutput(place.empty() ? message : (place + ": " + message).c_str());
    }

    // A table shared by many others is copied once for each place it is reached from, so
    // a few levels of sharing make an exponential value: past the limit tables stay
    // references, said once.
    bool BeyondValueLimit()
    {
        if (values_ <= kMaxConvertedValues)
            return false;
        if (!limitReported_) {
            limitReported_ = true;
            char message[160];
            std::snprintf(message, sizeof message,
                          "script value holds more than %ld values, the most the engine "
                          "copies: its further tables pass as references, not copied",
                          kMaxConvertedValues);
            Report(message);
        }
        return true;
    }

    bool IsOnPath(const void* identity) const
    {
        for (int i = 0; i < depth_; ++i)
            if (path_[i] == identity)
                return true;
        return false;
    }

    lua_State* state_;
    const void* path_[kMaxTableDepth]; // only [0, depth_) is ever read
    int depth_ = 0;
    long values_ = 0;
    bool limitReported_ = false;
};

void Push(lua_State* state, const SNData& value, int depth);

void PushTable(lua_State* state, const SNData& value, int depth)
{
    if (depth >= kMaxTableDepth || !lua_checkstack(state, 3)) {
        ErrorOutput("value table nested too deeply for a script: passed as nil");
        lua_pushnil(state);
        return;
    }
    const SNData::ArrayPart& array = value.Array();
    const SNData::NamedPart& named = value.Named();
    lua_createtable(state, static_cast<int>(array.size()), static_cast<int>(named.size()));
    for (size_t i = 0; i < array.size(); ++i) {
        Push(state, array[i] ? *array[i] : SNData::Nil(), depth + 1);
        lua_rawseti(state, -2, static_cast<int>(i));
    }
    for (const auto& [name, cell] : named) {
        lua_pushlstring(state, name.data(), name.size());
        Push(state, cell ? *cell : SNData::Nil(), depth + 1);
        lua_rawset(state, -3);
    }
}

void Push(lua_State* state, const SNData& value, int depth)
{
    switch (value.GetKind()) {
    case SNData::KIND_NIL:
        lua_pushnil(state);
        break;
    case SNData::KIND_BOOLEAN:
        lua_pushboolean(state, value.ToBoolean());
        break;
    case SNData::KIND_INTEGER:
    case SNData::KIND_NUMBER:
        lua_pushnumber(state, value.ToNumber());
        break;
    case SNData::KIND_STRING: {
        // Pushed from the value itself: a copy would leak when the push runs out of memory.
        const std::string& text = value.GetString();
        lua_pushlstring(state, text.data(), text.size());
        break;
    }
    case SNData::KIND_TABLE:
        PushTable(state, value, depth);
        break;
    case SNData::KIND_OBJECT:
        PushRef(state, value.ToObject());
        break;
    }
}

} // namespace

void ToData(lua_State* state, int index, SNData& out)
{
    ScriptReader(state).Read(AbsoluteIndex(state, index), out);
}

void PushData(lua_State* state, const SNData& value)
{
    Push(state, value, 0);
}

} // namespace Sarnic
