/*
 * Converts engine texts between UTF-8 and UTF-16, ending each result at its first zero. The string
 * overloads convert the whole text and cut afterwards; the pointer overloads measure up to the
 * terminator first, so nothing is left to cut.
 */
#include "core/Utf.h"

#include <cstring>

#include "core/UtfSystem.h"

namespace Sarnic {

namespace {

// The Windows interfaces take zero-terminated strings: a text ends at its first zero.
template <typename String>
String CutAtZero(String text)
{
    const size_t zero = text.find(typename String::value_type(0));
    if (zero != String::npos)
        text.resize(zero);
    return text;
}

// Counts 16-bit units, so a surrogate pair counts as two; callers rule out null.
size_t Measure(const char16_t* text)
{
    size_t length = 0;
    while (text[length])
        ++length;
    return length;
}

} // namespace

std::string ToMultiByte(const std::u16string& text)
{
    return CutAtZero(UtfSystem::ToMultiByte(text.data(), text.size()));
}

std::string ToMultiByte(const char16_t* text)
{
    return text ? UtfSystem::ToMultiByte(text, Measure(text)) : std::string();
}

std::u16string ToWideChar(const std::string& text)
{
    return CutAtZero(UtfSystem::ToWideChar(text.data(), text.size()));
}

std::u16string ToWideChar(const char* text)
{
    return text ? UtfSystem::ToWideChar(text, std::strlen(text)) : std::u16string();
}

} // namespace Sarnic
