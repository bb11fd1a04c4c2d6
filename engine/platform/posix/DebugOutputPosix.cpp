/*
 * Writes through fputs, not a format call, so percent signs stay literal.
 */
#include <cstdio>

#include "platform/SystemDebugOutput.h"

namespace Sarnic::Platform {

void WriteSystemDebugOutput(const char* text)
{
    std::fputs(text, stderr);
    std::fputc('\n', stderr);
}

} // namespace Sarnic::Platform
