#pragma once

#include <string>
#include <unordered_map>

#include "snluadb/Snapshot.h"

namespace sndbg {

// A snapshot the debugger shows: it finds the full record of a table that a later place
// lists as written already, and turns values into text.
class SnapshotIndex {
public:
    // Turns a string value's text (the agent's ANSI code page) into the debugger's UTF-8.
    using TextDecoder = std::string (*)(const std::string& text);

    explicit SnapshotIndex(SnLuaDb::Snapshot snapshot, TextDecoder decoder = nullptr);

    const SnLuaDb::Snapshot& Get() const { return snapshot_; }
    // The record that carries a table's entries (the first, full, occurrence), or the
    // record itself when the snapshot has no full one.
    const SnLuaDb::VariableRecord& Resolve(const SnLuaDb::VariableRecord& record) const;
    // The full record of the table with this identity, or null.
    const SnLuaDb::VariableRecord* FindTable(uint32_t identity) const;

    // One line of text for a value; tables show their entries down to depth levels.
    std::string ValueText(const SnLuaDb::VariableRecord& record, int depth = 1) const;
    // "table", "string", ... as scripts name the types.
    static const char* TypeName(uint8_t type);

private:
    void IndexList(SnLuaDb::VariableList& list, TextDecoder decoder);

    SnLuaDb::Snapshot snapshot_;
    std::unordered_map<uint32_t, const SnLuaDb::VariableRecord*> tables_;
};

} // namespace sndbg
