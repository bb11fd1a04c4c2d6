/*
 * Writes a debug line to stderr unchanged, adding no newline.
 */
#include <cstdio>

#include "DebugOutput.h"

namespace sntext {

void SystemDebugOutput(const char* line) { std::fputs(line, stderr); }

} // namespace sntext
