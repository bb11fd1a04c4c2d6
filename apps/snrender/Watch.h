#pragma once

#include <string>

#include "RenderOptions.h"

namespace snrender {

// snrender --watch: renders once, then again whenever a file the picture may depend on
// changes: the view, the application, or any file in the folder tree its paths resolve
// from (the application's, else the view's), looked at a few times a second. Each render
// runs in a child process, `program` with the arguments of one render, so that a new
// process reads templates and fonts afresh (the engine registers them once per process).
// Answers the status of the last render.
int WatchAndRender(const std::string& program, const RenderOptions& options);

} // namespace snrender
