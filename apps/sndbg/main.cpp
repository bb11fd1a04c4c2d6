// sndbg: the script debugger of snEngine applications.
//
//   sndbg [-x COMMANDS] PROGRAM [ARGUMENTS...]   debug a host program, for example
//                                                sndbg snhost.exe app.xml
//   sndbg [-x COMMANDS] --pid ID                 debug a running process whose engine
//                                                has not created its script state yet
//   sndbg --dap                                  serve an editor (Debug Adapter Protocol)
//
// Commands come from the terminal, or from the file COMMANDS (echoed, for transcripts);
// "help" lists them. docs/debugging.md says how it works and how to use it from an editor.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "DapServer.h"
#include "core/Utf.h"

#include "platform/win32/WinApi.h"

#include <shellapi.h>

namespace {

constexpr char kUsage[] =
    "usage: sndbg [-x COMMANDS] PROGRAM [ARGUMENTS...]\n"
    "       sndbg [-x COMMANDS] --pid ID\n"
    "       sndbg --dap\n";

int Usage(const std::string& problem)
{
    std::fprintf(stderr, "sndbg: %s\n%s", problem.c_str(), kUsage);
    return 2;
}

// The arguments in UTF-8, from the wide command line.
std::vector<std::string> Arguments()
{
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i)
        arguments.push_back(Sarnic::ToMultiByte(reinterpret_cast<const char16_t*>(wide[i])));
    LocalFree(wide);
    return arguments;
}

} // namespace

int main()
{
    std::vector<std::string> arguments = Arguments();
    if (arguments.size() == 1 && arguments[0] == "--dap")
        return sndbg::DapServer().Run();
    std::FILE* commands = stdin;
    bool echo = false;
    if (arguments.size() >= 2 && arguments[0] == "-x") {
        commands = _wfopen(reinterpret_cast<const wchar_t*>(Sarnic::ToWideChar(arguments[1]).c_str()), L"r");
        if (!commands)
            return Usage("cannot read the command file " + arguments[1]);
        echo = true;
        arguments.erase(arguments.begin(), arguments.begin() + 2);
    } else {
        DWORD mode = 0;
        echo = !GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode);
    }
    if (arguments.empty())
        return Usage("no program to debug");
    sndbg::CommandLine commandLine(commands, echo);
    if (arguments[0] == "--pid") {
        char* end = nullptr;
        const unsigned long id = arguments.size() == 2 ? std::strtoul(arguments[1].c_str(), &end, 0) : 0;
        if (id == 0 || !end || *end)
            return Usage("--pid needs one process id");
        return commandLine.RunAttached(static_cast<uint32_t>(id));
    }
    return commandLine.RunProgram(arguments);
}
