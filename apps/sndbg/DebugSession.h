#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BreakpointTable.h"
#include "SnapshotIndex.h"
#include "ToolChannel.h"

namespace sndbg {

// One debugged process: sndbg is its native debugger and the partner of its script agent.
// The front ends (the command line and the Debug Adapter Protocol server) drive it:
// Launch or Attach, then Run until the agent stops the script or the process ends, then
// inspect, evaluate and Resume. The process's own breakpoints that are not the agent's are
// passed on; the system's breakpoint at start is let through.
class DebugSession {
public:
    struct Event {
        enum class Kind { Stopped, Exited, Idle } kind = Kind::Idle;
        bool atBreakpoint = false; // Stopped: the line was a breakpoint (not only a step)
        uint32_t exitCode = 0;     // Exited
    };
    // Output of the target when it is captured (the text, and whether it came on stderr).
    using OutputSink = std::function<void(const std::string& text, bool isError)>;

    explicit DebugSession(BreakpointTable& breakpoints);
    ~DebugSession();
    DebugSession(const DebugSession&) = delete;
    DebugSession& operator=(const DebugSession&) = delete;

    // Starts the program (arguments[0]) as the debugged process. With stopAtFirstLine the
    // agent stops at the first script line. With a sink the target's standard output and
    // error go there, and its standard input is empty (the protocol owns ours).
    bool Launch(const std::vector<std::string>& arguments, const std::string& directory,
                bool stopAtFirstLine, OutputSink sink, std::string& error);
    // Debugs a running process. Its agent joins only if its engine creates the script state
    // after this (a host that loads the engine later).
    bool Attach(uint32_t processId, bool stopAtFirstLine, std::string& error);

    bool Started() const { return process_ != nullptr; }
    bool Stopped() const { return stopped_; }
    bool Ended() const { return ended_; }

    // Runs until the agent stops, the process ends, or (with a positive idleMs) that many
    // milliseconds pass without an event, answered Idle.
    Event Run(int idleMs = 0);

    // At a stop: the snapshot (null when none could be read).
    const SnapshotIndex* Snapshot() const { return snapshot_.get(); }
    // Lets the script run with the command (continue, step into/over/out, terminate).
    void Resume(SnLuaDb::Command command);
    // At a stop: evaluates in script frame `frame` and waits for the new snapshot; false
    // (error says why) when that fails. The process stays stopped.
    bool Evaluate(int frame, const std::string& expression, std::string& result,
                  std::string& error);
    // Ends the process: at a stop through the agent (exit code 0), otherwise by force.
    uint32_t Terminate();

private:
    bool ContinueEvent(uint32_t status);
    bool HandleEvent(const void* debugEvent, Event& event);
    bool OnException(const void* debugEvent, Event& event);
    void TakeSnapshot();
    void CleanUpResult();
    void StartOutputReader(void* pipe, bool isError);

    BreakpointTable& breakpoints_;
    std::unique_ptr<ToolChannel> channel_;
    void* process_ = nullptr;
    uint32_t processId_ = 0;
    uint32_t stoppedThread_ = 0;
    bool stopped_ = false;
    bool ended_ = false;
    bool resultLeft_ = false; // an evaluation left its result global in the script
    std::unique_ptr<SnapshotIndex> snapshot_;
    OutputSink sink_;
    std::vector<std::unique_ptr<std::thread>> readers_;
};

} // namespace sndbg
