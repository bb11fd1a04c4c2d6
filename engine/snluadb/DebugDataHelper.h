#pragma once

#include <memory>

#include "snluadb/ShareMemory.h"
#include "snluadb/Snapshot.h"

// Publishes snapshots in the data block "LuaTool_DataShare": one block per snapshot, made
// with the snapshot's size by Write and released by Discard.
class DebugDataHelper {
public:
    // Reports "error call" and publishes nothing while a block is held. A block of the name
    // that is still open elsewhere and too small for the snapshot gets the empty snapshot
    // instead: nothing is ever written past the view.
    void Write(const SnLuaDb::Snapshot& snapshot);
    void Discard();
    bool Holds() const { return block_ != nullptr; }

private:
    std::unique_ptr<ShareCreator> block_;
};
