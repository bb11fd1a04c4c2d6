#pragma once

#include <lua.hpp>

#include "snluadb/Snapshot.h"
#include "snluadb/TablesWritten.h"

namespace SnLuaDb {

// Captures the script stack and the globals of a state into snapshot records:
// - frames from the innermost outward, at most kMaxFrames, C functions left out; each with
//   its source, function name, line, locals, upvalues and the entries of its environment;
// - then the globals (string keys only, like the environments);
// - at most kMaxVariables records per list; tables with up to kMaxTableRecords entries each,
//   every table written in full once per snapshot (tables records which).
// Strings are shown in double quotation marks in the ANSI code page; table entries are
// named by their key: a number by its integer part, a string in quotation marks (not
// converted), any other key by its type name.
class SnapshotCapture {
public:
    static constexpr int kMaxFrames = 256;
    static constexpr int kMaxVariables = 256;
    // Tables nested deeper are written as already written, so that a long chain of tables
    // cannot exhaust the thread's stack.
    static constexpr int kMaxTableDepth = 200;

    // Runs in a protected call, so a memory error of the scripting library ends the
    // capture instead of the process; false then, with the records captured so far. The
    // state's stack is left as it was.
    static bool Capture(lua_State* state, TablesWritten& tables, Snapshot& snapshot);
};

} // namespace SnLuaDb
