/*
 * Hands each message to the one process-wide callback or, while that is null, to the debugger on
 * Windows and stderr elsewhere.
 */
#include "ImageMessages.h"

#if defined(_WIN32)
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <cstdio>
#endif

namespace snimage {

namespace {

snImageOutput g_output = nullptr;

void SystemOutput(const std::string& line)
{
#if defined(_WIN32)
    OutputDebugStringA(line.c_str());
#else
    std::fputs(line.c_str(), stderr);
#endif
}

} // namespace

void ImageMessage(const std::string& message)
{
    // Only the fallback adds a line break; a callback gets the bare message.
    if (g_output)
        g_output(message.c_str());
    else
        SystemOutput(message + "\n");
}

void SetImageOutput(snImageOutput output) { g_output = output; }

} // namespace snimage
