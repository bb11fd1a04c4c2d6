// snhost: runs an application document, as a host program of snEngine does.
//
//   snhost APP.xml [--command TEXT]... [--load-only]
//   snhost --check APP.xml
//   snhost --help
//
// The application runs in the folder of its document, so the paths inside it (scripts,
// resources, images) are relative to the document. Each --command is sent to the
// application's OnCommand handler, in order, after its start-up. Then the message loop
// runs until a script calls ExitProgram, or until nothing is left that could still do
// anything (see HostLoop.h); the application's OnExit handler runs last. --load-only loads
// the document without running any script or binding any handler.
//
// --check reads the application and every markup file below its folder without running
// anything and says what is wrong (ApplicationCheck.h).
//
// Script errors and engine messages appear on the standard error stream. Exit status: 0
// when the application ran (even when its scripts failed) or the check found nothing, 1
// when the document gave no application, 2 for a wrong command line, 3 when the check
// found mistakes.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "ApplicationCheck.h"
#include "HostLoop.h"
#include "HostOptions.h"
#include "MarkupFile.h"
#include "snEngine.h"

namespace {

constexpr int kExitRan = 0;
constexpr int kExitNoApplication = 1;
constexpr int kExitUsage = 2;
constexpr int kExitMistakes = 3;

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

// A missing document and one that is no application get messages of their own here; the
// engine says nothing about either.
bool IsApplicationDocument(const std::string& document)
{
    std::string error;
    const snapps::MarkupFile markup(document, error);
    if (!markup.Root()) {
        std::fprintf(stderr, "snhost: %s\n", error.c_str());
        return false;
    }
    if (markup.RootName() != "Application") {
        std::fprintf(stderr, "snhost: %s: the root element is <%s>, not <Application>\n",
                     document.c_str(), markup.RootName().c_str());
        return false;
    }
    return true;
}

int Check(const std::string& document)
{
    if (!IsApplicationDocument(document))
        return kExitNoApplication;
    const std::string file = EnterDocumentFolder(document);
    if (file.empty())
        return ReportNoApplication(document);
    const int said = snhost::CheckApplicationTree(file);
    if (said == 0)
        return kExitRan;
    std::fprintf(stderr, "snhost: %d message%s about %s and the files below its folder\n", said,
                 said == 1 ? "" : "s", document.c_str());
    return kExitMistakes;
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
    if (options.help) {
        std::fputs(snhost::kHelp, stdout);
        return kExitRan;
    }
    return options.check ? Check(options.document) : Run(options);
}
