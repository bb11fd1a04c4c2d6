#pragma once

// Whether the test runs under Wine rather than Windows, for the few places where Wine's
// behaviour is known to differ from Windows'.
#if defined(_WIN32)
bool RunningUnderWine();
#else
inline bool RunningUnderWine()
{
    return false;
}
#endif
