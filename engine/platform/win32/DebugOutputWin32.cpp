#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX // also set by the MinGW C++ headers
#endif
#include <windows.h>

#include "platform/SystemDebugOutput.h"

namespace Sarnic::Platform {

// The message, then its line feed as a second message.
void WriteSystemDebugOutput(const char* text)
{
    OutputDebugStringA(text);
    OutputDebugStringA("\n");
}

} // namespace Sarnic::Platform
