#pragma once

#include "core/SNData.h"

struct lua_State;

namespace Sarnic {

// SNData <-> script values. Arrays keep their indices both ways, starting at 0: a script
// sequence {a, b} (keys 1 and 2) becomes an array of three entries whose entry 0 is nil,
// and an SNData array of two entries becomes a table with the keys 0 and 1.

// The script value at the index: nil, boolean, number (always the double kind), string
// (bytes copied), table, or - for functions, userdata and threads - the object kind holding
// a registry reference to the value. In a table, string keys fill the named part and
// number keys with an integer value from 0 below kMaxArrayIndex the array part; other keys
// are skipped. A table nested inside itself, deeper than kMaxTableDepth or reached after
// kMaxConvertedValues values, is kept as the object kind, so nothing is lost and pushing it
// back gives the same table.
//
// The value is built in out (whatever it held is replaced), which the caller owns: the
// conversion may run out of script memory, and then the part built so far stays with out
// for its destructor instead of being lost with the frames the error jumps over. Call it
// in a protected step (ScriptEngine::CallStep).
void ToData(lua_State* state, int index, SNData& out);

// Pushes exactly one value: integers and numbers as numbers, tables as new tables (array
// entries first under 0..n-1, then the named entries), objects as the referenced value.
void PushData(lua_State* state, const SNData& value);

// An array index from this on is skipped with a message: a key such as 1e9 would otherwise
// make an array of a billion cells. It is the length SNData's arrays allow.
constexpr long kMaxArrayIndex = SNData::kMaxArrayLength;
// Values copied by one conversion from a script, beyond which its tables cross as
// references with a message: a table shared at every level ({t, t} forty times over) would
// otherwise be copied 2^40 times. A copy of this many values and its push back take about
// 5-50 ms in a release build, by the tables' shape; 2^20 values took 0.1-2.5 s, a window
// frozen for that long when a script hands the engine a huge table by mistake.
constexpr long kMaxConvertedValues = 1 << 16;
// Deeper tables cross as references (script to value) or as nil with a message (value to
// script): the conversion recurses once per level.
constexpr int kMaxTableDepth = 200;

} // namespace Sarnic
