/*
 * Serves an editor over standard input and output: a reader thread turns framed JSON into a queue
 * of requests, and the thread in Run takes them one by one, drives the session and answers. While
 * the script runs, Run switches between polling the session and glancing at the queue; otherwise
 * it sleeps until a request comes. Launch and attach only store their arguments, and the program
 * starts at configurationDone, when the breakpoints have been set. The numbers the editor gets for
 * tables hold only until the script runs on or an evaluation succeeds.
 */
#include "platform/win32/WinApi.h"

#include <cstdlib>

#include "DapServer.h"
#include "EvaluationText.h"

namespace sndbg {

namespace {

constexpr int kThreadId = 1;
// variablesReference numbers: 1 the globals, kScopeBase + 3 * frame + kind the frame's
// scopes, kTableBase + n the tables expanded during this stop.
constexpr int kGlobalsReference = 1;
// The upvalues (kind 1) of frame 2 are 1000 + 3 * 2 + 1 = 1007, and Variables gets back (1007 -
// 1000) / 3 = 2 and a remainder of 1.
constexpr int kScopeBase = 1000;
// Scope numbers must stay below this, which holds for frames 0 to 332999.
constexpr int kTableBase = 1000000;
// While the script runs, requests are looked at this often.
constexpr int kPollMs = 20;
// Headers longer than this are no protocol message.
constexpr size_t kMaxHeader = 1024;

// A pipe may deliver fewer bytes than were asked for, so the read goes on from where the last one
// ended. False means that the input ended or failed, even if some bytes had arrived.
bool ReadExactly(HANDLE input, char* bytes, size_t count)
{
    while (count > 0) {
        DWORD got = 0;
        if (!ReadFile(input, bytes, static_cast<DWORD>(count), &got, nullptr) || got == 0)
            return false;
        bytes += got;
        count -= got;
    }
    return true;
}

// One message: "Content-Length: N" and other headers, an empty line, N bytes of JSON.
bool ReadMessage(HANDLE input, std::string& body)
{
    size_t length = 0;
    bool haveLength = false;
    std::string header;
    for (;;) {
        char c;
        // Headers are read byte by byte, because a larger read could swallow part of the body,
        // whose length is not known yet.
        if (!ReadExactly(input, &c, 1))
            return false;
        if (c != '\n') {
            if (header.size() > kMaxHeader)
                return false;
            // Dropping the carriage return lets lines end in "\r\n" or in "\n" alone, and leaves
            // the closing line empty for the test below.
            if (c != '\r')
                header += c;
            continue;
        }
        // An empty line ends the headers only after a usable length; before that it is skipped and
        // the search for a header goes on.
        if (header.empty()) {
            if (haveLength)
                break;
            continue;
        }
        // 15 is the length of "Content-Length:", and strtoul skips the blank after it. A length of
        // 0, which is also what text without digits gives, or of 64 MiB and more does not count,
        // so no such buffer is allocated.
        if (header.compare(0, 15, "Content-Length:") == 0) {
            length = std::strtoul(header.c_str() + 15, nullptr, 10);
            haveLength = length > 0 && length < (64u << 20);
        }
        header.clear();
    }
    body.assign(length, '\0');
    return ReadExactly(input, body.data(), length);
}

} // namespace

DapServer::DapServer() : session_(breakpoints_) {}

DapServer::~DapServer()
{
    // The reader blocks on standard input, which ends with the editor.
    if (reader_.joinable())
        reader_.detach();
}

// Everything but the reading of input happens on this thread, so the handlers need no lock for the
// state of the debug session they share.
int DapServer::Run()
{
    reader_ = std::thread(&DapServer::ReadMessages, this);
    for (;;) {
        PollRunning();
        Json request;
        // Worked out after PollRunning, so a stop or an exit it has just found already counts.
        // Waiting on the queue while the script runs would keep its next stop from being noticed.
        const bool running = session_.Started() && !session_.Stopped() && !session_.Ended();
        // False comes back only when the call did not wait and the queue was empty, so the loop
        // goes on to poll again.
        if (!NextRequest(request, !running))
            continue;
        if (request.IsNull()) { // the editor went away
            session_.Terminate();
            return 0;
        }
        if (!Handle(request))
            return 0;
    }
}

// Runs on the reader thread and touches only the queue and inputEnded_, both under queueMutex_.
// Text that does not parse and messages other than requests are dropped without an answer.
void DapServer::ReadMessages()
{
    HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    std::string body;
    while (ReadMessage(input, body)) {
        Json message;
        if (!Json::Parse(body, message) || message["type"].AsString() != "request")
            continue;
        std::lock_guard<std::mutex> lock(queueMutex_);
        queue_.push_back(std::move(message));
        queueReady_.notify_one();
    }
    std::lock_guard<std::mutex> lock(queueMutex_);
    // Set under the lock and followed by a notification, so that a Run asleep in NextRequest wakes
    // up and learns of the end.
    inputEnded_ = true;
    queueReady_.notify_one();
}

// Requests come out in the order they arrived. The end of the input is reported as a null Json,
// and only once the queue is empty, so requests sent before it are still handled.
bool DapServer::NextRequest(Json& request, bool wait)
{
    std::unique_lock<std::mutex> lock(queueMutex_);
    if (wait)
        queueReady_.wait(lock, [this] { return !queue_.empty() || inputEnded_; });
    if (queue_.empty()) {
        if (!inputEnded_)
            return false;
        request = Json();
        return true;
    }
    request = std::move(queue_.front());
    queue_.pop_front();
    return true;
}

// The lock covers both the numbering and the write, so messages sent from different threads
// neither mix their bytes nor go out of order by seq. Content-Length counts the bytes of the
// dumped text, not its characters.
void DapServer::Send(Json message)
{
    std::lock_guard<std::mutex> lock(outputMutex_);
    message.Set("seq", seq_++);
    const std::string body = message.Dump();
    const std::string frame = "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), frame.data(), static_cast<DWORD>(frame.size()),
              &written, nullptr);
}

// request_seq repeats the request's seq, by which the editor pairs the answer with its question.
void DapServer::Respond(const Json& request, Json body)
{
    Json response = Json::Object();
    response.Set("type", "response")
        .Set("request_seq", request["seq"].AsInt())
        .Set("command", request["command"].AsString())
        .Set("success", true)
        .Set("body", std::move(body));
    Send(std::move(response));
}

// The counterpart of Respond for a refused request: success is false and the text goes into
// message instead of a body.
void DapServer::Fail(const Json& request, const std::string& message)
{
    Json response = Json::Object();
    response.Set("type", "response")
        .Set("request_seq", request["seq"].AsInt())
        .Set("command", request["command"].AsString())
        .Set("success", false)
        .Set("message", message);
    Send(std::move(response));
}

void DapServer::SendEvent(const std::string& event, Json body)
{
    Json message = Json::Object();
    message.Set("type", "event").Set("event", event).Set("body", std::move(body));
    Send(std::move(message));
}

void DapServer::Output(const std::string& text, const std::string& category)
{
    SendEvent("output", Json::Object().Set("category", category).Set("output", text));
}

// Does nothing unless the script is running. Otherwise it gives the session one slice of kPollMs
// and passes on an exit or a stop; with neither, it returns and Run looks at the queue.
void DapServer::PollRunning()
{
    if (!session_.Started() || session_.Stopped() || session_.Ended())
        return;
    const DebugSession::Event event = session_.Run(kPollMs);
    if (event.kind == DebugSession::Event::Kind::Exited) {
        SendEvent("exited", Json::Object().Set("exitCode", static_cast<int>(event.exitCode)));
        SendEvent("terminated");
    } else if (event.kind == DebugSession::Event::Kind::Stopped) {
        // The references belong to the snapshot of the previous stop, so they go before the editor
        // hears of the new one and asks for variables.
        tableReferences_.clear();
        // A breakpoint takes precedence over "entry", and "entry" is possible only at the first
        // stop and if the editor asked for it. Any other stop is reported as "step".
        const char* reason = event.atBreakpoint ? "breakpoint"
                             : (firstStop_ && stopOnEntry_) ? "entry" : "step";
        firstStop_ = false;
        SendEvent("stopped", Json::Object()
                                 .Set("reason", reason)
                                 .Set("threadId", kThreadId)
                                 .Set("allThreadsStopped", true));
    }
}

bool DapServer::Handle(const Json& request)
{
    const std::string command = request["command"].AsString();
    if (command == "initialize") {
        Respond(request, Json::Object()
                             .Set("supportsConfigurationDoneRequest", true)
                             .Set("supportsEvaluateForHovers", true));
        // Tells the editor that it may now send its breakpoints and then configurationDone, so it
        // follows the answer that announces support for that request.
        SendEvent("initialized");
    } else if (command == "launch") {
        Launch(request);
    } else if (command == "attach") {
        Attach(request);
    } else if (command == "setBreakpoints") {
        SetBreakpoints(request);
    } else if (command == "setExceptionBreakpoints") {
        // Accepted without effect, as nothing of the request is kept.
        Respond(request);
    } else if (command == "configurationDone") {
        ConfigurationDone(request);
    } else if (command == "threads") {
        Respond(request, Json::Object().Set(
                             "threads", Json::Array().Push(
                                            Json::Object().Set("id", kThreadId).Set("name", "script"))));
    } else if (command == "stackTrace") {
        StackTrace(request);
    } else if (command == "scopes") {
        Scopes(request);
    } else if (command == "variables") {
        Variables(request);
    } else if (command == "evaluate") {
        Evaluate(request);
    } else if (command == "continue") {
        Resume(request, SnLuaDb::Command::Continue);
    } else if (command == "next") {
        Resume(request, SnLuaDb::Command::StepOver);
    } else if (command == "stepIn") {
        Resume(request, SnLuaDb::Command::StepInto);
    } else if (command == "stepOut") {
        Resume(request, SnLuaDb::Command::StepOut);
    } else if (command == "disconnect" || command == "terminate") {
        Disconnect(request);
        // After terminate the loop goes on, so that the disconnect an editor sends next still gets
        // its answer. Disconnect returns false, which ends Run.
        return command == "terminate";
    } else {
        Fail(request, "sndbg does not support \"" + command + "\"");
    }
    return true;
}

// Only checks and stores. The process is created in ConfigurationDone, so breakpoints sent in
// between are in the table before the first line runs. A refused request leaves launch_ as it was.
void DapServer::Launch(const Json& request)
{
    const Json& arguments = request["arguments"];
    if (arguments["program"].AsString().empty()) {
        Fail(request, "launch needs \"program\": the host program to run (for example snhost.exe)");
        return;
    }
    launch_ = arguments;
    stopOnEntry_ = arguments["stopOnEntry"].AsBool();
    // The working directory stands in for a missing sourceRoot, which SourcePath puts before
    // relative script paths.
    sourceRoot_ = arguments["sourceRoot"].AsString(arguments["cwd"].AsString());
    Respond(request);
}

void DapServer::Attach(const Json& request)
{
    const Json& arguments = request["arguments"];
    if (arguments["processId"].AsInt() <= 0) {
        Fail(request, "attach needs \"processId\"");
        return;
    }
    launch_ = arguments;
    // Makes ConfigurationDone read processId from launch_ instead of program and args.
    attach_ = true;
    stopOnEntry_ = arguments["stopOnEntry"].AsBool();
    sourceRoot_ = arguments["sourceRoot"].AsString();
    Respond(request);
}

void DapServer::ConfigurationDone(const Json& request)
{
    // launch_ stays null until a launch or attach has been accepted, so this also catches one that
    // was refused.
    if (launch_.IsNull()) {
        Fail(request, "configurationDone before launch or attach");
        return;
    }
    std::string error;
    bool started;
    if (attach_) {
        started = session_.Attach(static_cast<uint32_t>(launch_["processId"].AsInt()), stopOnEntry_, error);
    } else {
        // The program is the first element and its arguments follow in the order given.
        std::vector<std::string> command{launch_["program"].AsString()};
        for (const Json& argument : launch_["args"].Items())
            command.push_back(argument.AsString());
        // The program's output reaches the editor as output events. The callback holds this, so it
        // must not be called after the server is gone.
        started = session_.Launch(command, launch_["cwd"].AsString(), stopOnEntry_,
                                  [this](const std::string& text, bool isError) {
                                      Output(text, isError ? "stderr" : "stdout");
                                  },
                                  error);
    }
    if (!started) {
        Fail(request, error);
        // The launch was already answered with success, so the event is needed besides the failure
        // to tell the editor that there is no session.
        SendEvent("terminated");
        return;
    }
    Respond(request);
}

// The request names all breakpoints of one file, so the old ones are replaced and an empty list
// removes them.
void DapServer::SetBreakpoints(const Json& request)
{
    const Json& arguments = request["arguments"];
    const std::string path = arguments["source"]["path"].AsString();
    std::vector<int> lines;
    for (const Json& breakpoint : arguments["breakpoints"].Items())
        lines.push_back(breakpoint["line"].AsInt());
    const std::vector<int> ids = breakpoints_.SetForFile(path, lines);
    Json list = Json::Array();
    // ids and lines run in step, as SetForFile returns one id per line. Verified says only that
    // the line number is positive, not that the script has code there.
    for (size_t i = 0; i < ids.size(); ++i)
        list.Push(Json::Object().Set("id", ids[i]).Set("verified", lines[i] > 0).Set("line", lines[i]));
    Respond(request, Json::Object().Set("breakpoints", std::move(list)));
}

// With the root "C:\app", "scripts/main.lua" becomes "C:\app\scripts/main.lua". Paths with a drive
// letter or a leading slash stay as they are, as does everything when no root is set.
std::string DapServer::SourcePath(const std::string& source) const
{
    const bool absolute = (source.size() > 2 && source[1] == ':') || (!source.empty() && (source[0] == '/' || source[0] == '\\'));
    if (absolute || sourceRoot_.empty())
        return source;
    const char last = sourceRoot_.back();
    return sourceRoot_ + (last == '/' || last == '\\' ? "" : "\\") + source;
}

// Without a stop or a snapshot the answer is an empty list, not a failure. The ids count from 0 in
// the snapshot's order, and Scopes and Evaluate take them back as frame numbers.
void DapServer::StackTrace(const Json& request)
{
    Json frames = Json::Array();
    const SnapshotIndex* snapshot = session_.Stopped() ? session_.Snapshot() : nullptr;
    int count = 0;
    if (snapshot) {
        for (const SnLuaDb::FrameRecord& frame : snapshot->Get().frames) {
            const size_t slash = frame.source.find_last_of("/\\");
            const std::string name = slash == std::string::npos ? frame.source : frame.source.substr(slash + 1);
            frames.Push(Json::Object()
                            .Set("id", count++)
                            .Set("name", frame.name.empty() ? std::string("?") : frame.name)
                            .Set("source", Json::Object().Set("name", name).Set("path", SourcePath(frame.source)))
                            .Set("line", frame.line)
                            .Set("column", 1));
        }
    }
    Respond(request, Json::Object().Set("stackFrames", std::move(frames)).Set("totalFrames", count));
}

void DapServer::Scopes(const Json& request)
{
    // The default of -1 lets a missing frameId fail the range check below instead of passing for
    // frame 0.
    const int frame = request["arguments"]["frameId"].AsInt(-1);
    const SnapshotIndex* snapshot = session_.Stopped() ? session_.Snapshot() : nullptr;
    if (!snapshot || frame < 0 || frame >= static_cast<int>(snapshot->Get().frames.size())) {
        Fail(request, "no such frame");
        return;
    }
    const int base = kScopeBase + 3 * frame;
    Json scopes = Json::Array();
    // The order of the names must agree with the kinds that Variables decodes: 0 locals, 1
    // upvalues, 2 environment.
    const char* names[] = {"Locals", "Upvalues", "Environment"};
    for (int kind = 0; kind < 3; ++kind)
        scopes.Push(Json::Object().Set("name", names[kind]).Set("variablesReference", base + kind).Set("expensive", false));
    scopes.Push(Json::Object().Set("name", "Globals").Set("variablesReference", kGlobalsReference).Set("expensive", false));
    Respond(request, Json::Object().Set("scopes", std::move(scopes)));
}

// Gives the number under which the editor can ask for a table's entries, or 0, which in the
// protocol means that there is nothing to expand. Values that are no tables and empty tables get
// 0.
int DapServer::TableReference(const SnLuaDb::VariableRecord& record)
{
    if (record.type != SnLuaDb::kTable || !session_.Snapshot())
        return 0;
    const SnLuaDb::VariableRecord& full = session_.Snapshot()->Resolve(record);
    if (full.entries.count <= 0)
        return 0;
    // A table that is reached twice keeps its first number, so the list holds each identity once.
    // The third different table of a stop gets 1000002.
    for (size_t i = 0; i < tableReferences_.size(); ++i)
        if (tableReferences_[i] == record.identity)
            return kTableBase + static_cast<int>(i);
    tableReferences_.push_back(record.identity);
    return kTableBase + static_cast<int>(tableReferences_.size() - 1);
}

// Needs a snapshot, which Variables has checked. The value is written at depth 0, since the editor
// fetches the entries through the reference when the user expands them. Tables that contain
// themselves therefore cause no endless descent.
Json DapServer::VariableJson(const SnLuaDb::VariableRecord& record)
{
    return Json::Object()
        .Set("name", record.name)
        .Set("value", session_.Snapshot()->ValueText(record, 0))
        .Set("type", SnapshotIndex::TypeName(record.type))
        .Set("variablesReference", TableReference(record));
}

void DapServer::Variables(const Json& request)
{
    const int reference = request["arguments"]["variablesReference"].AsInt();
    const SnapshotIndex* snapshot = session_.Stopped() ? session_.Snapshot() : nullptr;
    const SnLuaDb::VariableList* list = nullptr;
    // The ranges are tested from the highest base down, because a table number is also above
    // kScopeBase. Numbers from 2 to 999 match no branch and end in the failure below.
    if (snapshot && reference == kGlobalsReference) {
        list = &snapshot->Get().globals;
    } else if (snapshot && reference >= kTableBase) {
        const size_t index = static_cast<size_t>(reference - kTableBase);
        // The index comes from the editor and may date from an earlier stop, so it is checked
        // against the list. The table must also be in the current snapshot, or list stays null.
        const SnLuaDb::VariableRecord* table =
            index < tableReferences_.size() ? snapshot->FindTable(tableReferences_[index]) : nullptr;
        list = table ? &table->entries : nullptr;
    } else if (snapshot && reference >= kScopeBase) {
        const size_t frame = static_cast<size_t>((reference - kScopeBase) / 3);
        const int kind = (reference - kScopeBase) % 3;
        if (frame < snapshot->Get().frames.size()) {
            const SnLuaDb::FrameRecord& record = snapshot->Get().frames[frame];
            list = kind == 0 ? &record.locals : kind == 1 ? &record.upvalues : &record.environment;
        }
    }
    if (!list) {
        Fail(request, "these variables are gone (the script ran on)");
        return;
    }
    Json variables = Json::Array();
    for (const SnLuaDb::VariableRecord& record : list->records)
        if (record.name != EvaluationText::kResultGlobal)
            variables.Push(VariableJson(record));
    Respond(request, Json::Object().Set("variables", std::move(variables)));
}

void DapServer::Evaluate(const Json& request)
{
    const Json& arguments = request["arguments"];
    if (!session_.Stopped()) {
        Fail(request, "the script is not stopped");
        return;
    }
    std::string result, error;
    // Without a frameId the expression runs in frame 0, the innermost.
    if (!session_.Evaluate(arguments["frameId"].AsInt(0), arguments["expression"].AsString(), result, error)) {
        Fail(request, error);
        return;
    }
    tableReferences_.clear(); // a new snapshot: its tables are looked up anew
    // The result is text only; a reference of 0 means that the editor cannot expand it.
    Respond(request, Json::Object().Set("result", result).Set("variablesReference", 0));
}

// The answer goes out before the script runs on, and the next stopped event can come only from a
// later PollRunning, so the editor sees the two in this order. With the references cleared, a late
// request for a table fails instead of showing old entries.
void DapServer::Resume(const Json& request, SnLuaDb::Command command)
{
    if (!session_.Stopped()) {
        Fail(request, "the script is not stopped");
        return;
    }
    Respond(request, Json::Object().Set("allThreadsContinued", true));
    tableReferences_.clear();
    session_.Resume(command);
}

void DapServer::Disconnect(const Json& request)
{
    // Noted before Terminate, because afterwards it could no longer be told whether a program was
    // still running. Without one, the editor gets the plain answer and no exit events.
    const bool started = session_.Started() && !session_.Ended();
    const uint32_t code = session_.Terminate();
    // The program has ended when the answer comes.
    if (started) {
        SendEvent("exited", Json::Object().Set("exitCode", static_cast<int>(code)));
        SendEvent("terminated");
    }
    Respond(request);
}

} // namespace sndbg
