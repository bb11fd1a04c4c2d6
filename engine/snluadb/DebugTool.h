#pragma once

#include <cstddef>
#include <cstdint>

#include "snluadb/Snapshot.h"

namespace SnLuaDb {

// The agent's partner: the outside debugger tool, reached through the shared-memory
// channel on Windows (ChannelTool). The agent knows only these operations, so its rules can
// be driven by a tool written for a test as well.
class DebugTool {
public:
    enum class Answer { Break, Run, Invalid };

    virtual ~DebugTool() = default;

    // One question: may the script run on at this source and line? Blocks until the tool
    // answers. A source the channel cannot carry is answered Run without asking.
    virtual Answer AskAboutLine(const char* source, int line) = 0;

    // The command block: the command, the stack level and the text of an evaluation. The
    // text ends at its 0 byte or at the end of the block (length tells).
    virtual int8_t ReadCommand() = 0;
    virtual void WriteCommand(int8_t command) = 0;
    virtual int8_t ReadLevel() = 0;
    virtual const char* ReadText(size_t& length) = 0;

    // The data block: publishes the snapshot until Discard.
    virtual void Publish(const Snapshot& snapshot) = 0;
    virtual void Discard() = 0;

    // Hands control to the tool (a breakpoint exception for the process's debugger) and
    // returns when the tool lets the script continue. False when nobody can take it.
    virtual bool HandOver() = 0;

    // Ends the process with exit code 0 (the terminate command).
    virtual void Terminate() = 0;
};

} // namespace SnLuaDb
