#pragma once

#include <cstddef>
#include <cstdint>

namespace SnLuaDb::Testing {

// One fuzz input: the bytes build script values (nil, booleans, numbers, short and long
// strings, tables, cycles, thousands of tables) held by locals of a script frame and by
// globals; the snapshot of that frame is sized, written into a block of exactly that size
// and read back. Aborts when the writer would pass its block (AddressSanitizer also catches
// the write itself) or writes what the reader cannot read.
void FuzzSnapshotWriter(const uint8_t* data, size_t size);

} // namespace SnLuaDb::Testing
