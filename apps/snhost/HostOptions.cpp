/*
 * Holds the usage and help texts and turns the argument list into HostOptions. ParseOptions reads
 * the words from left to right, stops at the first mistake or at a help request, and checks
 * afterwards that a document was named and that the options fit together. On failure the options
 * may be partly filled, and the error text says why.
 */
#include "HostOptions.h"

namespace snhost {

const char kUsage[] =
    "usage: snhost APP.xml [--command TEXT]... [--load-only] | --check APP.xml | --help";

const char kHelp[] =
    "snhost runs an snEngine application: an Orvix document whose root is <Application>.\n"
    "\n"
    "  snhost APP.xml [--command TEXT]... [--load-only]\n"
    "      Runs the application in the folder of its document. Each --command goes to its\n"
    "      OnCommand handler after start-up; the program ends when a script calls\n"
    "      ExitProgram() or nothing is left to wait for. --load-only reads the document\n"
    "      without running a script or binding a handler.\n"
    "  snhost --check APP.xml\n"
    "      Reads the application and every markup file in its folder tree without running\n"
    "      a script, and says every mistake the engine can find that way, with file:line.\n"
    "  snhost --help\n"
    "      Prints this text.\n"
    "\n"
    "Script errors and engine messages go to the standard error stream. Exit status: 0 when\n"
    "the application ran (or the check found nothing), 1 when the document gave no\n"
    "application, 2 for a wrong command line, 3 when the check found mistakes.\n";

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
            // The next word is taken whatever it looks like: "--command --check" sends the text
            // "--check" and does not switch the check on. Repeated commands keep their order.
            options.commands.push_back(arguments[++i]);
        } else if (argument == "--load-only") {
            options.loadOnly = true;
        } else if (argument == "--check") {
            options.check = true;
        } else if (argument == "--help" || argument == "-h") {
            options.help = true;
            // Help needs no document, so the checks after the loop are skipped and later words
            // stay unread. A mistake before it still fails.
            return true;
        } else if (argument.size() > 1 && argument.compare(0, 2, "--") == 0) {
            error = "unknown option " + argument;
            return false;
        } else if (options.document.empty()) {
            // A word with a single dash, other than "-h", also lands here as the document name.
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
    // Tested after the loop so that the order of the words does not matter: "--load-only app.xml
    // --check" is refused like "--check --load-only app.xml".
    if (options.check && (options.loadOnly || !options.commands.empty())) {
        error = "--check runs nothing: it takes neither --command nor --load-only";
        return false;
    }
    return true;
}

} // namespace snhost
