/*
 * Rebuilds a Snapshot from the bytes SnapshotWriter lays out, in one forward pass. Read takes the
 * frames and then the globals, while ReadList and ReadRecord call each other for nested tables.
 * All bytes come through Source, which moves its position only after checking the length. Fields
 * have no markers between them, so the first failure ends the whole read and passes up as false.
 */
#include "snluadb/SnapshotReader.h"

#include <cstring>
#include <string>

namespace SnLuaDb {

namespace {

// Tables nested deeper than this are not followed; the agent writes none so deep.
constexpr int kMaxDepth = 512;

class Source {
public:
    Source(const uint8_t* block, size_t size) : at_(block), end_(block + size) {}

    bool Take(void* bytes, size_t count)
    {
        // Compares with the bytes left instead of adding count to the pointer, which a huge count
        // could carry past the end of the address range.
        if (static_cast<size_t>(end_ - at_) < count)
            return false;
        if (count)
            std::memcpy(bytes, at_, count);
        at_ += count;
        return true;
    }
    bool U8(uint8_t& value) { return Take(&value, 1); }
    bool U16(uint16_t& value)
    {
        uint8_t bytes[2];
        if (!Take(bytes, 2))
            return false;
        // The low byte comes first: 0x34, 0x12 gives 0x1234 on any processor.
        value = static_cast<uint16_t>(bytes[0] | (bytes[1] << 8));
        return true;
    }
    bool U32(uint32_t& value)
    {
        uint8_t bytes[4];
        if (!Take(bytes, 4))
            return false;
        value = 0;
        for (int i = 0; i < 4; ++i)
            value |= static_cast<uint32_t>(bytes[i]) << (8 * i);
        return true;
    }
    bool F64(double& value)
    {
        uint8_t bytes[8];
        if (!Take(bytes, 8))
            return false;
        uint64_t bits = 0;
        for (int i = 0; i < 8; ++i)
            bits |= static_cast<uint64_t>(bytes[i]) << (8 * i);
        std::memcpy(&value, &bits, 8);
        return true;
    }
    bool Text(std::string& text, size_t length)
    {
        // Checked before the assignment, so a length near 4 GB in a short block fails without
        // allocating that much.
        if (static_cast<size_t>(end_ - at_) < length)
            return false;
        text.assign(reinterpret_cast<const char*>(at_), length);
        at_ += length;
        return true;
    }
    bool ShortText(std::string& text)
    {
        uint8_t length;
        return U8(length) && Text(text, length);
    }

private:
    const uint8_t* at_;
    const uint8_t* end_;
};

bool ReadList(Source& in, VariableList& list, int depth);

bool ReadRecord(Source& in, VariableRecord& record, int depth)
{
    if (!in.ShortText(record.name) || !in.U8(record.type))
        return false;
    switch (record.type) {
    case kNil:
    case kThread:
        return true;
    case kBoolean: {
        uint8_t value;
        if (!in.U8(value))
            return false;
        record.boolean = value != 0;
        return true;
    }
    case kLightUserdata:
    case kFunction:
    case kUserdata:
        return in.U32(record.identity);
    case kNumber:
        return in.F64(record.number);
    case kString: {
        uint32_t length;
        return in.U32(length) && in.Text(record.text, length);
    }
    // Only tables raise the depth, so this test bounds the recursion of ReadRecord and ReadList.
    // The identity comes before the list, as PutRecord writes it.
    case kTable:
        return depth < kMaxDepth && in.U32(record.identity) &&
               ReadList(in, record.entries, depth + 1);
    default:
        return false; // an unknown type has no known width
    }
}

bool ReadList(Source& in, VariableList& list, int depth)
{
    uint32_t count;
    if (!in.U32(count))
        return false;
    // 0xFFFFFFFF turns into -1, which is kAlreadyWritten. Neither that nor a count of 0 is
    // followed by records, and other negative counts make the block invalid.
    list.count = static_cast<int32_t>(count);
    if (list.count <= 0)
        return list.count == 0 || list.count == kAlreadyWritten;
    // The count can exceed the records present: after a count of 1500 exactly 1024 records follow,
    // the limit the writer also applies.
    const int32_t shown = list.count < kMaxTableRecords ? list.count : kMaxTableRecords;
    for (int32_t i = 0; i < shown; ++i) {
        // The record joins the list before it is read, so after a failure the last one may be only
        // partly filled.
        list.records.emplace_back();
        if (!ReadRecord(in, list.records.back(), depth))
            return false;
    }
    return true;
}

} // namespace

bool SnapshotReader::Read(const uint8_t* block, size_t size, Snapshot& snapshot)
{
    Source in(block, size);
    uint16_t frameCount;
    if (!in.U16(frameCount))
        return false;
    for (uint16_t i = 0; i < frameCount; ++i) {
        snapshot.frames.emplace_back();
        FrameRecord& frame = snapshot.frames.back();
        if (!in.ShortText(frame.source) || !in.ShortText(frame.name) || !in.U16(frame.line) ||
            !ReadList(in, frame.locals, 0) || !ReadList(in, frame.upvalues, 0) ||
            !ReadList(in, frame.environment, 0))
            return false;
    }
    // Bytes after the globals are not looked at, so size may be larger than the snapshot.
    return ReadList(in, snapshot.globals, 0);
}

} // namespace SnLuaDb
