#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "BreakpointTable.h"
#include "DebugSession.h"
#include "Json.h"

namespace sndbg {

// The Debug Adapter Protocol on standard input and output, for editors: the same session
// as the command line, with launch (or attach), breakpoints per file, threads (the script
// is thread 1), stack traces, scopes (locals, upvalues, environment, globals), variables
// with tables to expand, continue, next, stepIn, stepOut, evaluate and disconnect.
class DapServer {
public:
    DapServer();
    ~DapServer();
    int Run();

private:
    void ReadMessages();
    bool NextRequest(Json& request, bool wait);
    void Send(Json message);
    void Respond(const Json& request, Json body = Json::Object());
    void Fail(const Json& request, const std::string& message);
    void SendEvent(const std::string& event, Json body = Json::Object());
    void Output(const std::string& text, const std::string& category);

    bool Handle(const Json& request); // false: the session is over
    void Launch(const Json& request);
    void Attach(const Json& request);
    void ConfigurationDone(const Json& request);
    void SetBreakpoints(const Json& request);
    void StackTrace(const Json& request);
    void Scopes(const Json& request);
    void Variables(const Json& request);
    void Evaluate(const Json& request);
    void Resume(const Json& request, SnLuaDb::Command command);
    void Disconnect(const Json& request);
    void PollRunning();

    Json VariableJson(const SnLuaDb::VariableRecord& record);
    int TableReference(const SnLuaDb::VariableRecord& record);
    std::string SourcePath(const std::string& source) const;

    BreakpointTable breakpoints_;
    DebugSession session_;
    std::thread reader_;
    std::mutex queueMutex_;
    std::condition_variable queueReady_;
    std::deque<Json> queue_;
    bool inputEnded_ = false;
    std::mutex outputMutex_;
    int seq_ = 1;

    Json launch_;
    bool attach_ = false;
    bool stopOnEntry_ = false;
    bool firstStop_ = true;
    std::string sourceRoot_;
    std::vector<uint32_t> tableReferences_; // variablesReference - kTableBase -> identity
};

} // namespace sndbg
