#pragma once

#include <string>
#include <vector>

namespace snhost {

// What the command line asks for:
//   snhost APP.xml [--command TEXT]... [--load-only]
//   snhost --check APP.xml
//   snhost --help
struct HostOptions {
    // The application document, UTF-8.
    std::string document;
    // Sent in order with snOnCommand once the application runs.
    std::vector<std::string> commands;
    // snLoadApplication instead of snRunApplication: no script runs, no handler is bound.
    bool loadOnly = false;
    // Read the application and every markup file below it without running, say what is
    // wrong, and end.
    bool check = false;
    // Print the usage and end.
    bool help = false;
};

// Reads the arguments after the program name (UTF-8). False with a reason for anything
// else than one document and the options above.
bool ParseOptions(const std::vector<std::string>& arguments, HostOptions& options,
                  std::string& error);

// The arguments after the program name, as UTF-8 (on Windows from the wide command line,
// so that any file name works).
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// One line; kHelp says what each form does.
extern const char kUsage[];
extern const char kHelp[];

} // namespace snhost
