#pragma once

#include <cstddef>
#include <string>

// The system half of the conversions in Utf.h: UtfWin32.cpp on Windows, posix/UtfPosix.cpp
// elsewhere. Both convert the whole input; Utf.cpp cuts the result at its first zero.

namespace Sarnic::UtfSystem {

std::string ToMultiByte(const char16_t* units, size_t length);
std::u16string ToWideChar(const char* bytes, size_t length);

} // namespace Sarnic::UtfSystem
