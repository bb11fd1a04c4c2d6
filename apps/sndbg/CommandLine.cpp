/*
 * Runs a prompt loop that splits each input line into a verb and an argument and turns it into
 * calls on the breakpoint table or the debug session. The program is not started until the first
 * continue or step, so breakpoints can be set beforehand. Commands that let the script run block
 * until it stops or exits, and then print where it stands. Commands that inspect work on the
 * snapshot of the current stop and on the chosen frame, which goes back to the innermost one at
 * each stop.
 */
#include "CommandLine.h"

#include <cctype>
#include <cstdlib>

#include "EvaluationText.h"

namespace sndbg {

namespace {

// Execute also takes forms that are not listed here, such as b, c, run, backtrace and p. The text
// and the branches of Execute are separate, so a new command needs both.
constexpr char kHelp[] =
    "commands:\n"
    "  break FILE:LINE   stop when the script reaches the line (break alone lists them)\n"
    "  delete [N]        delete breakpoint N, or all of them\n"
    "  continue          run until a breakpoint (before the start: start the program)\n"
    "  step              run to the next line, into called functions\n"
    "  next              run to the next line in this function or its callers\n"
    "  finish            run until the current function has returned\n"
    "  bt                the script frames, innermost first\n"
    "  frame N           choose the frame that locals, upvalues and print use\n"
    "  locals [N]        the local variables of frame N\n"
    "  upvalues [N]      the upvalues of frame N's function\n"
    "  globals           the global variables\n"
    "  print EXPR        evaluate an expression or statement in the chosen frame\n"
    "  quit              end the program and the debugger\n";

// The flush matters when stdout is a pipe or a file: it is then buffered in blocks, and the text
// would not show while the debugger waits for the script.
void Say(const std::string& text)
{
    std::fputs(text.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Text of blanks alone gives an empty string, as both ends meet. The casts are needed because
// isspace is undefined for negative char values.
std::string Trimmed(const std::string& text)
{
    size_t start = 0, end = text.size();
    while (start < end && std::isspace(static_cast<unsigned char>(text[start])))
        ++start;
    while (end > start && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    return text.substr(start, end - start);
}

// Nine digits at most, so the largest value, 999999999, fits an int. A sign is not a digit, so
// negative numbers are refused and callers need to check only the upper bound.
bool ParseNumber(const std::string& text, int& number)
{
    if (text.empty() || text.size() > 9)
        return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    number = std::atoi(text.c_str());
    return true;
}

// Gives for example "update at scripts/main.lua:12", or "? at scripts/main.lua:12" for a function
// without a name.
std::string FrameText(const SnLuaDb::FrameRecord& frame)
{
    return (frame.name.empty() ? std::string("?") : frame.name) + " at " + frame.source + ":" +
           std::to_string(frame.line);
}

} // namespace

// The session is handed the table by its constructor, so breakpoints_ has to stay declared before
// session_: members are built in that order and destroyed in the reverse one.
CommandLine::CommandLine(std::FILE* input, bool echo)
    : input_(input), echo_(echo), session_(breakpoints_)
{
}

// Only stores the arguments; Start uses them when the first continue or step comes.
int CommandLine::RunProgram(const std::vector<std::string>& arguments)
{
    arguments_ = arguments;
    return Session();
}

// Start attaches when attachTo_ is not 0 and launches otherwise, so 0 cannot name a process here.
int CommandLine::RunAttached(uint32_t processId)
{
    attachTo_ = processId;
    return Session();
}

// Ends on quit, at the end of the input or once the session has ended, for instance when the
// program exits during a continue. The result is 0 in each case; the program's own exit code is
// only printed.
int CommandLine::Session()
{
    std::string line;
    while (!session_.Ended()) {
        if (!ReadCommand(line)) {
            // The end of the commands ends the session like quit.
            Execute("quit");
            break;
        }
        if (Execute(line) == Next::Quit)
            break;
    }
    return 0;
}

bool CommandLine::ReadCommand(std::string& line)
{
    std::fputs("(sndbg) ", stdout);
    std::fflush(stdout);
    // A longer line arrives in several pieces of up to 4095 characters, which are joined until the
    // newline turns up.
    char buffer[4096];
    line.clear();
    for (;;) {
        // The input is at its end. Text read before it still counts as a command; with none, false
        // makes Session quit.
        if (!std::fgets(buffer, sizeof buffer, input_))
            return !line.empty();
        line += buffer;
        if (!line.empty() && line.back() == '\n')
            break;
    }
    line = Trimmed(line);
    if (echo_)
        Say(line);
    return true;
}

// The order of the checks matters: first the commands that work in any state, then those that
// start the program, then those that need a stopped script, and last those that need a snapshot
// too.
CommandLine::Next CommandLine::Execute(const std::string& line)
{
    // "break  main.lua:12" gives the verb "break" and the argument "main.lua:12". Without a blank,
    // find_first_of returns npos and substr takes the whole line as the verb.
    const size_t space = line.find_first_of(" \t");
    const std::string verb = line.substr(0, space);
    const std::string argument = space == std::string::npos ? "" : Trimmed(line.substr(space));
    if (verb.empty())
        return Next::Stay;
    if (verb == "help") {
        std::fputs(kHelp, stdout);
        return Next::Stay;
    }
    if (verb == "break" || verb == "b") {
        Break(argument);
        return Next::Stay;
    }
    if (verb == "delete") {
        Delete(argument);
        return Next::Stay;
    }
    if (verb == "quit" || verb == "q") {
        if (session_.Started()) {
            const uint32_t code = session_.Terminate();
            Say("process exited with code " + std::to_string(code));
        }
        return Next::Quit;
    }
    // Before the start, continue and step launch or attach instead of resuming. The other run
    // commands fall through to ResumeWith, which reports that nothing is stopped.
    if (!session_.Started()) {
        if (verb == "continue" || verb == "c" || verb == "run" || verb == "r")
            return Start(false);
        if (verb == "step" || verb == "s")
            return Start(true);
    }
    if (verb == "continue" || verb == "c")
        return ResumeWith(SnLuaDb::Command::Continue);
    if (verb == "step" || verb == "s")
        return ResumeWith(SnLuaDb::Command::StepInto);
    if (verb == "next" || verb == "n")
        return ResumeWith(SnLuaDb::Command::StepOver);
    if (verb == "finish")
        return ResumeWith(SnLuaDb::Command::StepOut);
    const bool inspects = verb == "bt" || verb == "backtrace" || verb == "frame" ||
                          verb == "locals" || verb == "upvalues" || verb == "globals" ||
                          verb == "print" || verb == "p";
    // Unknown words are refused before the state is looked at, so a typing error is reported as
    // such even while no script is stopped.
    if (!inspects) {
        Say("unknown command \"" + verb + "\" (help lists the commands)");
        return Next::Stay;
    }
    if (!session_.Stopped()) {
        Say(session_.Started() ? "the script is not stopped" : "the program is not running yet (continue or step starts it)");
        return Next::Stay;
    }
    // The functions called below use session_.Snapshot() without testing it for null, so this
    // check has to come before them.
    if (!session_.Snapshot()) {
        Say("this stop has no snapshot");
        return Next::Stay;
    }
    if (verb == "bt" || verb == "backtrace")
        Backtrace();
    else if (verb == "frame")
        SelectFrame(argument);
    else if (verb == "print" || verb == "p")
        Print(argument);
    else
        Variables(verb, argument);
    return Next::Stay;
}

// A failed launch or attach ends the debugger with the session's message. Otherwise the call
// returns only after the first stop or the exit, since RunToStop waits for it.
CommandLine::Next CommandLine::Start(bool stopAtFirstLine)
{
    std::string error;
    const bool started = attachTo_ ? session_.Attach(attachTo_, stopAtFirstLine, error)
                                   : session_.Launch(arguments_, "", stopAtFirstLine, nullptr, error);
    if (!started) {
        Say("sndbg: " + error);
        return Next::Quit;
    }
    RunToStop();
    return Next::Started;
}

CommandLine::Next CommandLine::ResumeWith(SnLuaDb::Command command)
{
    if (!session_.Stopped()) {
        Say("the script is not stopped");
        return Next::Stay;
    }
    session_.Resume(command);
    RunToStop();
    return Next::Stay;
}

// Waits for the session's next event. A frame number means something only within one stop, so
// frame_ returns to 0, the innermost frame, before anything is shown.
void CommandLine::RunToStop()
{
    const DebugSession::Event event = session_.Run();
    if (event.kind == DebugSession::Event::Kind::Exited) {
        Say("process exited with code " + std::to_string(event.exitCode));
        return;
    }
    frame_ = 0;
    ShowStop(event.atBreakpoint);
}

// A stop may come without a snapshot or with no script frames. It is still announced, because
// frames[0] may only be read when there is one.
void CommandLine::ShowStop(bool atBreakpoint)
{
    const SnapshotIndex* snapshot = session_.Snapshot();
    if (!snapshot || snapshot->Get().frames.empty()) {
        Say("stopped (no snapshot)");
        return;
    }
    Say(std::string(atBreakpoint ? "breakpoint: " : "stopped: ") +
        FrameText(snapshot->Get().frames[0]));
}

void CommandLine::Break(const std::string& argument)
{
    if (argument.empty()) {
        // List returns a copy, so the table's lock is not held while the lines are printed.
        const auto list = breakpoints_.List();
        if (list.empty())
            Say("no breakpoints");
        for (const auto& breakpoint : list)
            Say("breakpoint " + std::to_string(breakpoint.id) + " at " + breakpoint.file + ":" +
                std::to_string(breakpoint.line));
        return;
    }
    std::string file;
    int line = 0;
    if (!ParseLocation(argument, file, line)) {
        Say("break needs FILE:LINE with a line number from 1, not \"" + argument + "\"");
        return;
    }
    // Works before the start and during a stop alike. Setting the same place twice prints the id
    // it already has.
    const int id = breakpoints_.Add(file, line);
    Say("breakpoint " + std::to_string(id) + " at " + file + ":" + std::to_string(line));
}

void CommandLine::Delete(const std::string& argument)
{
    if (argument.empty()) {
        breakpoints_.Clear();
        Say("deleted all breakpoints");
        return;
    }
    int id = 0;
    // Text that is no number and a number without a breakpoint get the same answer. The
    // short-circuit keeps Remove from being called with an id that was not parsed.
    if (!ParseNumber(argument, id) || !breakpoints_.Remove(id)) {
        Say("no breakpoint " + argument);
        return;
    }
    Say("deleted breakpoint " + argument);
}

void CommandLine::Backtrace()
{
    const auto& frames = session_.Snapshot()->Get().frames;
    for (size_t i = 0; i < frames.size(); ++i)
        Say("#" + std::to_string(i) + " " + FrameText(frames[i]));
}

// An empty argument means the chosen frame. With three frames, 0 to 2 are accepted and 3 is
// refused with a message. Callers must drop the value on false, as it may already be overwritten.
bool CommandLine::FrameArgument(const std::string& argument, int& frame)
{
    frame = frame_;
    if (argument.empty())
        return true;
    const int count = static_cast<int>(session_.Snapshot()->Get().frames.size());
    if (!ParseNumber(argument, frame) || frame >= count) {
        Say("no frame " + argument + " (there are " + std::to_string(count) + ", from 0)");
        return false;
    }
    return true;
}

void CommandLine::SelectFrame(const std::string& argument)
{
    // The number goes into a local first, so a refused one leaves the earlier choice in frame_ as
    // it was.
    int frame = 0;
    if (argument.empty() || !FrameArgument(argument, frame)) {
        if (argument.empty())
            Say("frame needs a number (bt lists the frames)");
        return;
    }
    frame_ = frame;
    Say("#" + std::to_string(frame) + " " + FrameText(session_.Snapshot()->Get().frames[frame]));
}

// Leaves out the record named EvaluationText::kResultGlobal, as DapServer::Variables does too.
void CommandLine::PrintList(const SnLuaDb::VariableList& list, int depth)
{
    if (list.records.empty())
        Say("  (none)");
    for (const SnLuaDb::VariableRecord& record : list.records) {
        if (record.name == EvaluationText::kResultGlobal)
            continue;
        Say("  " + record.name + " = " + session_.Snapshot()->ValueText(record, depth));
    }
}

void CommandLine::Variables(const std::string& verb, const std::string& argument)
{
    const SnLuaDb::Snapshot& snapshot = session_.Snapshot()->Get();
    if (verb == "globals") {
        PrintList(snapshot.globals, 0); // the libraries would fill screens
        return;
    }
    int frame = 0;
    if (!FrameArgument(argument, frame))
        return;
    // FrameArgument accepts an empty argument without looking at the number of frames, so this
    // check protects the index below when there are none.
    if (snapshot.frames.empty()) {
        Say("no script frames");
        return;
    }
    const SnLuaDb::FrameRecord& record = snapshot.frames[static_cast<size_t>(frame)];
    PrintList(verb == "locals" ? record.locals : record.upvalues, 1);
}

void CommandLine::Print(const std::string& expression)
{
    if (expression.empty()) {
        Say("print needs an expression");
        return;
    }
    std::string result, error;
    // The expression runs in the chosen frame. The program may end while it does, which is why a
    // failure is followed by a look at Ended; Session then leaves its loop.
    if (!session_.Evaluate(frame_, expression, result, error)) {
        Say(error);
        if (session_.Ended())
            Say("process exited");
        return;
    }
    Say("= " + result);
}

} // namespace sndbg
