#pragma once

// Implemented once per system (win32/, posix/): the raw write of one debug message and
// its line feed, without the capture sink.

namespace Sarnic::Platform {

void WriteSystemDebugOutput(const char* text);

} // namespace Sarnic::Platform
