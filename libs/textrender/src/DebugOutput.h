// Messages about bad font elements and fonts that could not be loaded.
#pragma once

#include <string>

#include "snTextRender.h"

namespace sntext {

// Writes the message to the output a host chose (snSetTextRenderOutput), else with a line
// feed to the system's debug output: the debugger output on Windows, stderr elsewhere.
void DebugOutput(const std::string& message);

// The output of snSetTextRenderOutput; null: the system's.
void SetMessageOutput(snTextRenderOutput output);

// Tests catch messages here instead; null restores the system output.
using DebugSink = void (*)(const char* message, void* context);
void SetDebugSink(DebugSink sink, void* context);

// The platform's own output (DebugOutputPosix.cpp, DebugOutputWin32.cpp).
void SystemDebugOutput(const char* line);

} // namespace sntext
