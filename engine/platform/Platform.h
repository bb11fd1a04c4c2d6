#pragma once

// The seam between portable engine code and the operating system. Portable code reaches
// the system only through this header; win32/ and posix/ hold the two implementations.
// The message loop, system timers and the clock join this seam with the host.

namespace Sarnic::Platform {

// Writes the text followed by a line feed to the debugger output: OutputDebugStringA on
// Windows, stderr elsewhere. A null text writes an empty line.
void DebugOutput(const char* text);

// Receives every message of DebugOutput (without the line feed) in addition to the
// system output. Tests capture messages with it; a host can route them to a log.
using DebugSink = void (*)(void* context, const char* text);

// Installs the sink (null removes it). One sink at a time; the last call wins.
void SetDebugSink(DebugSink sink, void* context);

} // namespace Sarnic::Platform
