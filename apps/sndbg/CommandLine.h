#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "BreakpointTable.h"
#include "DebugSession.h"

namespace sndbg {

// The interactive debugger: reads commands (from the terminal or a command file), drives
// the session and prints what it finds. "help" lists the commands.
class CommandLine {
public:
    // echo: print each command after the prompt (for transcripts of command files).
    CommandLine(std::FILE* input, bool echo);

    // Debugs the program (or the running process); the exit status of sndbg.
    int RunProgram(const std::vector<std::string>& arguments);
    int RunAttached(uint32_t processId);

private:
    enum class Next { Stay, Started, Quit };

    int Session();
    bool ReadCommand(std::string& line);
    Next Execute(const std::string& line);
    Next Start(bool stopAtFirstLine);
    Next ResumeWith(SnLuaDb::Command command);
    void RunToStop();
    void ShowStop(bool atBreakpoint);

    void Break(const std::string& argument);
    void Delete(const std::string& argument);
    void Backtrace();
    void SelectFrame(const std::string& argument);
    void Variables(const std::string& verb, const std::string& argument);
    void Print(const std::string& expression);
    bool FrameArgument(const std::string& argument, int& frame);
    // Tables show their entries down to depth levels.
    void PrintList(const SnLuaDb::VariableList& list, int depth);

    std::FILE* input_;
    bool echo_;
    BreakpointTable breakpoints_;
    DebugSession session_;
    std::vector<std::string> arguments_;
    uint32_t attachTo_ = 0;
    int frame_ = 0; // the frame that locals, upvalues and print use by default
};

} // namespace sndbg
