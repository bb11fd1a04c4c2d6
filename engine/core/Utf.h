#pragma once

#include <string>

// Engine strings are UTF-8 byte strings; they become UTF-16 only at the Windows
// interfaces. These are the conversions of code page 65001: on Windows through
// MultiByteToWideChar / WideCharToMultiByte, elsewhere through an equivalent converter.
// Invalid input never fails: each invalid UTF-8 sequence and each unpaired surrogate
// becomes U+FFFD, as Windows does. A result ends at the first zero unit of the converted
// text, since the Windows interfaces take zero-terminated strings.
//
// std::u16string is the portable UTF-16 type; on Windows its data is a wchar_t array
// (both are 16-bit), see AsWide.

namespace Sarnic {

std::string ToMultiByte(const std::u16string& text);
std::string ToMultiByte(const char16_t* text); // zero-terminated; null gives ""
std::u16string ToWideChar(const std::string& text);
std::u16string ToWideChar(const char* text);    // zero-terminated; null gives ""

} // namespace Sarnic

#if defined(_WIN32)
namespace Sarnic {
// The same 16-bit units as the wchar_t strings of the Windows interfaces.
inline const wchar_t* AsWide(const std::u16string& text)
{
    return reinterpret_cast<const wchar_t*>(text.c_str());
}
inline const char16_t* FromWide(const wchar_t* text)
{
    return reinterpret_cast<const char16_t*>(text);
}
} // namespace Sarnic
#endif
