/*
 * Walks a snapshot once on construction, decoding string values in place and noting where each
 * table is written in full, then answers lookups and renders values as text. The map points into
 * the snapshot's own records, so those lists must not change while the index is in use. ValueText
 * goes through Resolve, so a table merely mentioned at one place still shows the entries recorded
 * at another.
 */
#include "SnapshotIndex.h"

#include <cstdio>
#include <utility>

namespace sndbg {

using SnLuaDb::VariableList;
using SnLuaDb::VariableRecord;

SnapshotIndex::SnapshotIndex(SnLuaDb::Snapshot snapshot, TextDecoder decoder)
    : snapshot_(std::move(snapshot))
{
    for (SnLuaDb::FrameRecord& frame : snapshot_.frames) {
        IndexList(frame.locals, decoder);
        IndexList(frame.upvalues, decoder);
        IndexList(frame.environment, decoder);
    }
    IndexList(snapshot_.globals, decoder);
}

void SnapshotIndex::IndexList(VariableList& list, TextDecoder decoder)
{
    for (VariableRecord& record : list.records) {
        if (record.type == SnLuaDb::kString && decoder)
            record.text = decoder(record.text);
        // A mention without entries must not enter the map: emplace keeps the first record it gets
        // for an identity, so the full one would be shut out.
        if (record.type != SnLuaDb::kTable || record.entries.count == SnLuaDb::kAlreadyWritten)
            continue;
        tables_.emplace(record.identity, &record);
        IndexList(record.entries, decoder);
    }
}

const VariableRecord& SnapshotIndex::Resolve(const VariableRecord& record) const
{
    if (record.type != SnLuaDb::kTable || record.entries.count != SnLuaDb::kAlreadyWritten)
        return record;
    const VariableRecord* full = FindTable(record.identity);
    return full ? *full : record;
}

const VariableRecord* SnapshotIndex::FindTable(uint32_t identity) const
{
    const auto found = tables_.find(identity);
    return found == tables_.end() ? nullptr : found->second;
}

const char* SnapshotIndex::TypeName(uint8_t type)
{
    static const char* const names[] = {"nil",    "boolean",  "lightuserdata",
                                        "number", "string",   "table",
                                        "function", "userdata", "thread"};
    // The type is the index: 5 gives "table", 9 and above lie past the names.
    return type < sizeof names / sizeof names[0] ? names[type] : "unknown";
}

std::string SnapshotIndex::ValueText(const VariableRecord& record, int depth) const
{
    char text[64];
    switch (record.type) {
    case SnLuaDb::kNil:
        return "nil";
    case SnLuaDb::kBoolean:
        return record.boolean ? "true" : "false";
    case SnLuaDb::kNumber:
        std::snprintf(text, sizeof text, "%.14g", record.number);
        return text;
    case SnLuaDb::kString:
        return record.text;
    case SnLuaDb::kThread:
        return "thread";
    case SnLuaDb::kTable:
        break;
    default:
        std::snprintf(text, sizeof text, "%s: 0x%08x", TypeName(record.type), record.identity);
        return text;
    }
    const VariableRecord& table = Resolve(record);
    std::snprintf(text, sizeof text, "table: 0x%08x", record.identity);
    // Depth falls by one per level, which also ends the recursion for tables that contain
    // themselves. At depth 1 a nested table shows its identity only: {a = 1, b = table:
    // 0x0000002a}.
    if (depth <= 0 || table.entries.count == SnLuaDb::kAlreadyWritten)
        return text;
    std::string shown = "{";
    for (size_t i = 0; i < table.entries.records.size(); ++i) {
        const VariableRecord& entry = table.entries.records[i];
        shown += (i ? ", " : "") + entry.name + " = " + ValueText(entry, depth - 1);
    }
    // The count may exceed the records held: 10 entries with 3 records end in ", ... 7 more".
    const size_t hidden = static_cast<size_t>(table.entries.count) - table.entries.records.size();
    if (hidden > 0)
        shown += ", ... " + std::to_string(hidden) + " more";
    return shown + "}";
}

} // namespace sndbg
