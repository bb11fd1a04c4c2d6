/*
 * Connects the debug agent to the outside tool through two named events and three shared blocks.
 * OpenChannelTool opens both events, hands them to a ChannelTool and keeps it only if OpenBlocks
 * accepts the status and command blocks. A question about a line goes into the status block, is
 * signalled on the server event and is answered through the client event. Commands and evaluation
 * text arrive in the command block, and snapshots leave through the data block.
 */
#include "platform/win32/WinApi.h"

#include "platform/Platform.h"
#include "snluadb/ChannelNames.h"
#include "snluadb/ChannelTool.h"
#include "snluadb/DebugCommandHelper.h"
#include "snluadb/DebugDataHelper.h"
#include "snluadb/DebugStatusHelper.h"
#include "snluadb/KernelObjectOwner.h"

namespace SnLuaDb {

namespace {

// The tool as the process's native debugger, reached through the named events and blocks
// it created for this process.
class ChannelTool final : public DebugTool {
public:
    ChannelTool(HANDLE serverEvent, HANDLE clientEvent)
        : serverEvent_(serverEvent), clientEvent_(clientEvent)
    {
    }
    ~ChannelTool() override
    {
        CloseHandle(serverEvent_);
        CloseHandle(clientEvent_);
    }

    // Both blocks mapped, big enough for their layouts, and made by this process's user.
    bool OpenBlocks()
    {
        if (!status_.IsUsable() || !command_.IsUsable())
            return false;
        if (!IsOwnedByProcessUser(status_.Handle()) || !IsOwnedByProcessUser(command_.Handle()))
            return false;
        // A status other than idle is only reported; the channel is used all the same.
        if (status_.ReadStatus() != StatusBlock::kIdle)
            Sarnic::Platform::DebugOutput("share memory init error");
        return true;
    }

    Answer AskAboutLine(const char* source, int line) override
    {
        if (!status_.WriteSource(source))
            return Answer::Run;
        status_.WriteLine(static_cast<uint16_t>(line));
        status_.WriteStatus(StatusBlock::kPending);
        // The reset must come before the signal: a client event still set would end the wait
        // early, and a later reset could erase the tool's answer.
        ResetEvent(clientEvent_);
        SetEvent(serverEvent_);
        WaitForSingleObject(clientEvent_, INFINITE);
        switch (status_.ReadStatus()) {
        case StatusBlock::kBreak:
            return Answer::Break;
        case StatusBlock::kIdle:
            return Answer::Run;
        default:
            return Answer::Invalid;
        }
    }

    int8_t ReadCommand() override { return command_.ReadCommand(); }
    void WriteCommand(int8_t command) override { command_.WriteCommand(command); }
    int8_t ReadLevel() override { return command_.ReadLevel(); }
    const char* ReadText(size_t& length) override { return command_.ReadText(length); }

    void Publish(const Snapshot& snapshot) override { data_.Write(snapshot); }
    void Discard() override { data_.Discard(); }

    bool HandOver() override
    {
        // DebugBreak with no debugger attached raises an exception that would normally end the
        // process, so its presence is checked first.
        if (!IsDebuggerPresent())
            return false;
        DebugBreak();
        return true;
    }

    void Terminate() override { ExitProcess(0); }

private:
    HANDLE serverEvent_;
    HANDLE clientEvent_;
    DebugStatusHelper status_;
    DebugCommandHelper command_;
    DebugDataHelper data_;
};

HANDLE OpenOwnEvent(const char16_t* base)
{
    const std::u16string name = EventName(base, GetCurrentProcessId());
    HANDLE event = OpenEventW(EVENT_ALL_ACCESS, FALSE, reinterpret_cast<LPCWSTR>(name.c_str()));
    // The name does not tell who made the event, so one owned by somebody else is closed and
    // treated as absent.
    if (event && !IsOwnedByProcessUser(event)) {
        CloseHandle(event);
        Sarnic::Platform::DebugOutput(
            "the debugger events of this process belong to another user: ignored");
        return nullptr;
    }
    return event;
}

} // namespace

std::unique_ptr<DebugTool> OpenChannelTool()
{
    HANDLE server = OpenOwnEvent(kServerEventName);
    // The client event is tried only once the server event is open, so a null client stands for
    // either failure.
    HANDLE client = server ? OpenOwnEvent(kClientEventName) : nullptr;
    if (!client) {
        if (server)
            CloseHandle(server);
        return nullptr; // no tool waits for this process
    }
    auto tool = std::make_unique<ChannelTool>(server, client);
    // The tool owns both handles from here on, so dropping it on failure closes them.
    if (!tool->OpenBlocks()) {
        Sarnic::Platform::DebugOutput("the debugger's blocks cannot be used: running without it");
        return nullptr;
    }
    return tool;
}

} // namespace SnLuaDb
