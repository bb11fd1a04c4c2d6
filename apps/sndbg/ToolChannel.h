#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "BreakpointTable.h"
#include "snluadb/KernelObjectOwner.h"
#include "snluadb/CommandBlock.h"
#include "snluadb/ShareMemory.h"
#include "snluadb/Snapshot.h"
#include "snluadb/StatusBlock.h"

namespace sndbg {

// The debugger's side of the channel to one target process: it creates the status and
// command blocks and both events before the engine starts, answers the agent's line
// questions from the breakpoint table on a thread of its own, and reads the snapshots.
class ToolChannel {
public:
    // The blocks are made now; the events once the process id is known (Open).
    ToolChannel(BreakpointTable& breakpoints, SnLuaDb::Command firstCommand);
    ~ToolChannel();
    ToolChannel(const ToolChannel&) = delete;
    ToolChannel& operator=(const ToolChannel&) = delete;

    // Creates the events for the process and starts answering; false (error says why)
    // when a kernel object cannot be made or the names are in use by another debugger.
    bool Open(uint32_t processId, std::string& error);
    bool BlocksReady(std::string& error) const;

    // How many questions the agent has asked; the last one's line and whether it was a
    // breakpoint.
    uint64_t Questions() const { return questions_.load(); }
    bool LastWasBreakpoint() const { return lastWasBreakpoint_.load(); }

    void WriteCommand(SnLuaDb::Command command);
    bool WriteEvaluation(const std::string& text);
    // The published snapshot, read and closed again; false without a readable one.
    bool ReadSnapshot(SnLuaDb::Snapshot& snapshot) const;

private:
    void AnswerQuestions();

    BreakpointTable& breakpoints_;
    // The agent trusts only objects of its own user: ours are made so, for this user alone.
    UserOnlySecurity security_;
    std::unique_ptr<ShareCreator> status_;
    std::unique_ptr<ShareCreator> command_;
    void* serverEvent_ = nullptr;
    void* clientEvent_ = nullptr;
    void* quitEvent_ = nullptr;
    std::thread answering_;
    std::atomic<uint64_t> questions_{0};
    std::atomic<bool> lastWasBreakpoint_{false};
};

} // namespace sndbg
