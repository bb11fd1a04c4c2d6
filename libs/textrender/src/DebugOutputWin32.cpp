/*
 * Sends a debug line to an attached debugger through OutputDebugStringA.
 */
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include "DebugOutput.h"

namespace sntext {

void SystemDebugOutput(const char* line) { OutputDebugStringA(line); }

} // namespace sntext
