#pragma once

#include <cstddef>
#include <string>

// A UTF-8 / UTF-16 converter that treats invalid input exactly as Windows' code page 65001
// does with flags 0, so that both targets turn the same bytes into the same text. It is
// the native implementation of the conversions in Utf.h; the Windows build uses the system
// and its tests check this converter against it.
//
// UTF-8 input: an invalid lead byte (80-C1, F5-FF) is one U+FFFD. After a valid lead, a
// byte that is not a continuation byte ends the sequence (one U+FFFD for what was read)
// and is read again on its own. A continuation byte in second position that the lead does
// not allow (an overlong form, a surrogate, a value above U+10FFFF) ends the sequence
// together with that byte. Nothing valid is ever swallowed.
// UTF-16 input: each unpaired surrogate becomes U+FFFD (EF BF BD).

namespace Sarnic::Utf8Codec {

std::u16string Decode(const char* bytes, size_t length);
std::string Encode(const char16_t* units, size_t length);

} // namespace Sarnic::Utf8Codec
