#pragma once

#include <cstddef>
#include <cstdint>

#include "snluadb/Snapshot.h"

namespace SnLuaDb {

// Reads a data block back into records: the tool's side of SnapshotWriter. The block may
// come from anyone, so every length is checked against the bytes at hand.
class SnapshotReader {
public:
    // False when the bytes end early or nest deeper than a reader can follow; snapshot
    // then holds what was read so far.
    static bool Read(const uint8_t* block, size_t size, Snapshot& snapshot);
};

} // namespace SnLuaDb
