/*
 * Converts between UTF-8 and UTF-16 without a way to fail: whatever cannot be decoded or paired
 * becomes U+FFFD. Decode goes sequence by sequence, with DecodeOne answering both the code point
 * and how far to advance; Encode goes unit by unit and joins surrogate pairs before writing one to
 * four bytes. No state outlives a call.
 */
#include "core/Utf8Codec.h"

#include <cstdint>

namespace Sarnic::Utf8Codec {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool IsContinuation(uint8_t b)
{
    return (b & 0xC0) == 0x80;
}

// The range a lead byte allows for the byte after it; this is where overlong forms,
// encoded surrogates and values above U+10FFFF are refused.
void SecondByteRange(uint8_t lead, uint8_t& low, uint8_t& high)
{
    low = 0x80;
    high = 0xBF;
    // The limits fall on exact values: E0 A0 80 is 0x800, the first that needs three bytes; ED 9F
    // BF is 0xD7FF, the last before the surrogates; F0 90 80 80 is 0x10000; F4 8F BF BF is
    // 0x10FFFF.
    if (lead == 0xE0)
        low = 0xA0;
    else if (lead == 0xED)
        high = 0x9F;
    else if (lead == 0xF0)
        low = 0x90;
    else if (lead == 0xF4)
        high = 0x8F;
}

// Continuation bytes after a lead byte, 0 for a byte that cannot lead.
int FollowerCount(uint8_t lead)
{
    // C0 and C1 are left out because they could only begin overlong forms of values below 0x80.
    if (lead >= 0xC2 && lead <= 0xDF)
        return 1;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 2;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 3;
    return 0;
}

void AppendCodePoint(std::u16string& out, uint32_t cp)
{
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
    } else {
        // For 0x1F600 the remainder is 0xF600: its upper bits 0x3D give 0xD83D, its lower ten bits
        // 0x200 give 0xDE00.
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
}

// Reads one sequence at bytes[i]; answers the bytes it used and stores the code point,
// or U+FFFD for an invalid sequence.
size_t DecodeOne(const uint8_t* bytes, size_t i, size_t length, uint32_t& cp)
{
    const uint8_t lead = bytes[i];
    if (lead < 0x80) {
        cp = lead;
        return 1;
    }
    const int followers = FollowerCount(lead);
    // Stored up front so that each early return below reports U+FFFD.
    cp = kReplacement;
    if (followers == 0)
        return 1;
    // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for one, two or three followers.
    uint32_t value = lead & (0x3F >> followers);
    size_t used = 1;
    for (int k = 0; k < followers; ++k, ++used) {
        // The byte that breaks the sequence is not counted, so Decode reads it again as a lead: E2
        // 41 gives U+FFFD and then "A".
        if (i + used >= length || !IsContinuation(bytes[i + used]))
            return used;
        const uint8_t b = bytes[i + used];
        if (k == 0) {
            uint8_t low, high;
            SecondByteRange(lead, low, high);
            // Here the refused byte is counted: E0 80 80 uses two bytes, then the last 80 fails
            // alone, which makes two U+FFFD.
            if (b < low || b > high)
                return used + 1;
        }
        value = (value << 6) | (b & 0x3F);
    }
    cp = value;
    return used;
}

void AppendUtf8(std::string& out, uint32_t cp)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

bool IsHighSurrogate(char16_t u)
{
    return u >= 0xD800 && u <= 0xDBFF;
}

bool IsLowSurrogate(char16_t u)
{
    return u >= 0xDC00 && u <= 0xDFFF;
}

} // namespace

std::u16string Decode(const char* text, size_t length)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(text);
    std::u16string out;
    // Enough for the whole result, as no sequence yields more units than it has bytes.
    out.reserve(length);
    for (size_t i = 0; i < length;) {
        uint32_t cp;
        i += DecodeOne(bytes, i, length, cp);
        AppendCodePoint(out, cp);
    }
    return out;
}

std::string Encode(const char16_t* units, size_t length)
{
    std::string out;
    out.reserve(length);
    for (size_t i = 0; i < length; ++i) {
        const char16_t u = units[i];
        if (IsHighSurrogate(u) && i + 1 < length && IsLowSurrogate(units[i + 1])) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            const uint32_t cp = 0x10000 + ((static_cast<uint32_t>(u) - 0xD800) << 10) +
                                (static_cast<uint32_t>(units[i + 1]) - 0xDC00);
            AppendUtf8(out, cp);
            // Steps over the low half, which would otherwise be taken for an unpaired surrogate.
            ++i;
        } else if (IsHighSurrogate(u) || IsLowSurrogate(u)) {
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, u);
        }
    }
    return out;
}

} // namespace Sarnic::Utf8Codec
