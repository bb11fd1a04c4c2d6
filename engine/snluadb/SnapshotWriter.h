#pragma once

#include <cstddef>
#include <cstdint>

#include "snluadb/Snapshot.h"

namespace SnLuaDb {

// Lays a snapshot out in the data block's format: the frame count (16 bits), the frame
// records, the global variable list. All numbers little-endian, unaligned.
class SnapshotWriter {
public:
    // The block size the snapshot needs, by the channel's sizing rule (a table value counts
    // 4 bytes more than it writes). Computed in 64 bits, so it never wraps below the bytes
    // written.
    static uint64_t Size(const Snapshot& snapshot);

    // Writes the snapshot at block and answers the bytes written; 0, writing nothing, when
    // Size exceeds capacity. Never writes at or past block + capacity.
    static size_t Write(const Snapshot& snapshot, uint8_t* block, size_t capacity);

    // The smallest valid snapshot, no frames and no globals: what a block too small for
    // the real one shows instead of stale data.
    static constexpr size_t kEmptySize = 6;
    static size_t WriteEmpty(uint8_t* block, size_t capacity);
};

} // namespace SnLuaDb
