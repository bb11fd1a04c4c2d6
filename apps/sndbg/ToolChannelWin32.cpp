/*
 * Creates the shared blocks and events of the debugger's side and answers the agent's questions
 * over them. The constructor fills the blocks, BlocksReady tells whether they are usable, and
 * Open, which does not check them itself, makes the events and starts the answering thread. Each
 * question arrives as a signal on the server event with source and line in the status block; the
 * answer goes back through the same block and the client event.
 */
#include "platform/win32/WinApi.h"

#include "ToolChannel.h"

#include "snluadb/ChannelNames.h"
#include "snluadb/SnapshotReader.h"

namespace sndbg {

namespace {

// Room for the status layout, and for evaluation texts of a few kilobytes.
constexpr uint32_t kStatusSize = SnLuaDb::StatusBlock::kSize;
constexpr uint32_t kCommandSize = 64 * 1024;

// The event resets itself when a wait takes it, so one signal releases one wait.
HANDLE CreateNamedEvent(const std::u16string& name, void* security, std::string& error)
{
    HANDLE event = CreateEventW(static_cast<SECURITY_ATTRIBUTES*>(security), FALSE, FALSE,
                                reinterpret_cast<LPCWSTR>(name.c_str()));
    if (!event) {
        error = "cannot create the debugger events";
        return nullptr;
    }
    // For a name in use CreateEventW still succeeds and hands out the existing event; only the
    // last error tells, so it is read before any other call can change it.
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(event);
        error = "another debugger already waits for this process";
        return nullptr;
    }
    return event;
}

void CloseEvent(void*& event)
{
    if (event)
        CloseHandle(event);
    event = nullptr;
}

} // namespace

ToolChannel::ToolChannel(BreakpointTable& breakpoints, SnLuaDb::Command firstCommand)
    : breakpoints_(breakpoints),
      status_(std::make_unique<ShareCreator>(SnLuaDb::kStatusBlockName, kStatusSize,
                                             security_.Attributes())),
      command_(std::make_unique<ShareCreator>(SnLuaDb::kCommandBlockName, kCommandSize,
                                              security_.Attributes()))
{
    // Blocks of another debugger that is still running are left alone (BlocksReady says so).
    if (status_->Existed() || command_->Existed())
        return;
    // Both blocks get their first contents here, so that an agent opening them finds an idle
    // status and a command.
    SnLuaDb::StatusBlock status(status_->View(), status_->ViewSize());
    status.WriteStatus(SnLuaDb::StatusBlock::kIdle);
    WriteCommand(firstCommand);
}

ToolChannel::~ToolChannel()
{
    // The thread waits on these events and uses the status block, so it has to end before anything
    // is closed. It was not started if Open failed, but events made before the failure are still
    // closed below.
    if (answering_.joinable()) {
        SetEvent(quitEvent_);
        answering_.join();
    }
    CloseEvent(quitEvent_);
    CloseEvent(serverEvent_);
    CloseEvent(clientEvent_);
}

bool ToolChannel::BlocksReady(std::string& error) const
{
    if (!status_->View() || !command_->View()) {
        error = "cannot create the debugger's shared memory";
        return false;
    }
    if (status_->Existed() || command_->Existed()) {
        error = "another debugger is running (its shared memory is in use)";
        return false;
    }
    return true;
}

bool ToolChannel::Open(uint32_t processId, std::string& error)
{
    serverEvent_ = CreateNamedEvent(SnLuaDb::EventName(SnLuaDb::kServerEventName, processId),
                                    security_.Attributes(), error);
    if (!serverEvent_)
        return false;
    clientEvent_ = CreateNamedEvent(SnLuaDb::EventName(SnLuaDb::kClientEventName, processId),
                                    security_.Attributes(), error);
    if (!clientEvent_)
        return false;
    // Manual reset keeps the quit signal set until the thread sees it, even if it is busy with a
    // question at that moment.
    quitEvent_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!quitEvent_) {
        error = "cannot create an event";
        return false;
    }
    // Started last, because the thread copies the event handles once at its start.
    answering_ = std::thread(&ToolChannel::AnswerQuestions, this);
    return true;
}

void ToolChannel::AnswerQuestions()
{
    SnLuaDb::StatusBlock status(status_->View(), status_->ViewSize());
    const HANDLE waits[2] = {serverEvent_, quitEvent_};
    // The server event is index 0, so a pending question is answered before a quit request is
    // noticed. The quit event or a failed wait ends the loop.
    while (WaitForMultipleObjects(2, waits, FALSE, INFINITE) == WAIT_OBJECT_0) {
        const bool hit = breakpoints_.Matches(status.ReadSource(), status.ReadLine());
        // Stored before the counter goes up, so whoever sees the new count does not read the
        // result of an earlier question.
        lastWasBreakpoint_ = hit;
        ++questions_;
        status.WriteStatus(hit ? SnLuaDb::StatusBlock::kBreak : SnLuaDb::StatusBlock::kIdle);
        // The answer has to be in the block before this signal lets the agent read it.
        SetEvent(clientEvent_);
    }
}

void ToolChannel::WriteCommand(SnLuaDb::Command command)
{
    SnLuaDb::CommandBlock block(command_->View(), command_->ViewSize());
    block.WriteCommand(static_cast<int8_t>(command));
}

bool ToolChannel::WriteEvaluation(const std::string& text)
{
    SnLuaDb::CommandBlock block(command_->View(), command_->ViewSize());
    return block.WriteEvaluation(0, text);
}

bool ToolChannel::ReadSnapshot(SnLuaDb::Snapshot& snapshot) const
{
    // Closed again when this returns: the agent can make the next block under the name.
    ShareReader data(SnLuaDb::kDataBlockName);
    if (!data.View())
        return false;
    return SnLuaDb::SnapshotReader::Read(data.View(), data.ViewSize(), snapshot);
}

} // namespace sndbg
