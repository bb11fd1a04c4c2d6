#pragma once

#include <cstddef>
#include <string>

namespace SnLuaDb {

// UTF-8 script text in the system's ANSI code page, as the tool shows it: through UTF-16,
// with a leading UTF-8 byte-order mark dropped. On Windows the code page is the process's
// CP_ACP; elsewhere the system's multibyte text is UTF-8 itself, so only invalid sequences
// change (each becomes U+FFFD).
std::string ToAnsiText(const char* utf8, size_t length);

// The platform half: UTF-16 to the ANSI code page.
std::string AnsiFromWide(const std::u16string& text);

} // namespace SnLuaDb
