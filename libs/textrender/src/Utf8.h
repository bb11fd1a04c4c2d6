// UTF-8 decoding that never fails.
#pragma once

#include <cstddef>
#include <string>

namespace sntext {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// The code points of zero-terminated UTF-8 text. Every ill-formed sequence (stray
// continuation bytes, overlong forms, surrogates, values above U+10FFFF, sequences cut
// short) becomes one U+FFFD per maximal invalid part, as Unicode recommends.
std::u32string DecodeUtf8(const char* text);

// The same, stopping after `limit` code points; `cut` tells whether text was left over.
std::u32string DecodeUtf8(const char* text, size_t limit, bool& cut);

} // namespace sntext
