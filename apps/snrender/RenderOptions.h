#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace snrender {

// What the command line asks for:
//   snrender [--app APP.xml] [--watch [--renders N]] VIEW.xml OUT.png [WIDTHxHEIGHT]
struct RenderOptions {
    // Read first, and the view's paths resolve from its folder; empty: from the view's.
    std::string application;
    std::string view;
    std::string output;
    // Both 0: the view's own "size".
    int32_t width = 0;
    int32_t height = 0;
    // Render again whenever a file that the picture may depend on changes.
    bool watch = false;
    // With watch: stop after this many renders; 0 never stops.
    int renders = 0;
};

// Reads the arguments after the program name. False with a reason for anything else.
bool ParseRenderOptions(const std::vector<std::string>& arguments, RenderOptions& options,
                        std::string& error);

// The arguments for one render of the options, without --watch, for a child process.
std::vector<std::string> SingleRenderArguments(const RenderOptions& options);

extern const char kRenderUsage[];

} // namespace snrender
