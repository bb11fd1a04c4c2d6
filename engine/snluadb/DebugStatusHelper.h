#pragma once

#include <cstdint>
#include <string>

#include "snluadb/ShareMemory.h"
#include "snluadb/StatusBlock.h"

// The status block "LuaTool_StatusShare", which the tool created: the agent's questions
// about lines and the tool's answers. Without a view (or with a block smaller than the
// layout) it reads idle and writes nothing.
class DebugStatusHelper : public ShareReader {
public:
    DebugStatusHelper();

    bool IsUsable() const { return block_.IsUsable(); }
    int8_t ReadStatus() const { return block_.ReadStatus(); }
    void WriteStatus(int8_t status) { block_.WriteStatus(status); }
    bool WriteSource(const char* text) { return block_.WriteSource(text); }
    void WriteLine(uint16_t line) { block_.WriteLine(line); }

private:
    SnLuaDb::StatusBlock block_;
};
