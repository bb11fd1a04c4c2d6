#include "SnapshotWriterFuzzBody.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <lua.hpp>

#include "snluadb/SnapshotCapture.h"
#include "snluadb/SnapshotReader.h"
#include "snluadb/SnapshotWriter.h"

namespace SnLuaDb::Testing {

namespace {

// Values the frame's locals receive; the rest of the built values stay in tables.
constexpr int kLocals = 20;
constexpr int kMaxStack = 60;
// Slots one BuildValue uses above the value it leaves (PushManyTables holds three more).
constexpr int kBuildSlots = 4;

class Input {
public:
    Input(const uint8_t* data, size_t size) : at_(data), end_(data + size) {}
    bool Empty() const { return at_ >= end_; }
    uint32_t Byte() { return at_ < end_ ? *at_++ : 0; }
    uint32_t Word() { return Byte() | (Byte() << 8); }

private:
    const uint8_t* at_;
    const uint8_t* end_;
};

void Fail(const char* what)
{
    std::fprintf(stderr, "snapshot writer fuzz: %s\n", what);
    std::abort();
}

int CheckSnapshot(lua_State* state)
{
    Snapshot snapshot;
    TablesWritten tables;
    SnapshotCapture::Capture(state, tables, snapshot);
    const uint64_t size = SnapshotWriter::Size(snapshot);
    if (size > (512u << 20))
        return 0; // more than a test machine should hold; the writer refuses it by size
    std::vector<uint8_t> block(static_cast<size_t>(size));
    const size_t written = SnapshotWriter::Write(snapshot, block.data(), block.size());
    if (written == 0 || written > block.size())
        Fail("the snapshot was not written within its computed size");
    Snapshot read;
    if (!SnapshotReader::Read(block.data(), written, read))
        Fail("the written snapshot does not read back");
    if (read.frames.size() != snapshot.frames.size())
        Fail("frames lost");
    return 0;
}

// A table on the stack top that holds count new tables: in rows of 1024 (every one of them
// written) or as one chain.
void PushManyTables(lua_State* state, uint32_t count, bool chain)
{
    lua_newtable(state);
    lua_pushvalue(state, -1);
    for (uint32_t i = 0; i < count; ++i) {
        if (chain) {
            lua_newtable(state);
            lua_pushvalue(state, -1);
            lua_setfield(state, -3, "next");
            lua_remove(state, -2);
            continue;
        }
        if (i % kMaxTableRecords == 0) {
            lua_pop(state, 1);
            lua_newtable(state);
            lua_pushvalue(state, -1);
            lua_rawseti(state, -3, static_cast<int>(i / kMaxTableRecords + 1));
        }
        lua_newtable(state);
        lua_rawseti(state, -2, static_cast<int>(i % kMaxTableRecords + 1));
    }
    lua_pop(state, 1);
}

void BuildValue(lua_State* state, Input& in)
{
    switch (in.Byte() % 10) {
    case 0:
        lua_pushnil(state);
        break;
    case 1:
        lua_pushboolean(state, in.Byte() & 1);
        break;
    case 2:
        lua_pushnumber(state, static_cast<double>(static_cast<int32_t>(in.Word() << 16 | in.Word())) / 7.0);
        break;
    case 3: {
        const std::string text(in.Byte(), static_cast<char>(in.Byte()));
        lua_pushlstring(state, text.data(), text.size());
        break;
    }
    case 4: {
        // Up to 65,790 bytes, also with 0 bytes and invalid UTF-8 in it.
        std::string text(static_cast<size_t>(in.Byte()) * 257 + in.Byte(), static_cast<char>(in.Byte()));
        if (text.size() > 2) {
            text[text.size() / 2] = '\xFF';
            text[text.size() - 1] = '\0';
        }
        lua_pushlstring(state, text.data(), text.size());
        break;
    }
    case 5:
        lua_newtable(state);
        break;
    case 6:
        PushManyTables(state, in.Word() / 4, in.Byte() & 1);
        break;
    case 7: // a table holding itself
        lua_newtable(state);
        lua_pushvalue(state, -1);
        lua_setfield(state, -2, "self");
        break;
    case 8: // a table with keys of every kind
        lua_newtable(state);
        lua_pushboolean(state, 1);
        lua_pushnumber(state, -2.5);
        lua_settable(state, -3);
        lua_pushnumber(state, 1e300);
        lua_pushstring(state, "big key");
        lua_settable(state, -3);
        lua_pushvalue(state, -1);
        lua_pushboolean(state, 0);
        lua_settable(state, -3);
        break;
    default:
        lua_pushcfunction(state, &CheckSnapshot);
        break;
    }
}

// Moves the value on the top into a table below it (or into the globals).
void Store(lua_State* state, Input& in, int& count)
{
    const uint32_t choice = in.Byte();
    if (count >= 2 && lua_istable(state, -2) && (choice & 1)) {
        if (choice & 2)
            lua_rawseti(state, -2, static_cast<int>(in.Word()));
        else
            lua_setfield(state, -2, std::to_string(in.Byte()).c_str());
        --count;
    } else if (choice & 4) {
        lua_setglobal(state, ("g" + std::to_string(in.Byte())).c_str());
        --count;
    }
}

} // namespace

void FuzzSnapshotWriter(const uint8_t* data, size_t size)
{
    lua_State* state = luaL_newstate();
    luaL_openlibs(state);
    lua_pushcfunction(state, &CheckSnapshot);
    lua_setglobal(state, "check");
    std::string chunk = "local ";
    for (int i = 0; i < kLocals; ++i)
        chunk += (i ? ", v" : "v") + std::to_string(i);
    chunk += " = ...\ncheck()\n";
    luaL_loadstring(state, chunk.c_str());
    // The library does not grow the stack for pushes: beyond its guarantee they write past
    // the stack's block, out of sight of the sanitizers (found as a corrupted heap).
    if (!lua_checkstack(state, kMaxStack + kBuildSlots))
        Fail("no stack for the values");
    Input in(data, size);
    int count = 0;
    while (!in.Empty() && count < kMaxStack) {
        BuildValue(state, in);
        ++count;
        Store(state, in, count);
    }
    if (lua_pcall(state, count, 0, 0) != 0)
        Fail(lua_tostring(state, -1));
    lua_close(state);
}

} // namespace SnLuaDb::Testing
