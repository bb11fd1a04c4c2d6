// Messages about bad font elements and fonts that could not be loaded.
#pragma once

#include <string>

namespace sntext {

// Writes the message (a line feed is added) to the system's debug output: the debugger
// output on Windows, stderr elsewhere.
void DebugOutput(const std::string& message);

// Tests catch messages here instead; null restores the system output.
using DebugSink = void (*)(const char* message, void* context);
void SetDebugSink(DebugSink sink, void* context);

// The platform's own output (DebugOutputPosix.cpp, DebugOutputWin32.cpp).
void SystemDebugOutput(const char* line);

} // namespace sntext
