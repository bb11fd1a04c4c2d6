#pragma once

#include <string>

namespace Sarnic {

// "file:line" of the innermost script function that is running ("scripts/main.lua:12"), or
// "" when no script runs.
std::string RunningScriptPlace();

// Writes the engine's message to the debug output, after the place of the running script
// when one runs, so that an author sees which line asked for what went wrong:
// "scripts/main.lua:12: [Text:SetValue]:can not convert 'table' to 'string'".
void ReportFromScript(const std::string& message);

} // namespace Sarnic
