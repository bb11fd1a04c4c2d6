/*
 * Turns the argument list into RenderOptions in one pass and back into the arguments of a single
 * render. Options may stand before, between or after the positional arguments, which are collected
 * first and given their meaning by order once the pass is over. Checks that need the whole line,
 * such as the number of positionals, come after the loop.
 */
#include "RenderOptions.h"

#include "core/TextScan.h"

namespace snrender {

const char kRenderUsage[] =
    "usage: snrender [--app APP.xml] [--watch [--renders N]] VIEW.xml OUT.png [WIDTHxHEIGHT]";

namespace {

// One whole number above 0 that takes the text up to `end` (or its end), read as the
// engine reads the numbers of its text forms.
bool ReadCount(const char* text, char end, int32_t& value, const char** rest)
{
    const char* stop = nullptr;
    // The number has to stop exactly at `end`, so "12a" is refused where the end of the text is
    // expected.
    if (!Sarnic::TextScan::DecimalField(text, value, &stop) || value < 1 || *stop != end)
        return false;
    *rest = stop;
    return true;
}

// "WIDTHxHEIGHT", both above 0.
bool ReadPictureSize(const std::string& text, int32_t& width, int32_t& height)
{
    const char* rest = nullptr;
    // For "800x600" the first count stops at the 'x' and the second starts one character later; &&
    // keeps `rest` from being used when the first count fails.
    return ReadCount(text.c_str(), 'x', width, &rest) && ReadCount(rest + 1, '\0', height, &rest);
}

} // namespace

bool ParseRenderOptions(const std::vector<std::string>& arguments, RenderOptions& options,
                        std::string& error)
{
    std::vector<std::string> positional;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--app" && hasValue) {
            // The next argument is taken as the value whatever it looks like, and the index moves
            // past it.
            options.application = arguments[++i];
        } else if (argument == "--watch") {
            options.watch = true;
        } else if (argument == "--renders" && hasValue) {
            const char* rest = nullptr;
            int32_t count = 0;
            if (!ReadCount(arguments[++i].c_str(), '\0', count, &rest)) {
                error = "--renders needs a whole number above 0";
                return false;
            }
            // Given more than once, the last value counts.
            options.renders = count;
        } else if (argument.compare(0, 2, "--") == 0) {
            // An --app or --renders that ends the line has no value and lands here too.
            error = "unknown option or missing value: " + argument;
            return false;
        } else {
            positional.push_back(argument);
        }
    }
    if (positional.size() < 2 || positional.size() > 3) {
        error = "a view file and an output file, and perhaps a size";
        return false;
    }
    options.view = positional[0];
    options.output = positional[1];
    if (positional.size() == 3 && !ReadPictureSize(positional[2], options.width, options.height)) {
        error = "the size is WIDTHxHEIGHT, two whole numbers above 0: " + positional[2];
        return false;
    }
    // Checked after the loop so that --renders may come before --watch.
    if (options.renders > 0 && !options.watch) {
        error = "--renders goes with --watch";
        return false;
    }
    return true;
}

std::vector<std::string> SingleRenderArguments(const RenderOptions& options)
{
    std::vector<std::string> arguments;
    if (!options.application.empty())
        arguments.insert(arguments.end(), {"--app", options.application});
    arguments.insert(arguments.end(), {options.view, options.output});
    // The parser sets both sides or fails, so a width above 0 implies a height; without a size the
    // child uses the view's own.
    if (options.width > 0)
        arguments.push_back(std::to_string(options.width) + "x" + std::to_string(options.height));
    return arguments;
}

} // namespace snrender
