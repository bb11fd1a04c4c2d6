/*
 * Serves both system conversions by passing them straight to Utf8Codec, which keeps embedded zeros
 * in the result.
 */
#include "core/Utf8Codec.h"
#include "core/UtfSystem.h"

namespace Sarnic::UtfSystem {

std::string ToMultiByte(const char16_t* units, size_t length)
{
    return Utf8Codec::Encode(units, length);
}

std::u16string ToWideChar(const char* bytes, size_t length)
{
    return Utf8Codec::Decode(bytes, length);
}

} // namespace Sarnic::UtfSystem
