// snhost: runs an application document, as a host program of snEngine does.
//
//   snhost APP.xml [--command TEXT]... [--load-only]
//
// The application runs in the folder of its document, so the paths inside it (scripts,
// resources, images) are relative to the document. Each --command is sent to the
// application's OnCommand handler, in order, after its start-up. Then the message loop
// runs until a script calls ExitProgram, or until nothing is left that could still do
// anything (see HostLoop.h); the application's OnExit handler runs last. --load-only loads
// the document without running any script or binding any handler.
//
// Script errors and engine messages appear on the standard error stream. Exit status: 0
// when the application ran (even when its scripts failed), 1 when the document gave no
// application, 2 for a wrong command line.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "HostLoop.h"
#include "HostOptions.h"
#include "snEngine.h"

namespace {

constexpr int kExitRan = 0;
constexpr int kExitNoApplication = 1;
constexpr int kExitUsage = 2;

int ReportNoApplication(const std::string& document)
{
    std::fprintf(stderr,
                 "snhost: %s gave no application: it cannot be read, or its root element is "
                 "not \"Application\"\n",
                 document.c_str());
    return kExitNoApplication;
}

// Enters the document's folder and answers the document's file name, or "" when the
// folder cannot be entered.
std::string EnterDocumentFolder(const std::string& document)
{
    const std::filesystem::path path = std::filesystem::u8path(document);
    if (path.has_parent_path()) {
        std::error_code error;
        std::filesystem::current_path(path.parent_path(), error);
        if (error)
            return std::string();
    }
    return path.filename().u8string();
}

int Run(const snhost::HostOptions& options)
{
    const std::string file = EnterDocumentFolder(options.document);
    if (file.empty())
        return ReportNoApplication(options.document);
    if (options.loadOnly)
        snLoadApplication(file.c_str());
    else
        snRunApplication(file.c_str());
    // No application was current before, so the load was accepted; only answers of 0 from
    // the application calls tell that no application became current.
    for (const std::string& command : options.commands) {
        if (snOnCommand(command.c_str()) == 0)
            return ReportNoApplication(options.document);
    }
    snhost::RunHostLoop();
    if (snEndApplication() == 0)
        return ReportNoApplication(options.document);
    return kExitRan;
}

} // namespace

int main(int argc, char** argv)
{
    snhost::HostOptions options;
    std::string error;
    if (!snhost::ParseOptions(snhost::Utf8Arguments(argc, argv), options, error)) {
        std::fprintf(stderr, "snhost: %s\n%s\n", error.c_str(), snhost::kUsage);
        return kExitUsage;
    }
    return Run(options);
}
