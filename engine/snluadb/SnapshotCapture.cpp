/*
 * Walks a Lua state and copies its frames, variables and globals into a Snapshot. Capture enters
 * CaptureProtected through lua_cpcall; that takes the frames first and the globals last, and
 * variables pass through AddVariable to CaptureValue, which recurses with CaptureTable for tables.
 * One TablesWritten is shared by the whole walk, so where a table is met first decides where its
 * entries appear. The value helpers work on the stack top and leave the stack height unchanged,
 * which the lua_next loops around them rely on.
 */
#include "snluadb/SnapshotCapture.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "snluadb/AnsiText.h"

namespace SnLuaDb {

namespace {

// Everything below runs inside lua_cpcall: an error jumps out of these frames, so they hold
// no objects with destructors; the records they fill belong to the caller.

struct CaptureJob {
    TablesWritten* tables;
    Snapshot* snapshot;
};

// Turns "@ui\main.lua" into "ui/main.lua", the same slashes StatusBlock::WriteSource uses. A null
// source becomes empty text.
void SetSlashedSource(std::string& target, const char* source)
{
    // A file's chunk is named "@path"; the tool knows files by their path.
    if (source && *source == '@')
        ++source;
    target.assign(source ? source : "");
    for (char& c : target)
        if (c == '\\')
            c = '/';
}

uint32_t Identity(const void* pointer)
{
    // The wire carries 32 bits; a 64-bit build shows the low half.
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pointer));
}

void CaptureValue(lua_State* state, CaptureJob& job, VariableRecord& record, int depth);

// The key at index -2, as an entry name.
void NameByKey(lua_State* state, std::string& name)
{
    // The type is tested before any conversion because lua_tolstring turns a number into a string
    // in place, and a changed key would confuse the next lua_next.
    switch (lua_type(state, -2)) {
    case LUA_TNUMBER: {
        // Keys 2 and 2.9 both become "2". A key of -0.5 truncates to negative zero, which the test
        // below prints as "0" instead of "-0". The largest double has 309 digits, so the buffer
        // holds any finite key.
        const double whole = std::trunc(lua_tonumber(state, -2));
        char text[400];
        std::snprintf(text, sizeof text, "%.0f", whole == 0 ? 0.0 : whole);
        name.assign(text);
        break;
    }
    case LUA_TSTRING: {
        size_t length = 0;
        const char* key = lua_tolstring(state, -2, &length);
        name.assign(1, '"');
        name.append(key, length);
        name.push_back('"');
        break;
    }
    default:
        name.assign(luaL_typename(state, -2));
        break;
    }
}

void CaptureTable(lua_State* state, CaptureJob& job, VariableRecord& record, int depth)
{
    VariableList& entries = record.entries;
    // Add comes last on purpose: a table refused for its depth or for lack of stack is not
    // recorded, so it can still be listed in full where it is met again at a lesser depth. The
    // three slots cover the key and value of lua_next with one to spare.
    if (depth >= SnapshotCapture::kMaxTableDepth || !lua_checkstack(state, 3) ||
        !job.tables->Add(lua_topointer(state, -1))) {
        entries.count = kAlreadyWritten;
        return;
    }
    int32_t count = 0;
    lua_pushnil(state);
    while (lua_next(state, -2) != 0) {
        // Counting goes on after the records stop: a table of 1500 entries gets 1024 records and a
        // count of 1500.
        if (count < kMaxTableRecords) {
            entries.records.emplace_back();
            // The reference stays valid through the recursion, since nested tables append to
            // entry.entries and not to this vector.
            VariableRecord& entry = entries.records.back();
            NameByKey(state, entry.name);
            CaptureValue(state, job, entry, depth + 1);
        }
        // Stopping at the maximum keeps the count from overflowing into negative values, where
        // kAlreadyWritten lies.
        if (count < INT32_MAX)
            ++count;
        // Only the value is popped; the key stays for lua_next to find the following entry.
        lua_pop(state, 1);
    }
    entries.count = count;
}

void CaptureValue(lua_State* state, CaptureJob& job, VariableRecord& record, int depth)
{
    const int type = lua_type(state, -1);
    record.type = static_cast<uint8_t>(type);
    switch (type) {
    case LUA_TBOOLEAN:
        record.boolean = lua_toboolean(state, -1) != 0;
        break;
    case LUA_TLIGHTUSERDATA:
    case LUA_TFUNCTION:
    case LUA_TUSERDATA:
        record.identity = Identity(lua_topointer(state, -1));
        break;
    case LUA_TNUMBER:
        record.number = lua_tonumber(state, -1);
        break;
    case LUA_TSTRING: {
        size_t length = 0;
        const char* text = lua_tolstring(state, -1, &length);
        // The text ends at its first 0 byte, as the tool's C strings would.
        const void* zero = std::memchr(text, 0, length);
        // For the five bytes "ab", 0, "cd" only the first 2 are shown.
        const size_t shown = zero ? static_cast<size_t>(static_cast<const char*>(zero) - text) : length;
        record.text.assign(1, '"');
        record.text.append(ToAnsiText(text, shown));
        record.text.push_back('"');
        break;
    }
    case LUA_TTABLE:
        record.identity = Identity(lua_topointer(state, -1));
        CaptureTable(state, job, record, depth);
        break;
    default: // nil, thread: the type alone
        // A type without a case above becomes kNil, because SnapshotReader rejects a block with a
        // type number it does not know.
        record.type = type == LUA_TTHREAD ? kThread : kNil;
        break;
    }
}

// The value on the stack top under the given name, into the list.
void AddVariable(lua_State* state, CaptureJob& job, VariableList& list, const char* name,
                 size_t length)
{
    list.records.emplace_back();
    VariableRecord& record = list.records.back();
    record.name.assign(name, length);
    CaptureValue(state, job, record, 0);
    // Unlike a table's count, this one never exceeds the records kept, so a list cut at
    // kMaxVariables does not show that more existed.
    list.count = static_cast<int32_t>(list.records.size());
}

void CaptureLocals(lua_State* state, CaptureJob& job, lua_Debug& frame, VariableList& list)
{
    // The limit looks at the records and not at n, so skipped temporaries take no places from
    // named locals.
    for (int n = 1; static_cast<int>(list.records.size()) < SnapshotCapture::kMaxVariables; ++n) {
        const char* name = lua_getlocal(state, &frame, n);
        if (!name)
            break;
        if (std::strcmp(name, "(*temporary)") != 0)
            AddVariable(state, job, list, name, std::strlen(name));
        lua_pop(state, 1);
    }
}

void CaptureUpvalues(lua_State* state, CaptureJob& job, VariableList& list)
{
    // The frame's function is on the stack top.
    for (int n = 1; static_cast<int>(list.records.size()) < SnapshotCapture::kMaxVariables; ++n) {
        const char* name = lua_getupvalue(state, -1, n);
        if (!name)
            break;
        AddVariable(state, job, list, name, std::strlen(name));
        lua_pop(state, 1);
    }
}

// The entries with string keys of the table on the stack top.
void CaptureStringKeys(lua_State* state, CaptureJob& job, VariableList& list)
{
    // The walk continues to the end even when the list is full, because lua_next then removes the
    // last key itself and the stack is level again. The table itself is not given to Add, so one
    // environment can be listed for several frames and again as the globals; only the tables
    // inside it are marked as already written.
    lua_pushnil(state);
    while (lua_next(state, -2) != 0) {
        if (lua_type(state, -2) == LUA_TSTRING &&
            static_cast<int>(list.records.size()) < SnapshotCapture::kMaxVariables) {
            size_t length = 0;
            const char* key = lua_tolstring(state, -2, &length);
            AddVariable(state, job, list, key, length);
        }
        lua_pop(state, 1);
    }
}

void CaptureFrame(lua_State* state, CaptureJob& job, int level, FrameRecord& record)
{
    lua_Debug frame;
    if (!lua_getstack(state, level, &frame))
        return;
    CaptureLocals(state, job, frame, record.locals);
    // Pushes the frame's function, which CaptureUpvalues and lua_getfenv read at index -1. The
    // environment goes on top of it, and the final pop removes both.
    lua_getinfo(state, "f", &frame);
    CaptureUpvalues(state, job, record.upvalues);
    lua_getfenv(state, -1);
    if (lua_istable(state, -1))
        CaptureStringKeys(state, job, record.environment);
    lua_pop(state, 2);
}

// Works in two passes. The first records source, name and line of each kept frame, the second
// fills in the variables, so an error among the variables still leaves the full list of frames.
// With C functions at levels 0 and 2 and script functions at 1 and 3, levels holds 1 and 3 for
// frames 0 and 1.
void CaptureStack(lua_State* state, CaptureJob& job)
{
    int levels[SnapshotCapture::kMaxFrames];
    int kept = 0;
    lua_Debug frame;
    for (int level = 0; kept < SnapshotCapture::kMaxFrames && lua_getstack(state, level, &frame);
         ++level) {
        lua_getinfo(state, "lnuS", &frame);
        // A current line of -1 marks a level that is not running script code, such as a C
        // function.
        if (frame.currentline == -1)
            continue;
        job.snapshot->frames.emplace_back();
        FrameRecord& record = job.snapshot->frames.back();
        SetSlashedSource(record.source, frame.source);
        record.name.assign(frame.name ? frame.name : "");
        record.line = static_cast<uint16_t>(frame.currentline);
        levels[kept++] = level;
    }
    for (int i = 0; i < kept; ++i)
        CaptureFrame(state, job, levels[i], job.snapshot->frames[static_cast<size_t>(i)]);
}

int CaptureProtected(lua_State* state)
{
    auto* job = static_cast<CaptureJob*>(lua_touserdata(state, 1));
    // The job lives in Capture's frame, so its pointer stays good after the argument is popped.
    lua_pop(state, 1);
    CaptureStack(state, *job);
    lua_pushvalue(state, LUA_GLOBALSINDEX);
    CaptureStringKeys(state, *job, job->snapshot->globals);
    lua_pop(state, 1);
    return 0;
}

} // namespace

bool SnapshotCapture::Capture(lua_State* state, TablesWritten& tables, Snapshot& snapshot)
{
    CaptureJob job{&tables, &snapshot};
    const int top = lua_gettop(state);
    const bool ok = lua_cpcall(state, &CaptureProtected, &job) == 0;
    // A failed lua_cpcall leaves its error message on the stack; this drops it.
    lua_settop(state, top);
    return ok;
}

} // namespace SnLuaDb
