#include "HostOptions.h"

namespace snhost {

const char kUsage[] = "usage: snhost APP.xml [--command TEXT]... [--load-only]";

bool ParseOptions(const std::vector<std::string>& arguments, HostOptions& options,
                  std::string& error)
{
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--command") {
            if (i + 1 == arguments.size()) {
                error = "--command needs a text";
                return false;
            }
            options.commands.push_back(arguments[++i]);
        } else if (argument == "--load-only") {
            options.loadOnly = true;
        } else if (argument.size() > 1 && argument.compare(0, 2, "--") == 0) {
            error = "unknown option " + argument;
            return false;
        } else if (options.document.empty()) {
            options.document = argument;
        } else {
            error = "one application document only: " + argument;
            return false;
        }
    }
    if (options.document.empty()) {
        error = "no application document";
        return false;
    }
    return true;
}

} // namespace snhost
