/*
 * Measures a Snapshot and writes it as bytes in the order SnapshotReader takes them. Two parallel
 * sets of functions walk the same records: ListSize with ValueSize for the size, PutList with
 * PutRecord for the bytes. A change to the format therefore has to be made in both and in the
 * reader. Write starts only when Size fits the capacity, and Cursor checks the room again at each
 * step.
 */
#include "snluadb/SnapshotWriter.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace SnLuaDb {

namespace {

// Names and sources longer than a length byte can say are cut.
constexpr size_t kMaxShortText = 255;

// Used for sizing and for writing alike, so both cut at the same place: a name of 300 bytes counts
// and is written as 255.
size_t ShortLength(const std::string& text)
{
    return std::min(text.size(), kMaxShortText);
}

size_t RecordsShown(const VariableList& list)
{
    return std::min(list.records.size(), static_cast<size_t>(kMaxTableRecords));
}

uint64_t ListSize(const VariableList& list);

uint64_t ValueSize(const VariableRecord& record)
{
    switch (record.type) {
    case kBoolean:
        return 1;
    case kLightUserdata:
    case kFunction:
    case kUserdata:
        return 4;
    case kNumber:
        return 8;
    case kString:
        return 4 + static_cast<uint64_t>(record.text.size());
    case kTable:
        // An empty table counts 8 + 4 = 12 bytes here, while PutRecord writes 8: the identity and
        // the list's count.
        return 8 + ListSize(record.entries);
    default:
        return 0;
    }
}

uint64_t ListSize(const VariableList& list)
{
    uint64_t size = 4;
    for (size_t i = 0; i < RecordsShown(list); ++i) {
        const VariableRecord& record = list.records[i];
        // The 2 stands for the name's length byte and the type byte. A number named "x" takes 2 +
        // 1 + 8 = 11 bytes, and a list holding just that takes 15.
        size += 2 + ShortLength(record.name) + ValueSize(record);
    }
    return size;
}

// Every write checks its room, so even a snapshot that changed after sizing stays inside.
class Cursor {
public:
    Cursor(uint8_t* block, size_t capacity) : at_(block), end_(block + capacity) {}

    bool Put(const void* bytes, size_t count)
    {
        // The first failure is final. Otherwise a smaller value could still fit after a skipped
        // one, and the reader would take it for the wrong field.
        if (!ok_ || static_cast<size_t>(end_ - at_) < count) {
            ok_ = false;
            return false;
        }
        if (count)
            std::memcpy(at_, bytes, count);
        at_ += count;
        return true;
    }
    void U8(uint8_t value) { Put(&value, 1); }
    void U16(uint16_t value)
    {
        const uint8_t bytes[2] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)};
        Put(bytes, 2);
    }
    void U32(uint32_t value)
    {
        uint8_t bytes[4];
        for (int i = 0; i < 4; ++i)
            bytes[i] = static_cast<uint8_t>(value >> (8 * i));
        Put(bytes, 4);
    }
    void F64(double value)
    {
        uint64_t bits;
        // Copies the bit pattern, so the number reaches the reader unrounded.
        std::memcpy(&bits, &value, 8);
        uint8_t bytes[8];
        for (int i = 0; i < 8; ++i)
            bytes[i] = static_cast<uint8_t>(bits >> (8 * i));
        Put(bytes, 8);
    }
    void ShortText(const std::string& text)
    {
        const size_t length = ShortLength(text);
        U8(static_cast<uint8_t>(length));
        Put(text.data(), length);
    }

    bool Ok() const { return ok_; }
    uint8_t* At() const { return at_; }

private:
    uint8_t* at_;
    uint8_t* end_;
    bool ok_ = true;
};

void PutList(Cursor& out, const VariableList& list);

void PutRecord(Cursor& out, const VariableRecord& record)
{
    out.ShortText(record.name);
    out.U8(record.type);
    switch (record.type) {
    case kBoolean:
        out.U8(record.boolean ? 1 : 0);
        break;
    case kLightUserdata:
    case kFunction:
    case kUserdata:
        out.U32(record.identity);
        break;
    case kNumber:
        out.F64(record.number);
        break;
    case kString:
        // Values, unlike names, are not cut; their length takes 32 bits.
        out.U32(static_cast<uint32_t>(record.text.size()));
        out.Put(record.text.data(), record.text.size());
        break;
    case kTable:
        out.U32(record.identity);
        PutList(out, record.entries);
        break;
    default:
        break;
    }
}

void PutList(Cursor& out, const VariableList& list)
{
    // Writes the full count, not the number of records. The reader works out from it how many
    // records follow, so a list must hold the smaller of count and kMaxTableRecords.
    out.U32(static_cast<uint32_t>(list.count));
    if (list.count == kAlreadyWritten)
        return;
    for (size_t i = 0; i < RecordsShown(list) && out.Ok(); ++i)
        PutRecord(out, list.records[i]);
}

} // namespace

uint64_t SnapshotWriter::Size(const Snapshot& snapshot)
{
    uint64_t size = 2;
    // The 4 covers two length bytes and the 16-bit line. Without frames the total is 2 + 4 = 6,
    // the same as kEmptySize.
    for (const FrameRecord& frame : snapshot.frames)
        size += 4 + ShortLength(frame.source) + ShortLength(frame.name) + ListSize(frame.locals) +
                ListSize(frame.upvalues) + ListSize(frame.environment);
    return size + ListSize(snapshot.globals);
}

size_t SnapshotWriter::Write(const Snapshot& snapshot, uint8_t* block, size_t capacity)
{
    // All refusals come before the first byte is written, so the block keeps its old content. The
    // frame count has to fit its 16 bits.
    if (!block || Size(snapshot) > capacity || snapshot.frames.size() > 0xFFFF)
        return 0;
    Cursor out(block, capacity);
    out.U16(static_cast<uint16_t>(snapshot.frames.size()));
    for (const FrameRecord& frame : snapshot.frames) {
        out.ShortText(frame.source);
        out.ShortText(frame.name);
        out.U16(frame.line);
        PutList(out, frame.locals);
        PutList(out, frame.upvalues);
        PutList(out, frame.environment);
    }
    PutList(out, snapshot.globals);
    return out.Ok() ? static_cast<size_t>(out.At() - block) : 0;
}

size_t SnapshotWriter::WriteEmpty(uint8_t* block, size_t capacity)
{
    if (!block || capacity < kEmptySize)
        return 0;
    // Six zero bytes read back as a 16-bit frame count of 0 and a 32-bit global count of 0.
    std::memset(block, 0, kEmptySize);
    return kEmptySize;
}

} // namespace SnLuaDb
