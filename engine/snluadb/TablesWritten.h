#pragma once

#include <cstddef>
#include <unordered_set>

namespace SnLuaDb {

// The tables already written into the snapshot being built, so that each is written in
// full once. It holds at most kCapacity identities: a table met when it is full counts as
// written already, so a snapshot with more tables still ends.
class TablesWritten {
public:
    static constexpr size_t kCapacity = 65535;

    // True when the table is new and now recorded; false when it was recorded before or
    // the list is full.
    bool Add(const void* table)
    {
        if (tables_.size() >= kCapacity)
            return false;
        return tables_.insert(table).second;
    }
    void Clear() { tables_.clear(); }
    size_t Size() const { return tables_.size(); }

private:
    std::unordered_set<const void*> tables_;
};

} // namespace SnLuaDb
