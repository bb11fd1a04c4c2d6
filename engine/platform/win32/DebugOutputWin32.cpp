#include "platform/win32/WinApi.h"

#include <cstring>

#include "platform/SystemDebugOutput.h"

namespace Sarnic::Platform {

namespace {

// A process that has a standard error stream (a console program, or one whose stream is
// redirected) sees the messages there too, so that a host run from a terminal shows
// script errors without a debugger attached. Windowed programs have none.
void WriteStandardError(const char* text)
{
    HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    if (error == nullptr || error == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    WriteFile(error, text, static_cast<DWORD>(std::strlen(text)), &written, nullptr);
    WriteFile(error, "\n", 1, &written, nullptr);
}

} // namespace

// The message, then its line feed as a second message.
void WriteSystemDebugOutput(const char* text)
{
    OutputDebugStringA(text);
    OutputDebugStringA("\n");
    WriteStandardError(text);
}

} // namespace Sarnic::Platform
