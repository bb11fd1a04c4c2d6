/*
 * Drives one debugged process through the Windows debug API and talks to its script agent through
 * a ToolChannel. Launch or Attach sets up the channel and the process; Run then pumps debug events
 * through HandleEvent and OnException until a breakpoint stops the script or the process exits. At
 * a stop the last event stays unanswered, which keeps the process frozen, and stopped_ records
 * that. Resume, Evaluate and CleanUpResult first write to the channel, then clear stopped_ and
 * answer the event. Windows ties debug events to the thread that began debugging, so all these
 * calls must share one thread.
 */
#include "platform/win32/WinApi.h"

#include <thread>

#include "DebugSession.h"
#include "EvaluationText.h"
#include "core/Utf.h"

namespace sndbg {

namespace {

// Debug events of a 32-bit process under a 64-bit debugger report this code instead.
constexpr DWORD kWow64Breakpoint = 0x4000001F;
// How long the end of a process forced from a destructor may take.
constexpr int kDrainMs = 5000;

// One argument as the C runtime of the target splits it again.
std::string QuoteArgument(const std::string& argument)
{
    if (!argument.empty() && argument.find_first_of(" \t\"") == std::string::npos)
        return argument;
    std::string quoted = "\"";
    // Backslashes are held back until the next character shows their meaning, as the target's
    // runtime treats them specially only before a quotation mark. In a\"b the one backslash before
    // the mark becomes 1 * 2 + 1 = 3, while in C:\my dir the one before m stays single.
    size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        if (c == '"')
            quoted.append(backslashes * 2 + 1, '\\');
        else
            quoted.append(backslashes, '\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, '\\');
    return quoted + "\"";
}

std::u16string CommandLine(const std::vector<std::string>& arguments)
{
    std::string line;
    for (const std::string& argument : arguments)
        line += (line.empty() ? "" : " ") + QuoteArgument(argument);
    return Sarnic::ToWideChar(line);
}

// The agent shows strings in the ANSI code page; sndbg speaks UTF-8 (to editors, too).
std::string AnsiToUtf8(const std::string& text)
{
    if (text.empty())
        return text;
    const int units = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::u16string wide(static_cast<size_t>(units > 0 ? units : 0), u'\0');
    if (units > 0)
        MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()),
                            reinterpret_cast<LPWSTR>(wide.data()), units);
    return Sarnic::ToMultiByte(wide);
}

std::string LastErrorText(const char* what)
{
    return std::string(what) + " (error " + std::to_string(GetLastError()) + ")";
}

struct ChildPipes {
    HANDLE input = nullptr;
    HANDLE outputRead = nullptr, outputWrite = nullptr;
    HANDLE errorRead = nullptr, errorWrite = nullptr;

    bool Create()
    {
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        input = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                            OPEN_EXISTING, 0, nullptr);
        return input != INVALID_HANDLE_VALUE &&
               CreatePipe(&outputRead, &outputWrite, &inherit, 0) &&
               CreatePipe(&errorRead, &errorWrite, &inherit, 0) &&
               SetHandleInformation(outputRead, HANDLE_FLAG_INHERIT, 0) &&
               SetHandleInformation(errorRead, HANDLE_FLAG_INHERIT, 0);
    }
    // The child holds its own copies of these.
    void CloseChildEnds()
    {
        // Closing our write ends matters for the readers: ReadFile on a pipe fails only after the
        // last write handle is gone, and the destructor waits for that. Handles that were not
        // opened are null or INVALID_HANDLE_VALUE and are skipped.
        for (HANDLE* handle : {&input, &outputWrite, &errorWrite}) {
            if (*handle && *handle != INVALID_HANDLE_VALUE)
                CloseHandle(*handle);
            *handle = nullptr;
        }
    }
};

} // namespace

DebugSession::DebugSession(BreakpointTable& breakpoints) : breakpoints_(breakpoints) {}

DebugSession::~DebugSession()
{
    if (process_ && !ended_) {
        TerminateProcess(process_, 1);
        while (!ended_ && Run(kDrainMs).kind != Event::Kind::Idle) {
        }
    }
    // The reader threads use sink_ through this, so they are joined before the members go.
    // Destroying a std::thread that is still joinable would also end sndbg itself.
    for (auto& reader : readers_)
        reader->join();
    if (process_)
        CloseHandle(process_);
}

bool DebugSession::Launch(const std::vector<std::string>& arguments, const std::string& directory,
                          bool stopAtFirstLine, OutputSink sink, std::string& error)
{
    channel_ = std::make_unique<ToolChannel>(
        breakpoints_, stopAtFirstLine ? SnLuaDb::Command::StepInto : SnLuaDb::Command::Continue);
    if (!channel_->BlocksReady(error))
        return false;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    ChildPipes pipes;
    if (sink) {
        if (!pipes.Create()) {
            error = LastErrorText("cannot create the pipes for the program's output");
            pipes.CloseChildEnds();
            return false;
        }
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = pipes.input;
        startup.hStdOutput = pipes.outputWrite;
        startup.hStdError = pipes.errorWrite;
    }
    // CreateProcessW may write into the command line, so this string is not const. With no
    // application name passed, the program is found from the first argument.
    std::u16string line = CommandLine(arguments);
    const std::u16string folder = Sarnic::ToWideChar(directory);
    PROCESS_INFORMATION started{};
    // Suspended: the events carry the process id, and the engine looks for them as soon as
    // it loads.
    const BOOL ok = CreateProcessW(nullptr, reinterpret_cast<LPWSTR>(line.data()), nullptr,
                                   nullptr, sink ? TRUE : FALSE,
                                   DEBUG_ONLY_THIS_PROCESS | CREATE_SUSPENDED, nullptr,
                                   directory.empty() ? nullptr : reinterpret_cast<LPCWSTR>(folder.c_str()),
                                   &startup, &started);
    pipes.CloseChildEnds();
    if (!ok) {
        error = LastErrorText(("cannot start " + arguments.at(0)).c_str());
        return false;
    }
    process_ = started.hProcess;
    processId_ = started.dwProcessId;
    if (!channel_->Open(processId_, error)) {
        TerminateProcess(process_, 1);
        ResumeThread(started.hThread);
        CloseHandle(started.hThread);
        return false;
    }
    if (sink) {
        sink_ = std::move(sink);
        StartOutputReader(pipes.outputRead, false);
        StartOutputReader(pipes.errorRead, true);
    }
    ResumeThread(started.hThread);
    CloseHandle(started.hThread);
    return true;
}

bool DebugSession::Attach(uint32_t processId, bool stopAtFirstLine, std::string& error)
{
    channel_ = std::make_unique<ToolChannel>(
        breakpoints_, stopAtFirstLine ? SnLuaDb::Command::StepInto : SnLuaDb::Command::Continue);
    if (!channel_->BlocksReady(error) || !channel_->Open(processId, error))
        return false;
    process_ = OpenProcess(PROCESS_ALL_ACCESS, FALSE, processId);
    if (!process_ || !DebugActiveProcess(processId)) {
        error = LastErrorText(("cannot debug process " + std::to_string(processId)).c_str());
        if (process_)
            CloseHandle(process_);
        process_ = nullptr;
        return false;
    }
    processId_ = processId;
    return true;
}

void DebugSession::StartOutputReader(void* pipe, bool isError)
{
    // Each pipe has its own thread, so the sink can be called from two threads at once and must
    // allow for it. A block holds up to 4096 bytes and may end in the middle of a line or of a
    // multi-byte character.
    readers_.push_back(std::make_unique<std::thread>([this, pipe, isError] {
        char buffer[4096];
        DWORD got = 0;
        while (ReadFile(pipe, buffer, sizeof buffer, &got, nullptr) && got > 0)
            sink_(std::string(buffer, got), isError);
        CloseHandle(pipe);
    }));
}

DebugSession::Event DebugSession::Run(int idleMs)
{
    Event event;
    // An ended session answers Exited with exit code 0, as the real code comes only with the event
    // that reported the end. A stopped one answers Idle at once, because no new event can come
    // before the last is answered.
    if (!process_ || ended_ || stopped_) {
        event.kind = ended_ ? Event::Kind::Exited : Event::Kind::Idle;
        return event;
    }
    for (;;) {
        DEBUG_EVENT debugEvent;
        // The limit counts anew for each event, and a failed wait is answered like a timeout.
        if (!WaitForDebugEvent(&debugEvent, idleMs > 0 ? static_cast<DWORD>(idleMs) : INFINITE))
            return event; // Idle
        if (HandleEvent(&debugEvent, event))
            return event;
    }
}

bool DebugSession::ContinueEvent(uint32_t status)
{
    return ContinueDebugEvent(processId_, stoppedThread_, status) != 0;
}

// True means Run must hand the event to its caller; false means it has been continued already and
// Run waits on.
bool DebugSession::HandleEvent(const void* raw, Event& event)
{
    const auto& debugEvent = *static_cast<const DEBUG_EVENT*>(raw);
    // ContinueDebugEvent needs the thread that raised the event; only one process is debugged, so
    // processId_ serves for the other half.
    stoppedThread_ = debugEvent.dwThreadId;
    switch (debugEvent.dwDebugEventCode) {
    case CREATE_PROCESS_DEBUG_EVENT:
        if (debugEvent.u.CreateProcessInfo.hFile)
            CloseHandle(debugEvent.u.CreateProcessInfo.hFile);
        break;
    case LOAD_DLL_DEBUG_EVENT:
        if (debugEvent.u.LoadDll.hFile)
            CloseHandle(debugEvent.u.LoadDll.hFile);
        break;
    case EXCEPTION_DEBUG_EVENT:
        return OnException(raw, event);
    case EXIT_PROCESS_DEBUG_EVENT:
        ended_ = true;
        event.kind = Event::Kind::Exited;
        event.exitCode = debugEvent.u.ExitProcess.dwExitCode;
        ContinueEvent(DBG_CONTINUE);
        return true;
    default:
        break;
    }
    ContinueEvent(DBG_CONTINUE);
    return false;
}

bool DebugSession::OnException(const void* raw, Event& event)
{
    const auto& debugEvent = *static_cast<const DEBUG_EVENT*>(raw);
    const DWORD code = debugEvent.u.Exception.ExceptionRecord.ExceptionCode;
    if (code != EXCEPTION_BREAKPOINT && code != kWow64Breakpoint) {
        ContinueEvent(DBG_EXCEPTION_NOT_HANDLED); // the program's own business
        return false;
    }
    // The agent breaks only after it has asked about a line; before that the breakpoint is
    // the system's, at the start of the process or of the attachment.
    if (channel_->Questions() == 0) {
        ContinueEvent(DBG_CONTINUE);
        return false;
    }
    // No ContinueEvent here: the process must stay frozen while the snapshot is read and until
    // Resume or an evaluation lets it go.
    stopped_ = true;
    TakeSnapshot();
    event.kind = Event::Kind::Stopped;
    event.atBreakpoint = channel_->LastWasBreakpoint();
    return true;
}

void DebugSession::TakeSnapshot()
{
    SnLuaDb::Snapshot snapshot;
    // A failed read drops the old snapshot, so that a stop does not show the values of an earlier
    // one.
    if (channel_->ReadSnapshot(snapshot))
        snapshot_ = std::make_unique<SnapshotIndex>(std::move(snapshot), &AnsiToUtf8);
    else
        snapshot_.reset();
}

void DebugSession::Resume(SnLuaDb::Command command)
{
    if (!stopped_)
        return;
    // The clean-up lets the process run to another stop, so it must come before the command is
    // written; the command belongs to that last stop.
    if (resultLeft_)
        CleanUpResult();
    channel_->WriteCommand(command);
    snapshot_.reset();
    stopped_ = false;
    ContinueEvent(DBG_CONTINUE);
}

// One more evaluation that removes the result global, so the script runs on as it was.
void DebugSession::CleanUpResult()
{
    resultLeft_ = false;
    if (!channel_->WriteEvaluation(EvaluationText::Cleanup()))
        return;
    stopped_ = false;
    ContinueEvent(DBG_CONTINUE);
    // Run sets stopped_ again when the agent stops after the evaluation, and Resume then goes on
    // from there; the event itself is of no interest.
    Run();
}

bool DebugSession::Evaluate(int frame, const std::string& expression, std::string& result,
                            std::string& error)
{
    if (!stopped_) {
        error = "the script is not stopped";
        return false;
    }
    if (!channel_->WriteEvaluation(EvaluationText::ForExpression(frame, expression))) {
        error = "the expression is too long for the command block";
        return false;
    }
    // Run answers Idle at once while stopped_ is set, so the flag goes first. The new stop
    // replaces snapshot_, and pointers taken from Snapshot() before are no longer valid.
    stopped_ = false;
    ContinueEvent(DBG_CONTINUE);
    if (Run().kind != Event::Kind::Stopped) {
        error = "the process ended during the evaluation";
        return false;
    }
    // Set even when the result cannot be read below, since the global may exist in the script all
    // the same.
    resultLeft_ = true;
    if (!snapshot_ || !EvaluationText::Result(*snapshot_, result)) {
        error = "the result is not in the snapshot (only the first 256 globals are listed)";
        return false;
    }
    return true;
}

uint32_t DebugSession::Terminate()
{
    if (!process_ || ended_)
        return 0;
    if (stopped_) {
        resultLeft_ = false; // the process ends: nothing to clean up
        Resume(SnLuaDb::Command::Terminate);
    } else {
        TerminateProcess(process_, 1);
    }
    for (;;) {
        const Event event = Run();
        if (event.kind == Event::Kind::Exited)
            return event.exitCode;
        if (event.kind == Event::Kind::Stopped) // a stop that raced the request
            Resume(SnLuaDb::Command::Terminate);
    }
}

} // namespace sndbg
