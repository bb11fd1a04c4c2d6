/*
 * Publishes each snapshot in a block of its own size, which lives from Write until Discard.
 */
#include "snluadb/DebugDataHelper.h"

#include <cstdint>

#include "platform/Platform.h"
#include "snluadb/ChannelNames.h"
#include "snluadb/SnapshotWriter.h"

void DebugDataHelper::Write(const SnLuaDb::Snapshot& snapshot)
{
    if (block_) {
        Sarnic::Platform::DebugOutput("error call");
        return;
    }
    const uint64_t size = SnLuaDb::SnapshotWriter::Size(snapshot);
    // The block's size is passed as 32 bits; without this check a size of 4294967297 would be cast
    // to 1.
    if (size > UINT32_MAX) {
        Sarnic::Platform::DebugOutput("the snapshot is too large for one data block");
        return;
    }
    block_ = std::make_unique<ShareCreator>(SnLuaDb::kDataBlockName, static_cast<uint32_t>(size));
    // block_ stays set even without a view, so Discard is needed before the next Write can
    // publish.
    if (!block_->View())
        return;
    if (block_->ViewSize() < size) {
        Sarnic::Platform::DebugOutput(
            "the data block of an earlier snapshot is still open and too small: published empty");
        SnLuaDb::SnapshotWriter::WriteEmpty(block_->View(), block_->ViewSize());
        return;
    }
    SnLuaDb::SnapshotWriter::Write(snapshot, block_->View(), block_->ViewSize());
}

void DebugDataHelper::Discard()
{
    block_.reset();
}
