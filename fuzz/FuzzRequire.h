// The check of every fuzz target: a failed one names its file and line, so that a finding
// says what broke, and aborts, which libFuzzer reports as a crash.
#pragma once

#include <cstdio>
#include <cstdlib>

inline void Require(bool condition, int line = __builtin_LINE(),
                    const char* file = __builtin_FILE())
{
    if (condition)
        return;
    std::fprintf(stderr, "check failed at %s:%d\n", file, line);
    std::abort();
}
