#pragma once

#include <cstddef>
#include <cstdint>

#include "snluadb/CommandBlock.h"
#include "snluadb/ShareMemory.h"

// The command block "LuaTool_CommandShare", which the tool created: what the agent does
// next, and the text to evaluate. Without a view it reads "continue" and writes nothing.
class DebugCommandHelper : public ShareReader {
public:
    DebugCommandHelper();

    bool IsUsable() const { return block_.IsUsable(); }
    int8_t ReadCommand() const { return block_.ReadCommand(); }
    void WriteCommand(int8_t command) { block_.WriteCommand(command); }
    int8_t ReadLevel() const { return block_.ReadLevel(); }
    const char* ReadText(size_t& length) const { return block_.ReadText(length); }

private:
    SnLuaDb::CommandBlock block_;
};
