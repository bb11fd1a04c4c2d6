#pragma once

#include <string>
#include <vector>

namespace snhost {

// What the command line asks for:
//   snhost APP.xml [--command TEXT]... [--load-only]
struct HostOptions {
    // The application document, UTF-8.
    std::string document;
    // Sent in order with snOnCommand once the application runs.
    std::vector<std::string> commands;
    // snLoadApplication instead of snRunApplication: no script runs, no handler is bound.
    bool loadOnly = false;
};

// Reads the arguments after the program name (UTF-8). False with a reason for anything
// else than one document and the options above.
bool ParseOptions(const std::vector<std::string>& arguments, HostOptions& options,
                  std::string& error);

// The arguments after the program name, as UTF-8 (on Windows from the wide command line,
// so that any file name works).
std::vector<std::string> Utf8Arguments(int argc, char** argv);

extern const char kUsage[];

} // namespace snhost
