/*
 * Reads numbers from the start of zero-terminated text, the same way in any locale. The readers
 * skip blanks, take one optional sign, consume the digits and report where they stopped, so a
 * caller can go on from there or check what follows. DecimalField and Decimal return false without
 * touching their outputs when no number starts the text; Integer and Hex32 return 0 and set the
 * end back to the start.
 */
#include "core/TextScan.h"

#include <charconv>
#include <cstring>
#include <limits>

namespace Sarnic::TextScan {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

void SetEnd(const char** end, const char* at)
{
    if (end)
        *end = at;
}

// The decimal exponent of the first significant digit of a decimal literal whose
// conversion fell outside the range of a double: at least 0 means overflow.
long long MagnitudeOf(const char* p, const char* stop)
{
    long long intDigits = 0;
    long long leadingFractionZeros = 0;
    bool significant = false;
    bool fraction = false;
    long long exponent = 0;
    for (; p < stop; ++p) {
        if (*p == '.') {
            fraction = true;
        } else if (IsDigit(*p)) {
            if (*p != '0')
                significant = true;
            if (!fraction && significant)
                ++intDigits;
            else if (fraction && !significant)
                ++leadingFractionZeros;
        } else {
            break; // the exponent
        }
    }
    if (p < stop) {
        ++p; // 'e' or 'E'
        bool negative = false;
        if (*p == '+' || *p == '-')
            negative = *p++ == '-';
        // The exponent stops growing once it reaches 100000000, so a long run of digits cannot
        // overflow it.
        for (; p < stop; ++p)
            exponent = exponent < 100000000 ? exponent * 10 + (*p - '0') : exponent;
        if (negative)
            exponent = -exponent;
    }
    // "123.4e400" has three integer digits and gives 2 + 400 = 402, an overflow. "0.001e-400" has
    // two zeros after the point and gives -3 - 400 = -403, an underflow.
    return (intDigits > 0 ? intDigits - 1 : -leadingFractionZeros - 1) + exponent;
}

} // namespace

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

const char* SkipBlanks(const char* text)
{
    while (IsBlank(*text))
        ++text;
    return text;
}

bool DecimalField(const char* text, int32_t& value, const char** end)
{
    const char* p = SkipBlanks(text);
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    // The sign must touch the first digit: "- 5" is refused.
    if (!IsDigit(*p))
        return false;
    // Accumulate the magnitude in 64 bits, capped just past the 32-bit range.
    constexpr long long kCap = 1LL << 32;
    long long magnitude = 0;
    // Digits past the cap are still consumed, so the end lies behind the whole number:
    // "99999999999,7" gives 2147483647 and stops at the comma.
    for (; IsDigit(*p); ++p)
        magnitude = magnitude < kCap ? magnitude * 10 + (*p - '0') : kCap;
    const long long signedValue = negative ? -magnitude : magnitude;
    if (signedValue > std::numeric_limits<int32_t>::max())
        value = std::numeric_limits<int32_t>::max();
    else if (signedValue < std::numeric_limits<int32_t>::min())
        value = std::numeric_limits<int32_t>::min();
    else
        value = static_cast<int32_t>(signedValue);
    SetEnd(end, p);
    return true;
}

int32_t Integer(const char* text, const char** end)
{
    int32_t value = 0;
    // On failure value still holds its 0, and the end goes back before any blanks or sign.
    if (!DecimalField(text, value, end))
        SetEnd(end, text);
    return value;
}

uint32_t Hex32(const char* text, const char** end)
{
    const char* p = SkipBlanks(text);
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    // The prefix counts only when a digit follows it; "0xg" reads as the 0 before x.
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X') && HexDigit(p[2]) >= 0)
        p += 2;
    if (HexDigit(*p) < 0) {
        SetEnd(end, text);
        return 0;
    }
    uint64_t magnitude = 0;
    bool overflow = false;
    for (; HexDigit(*p) >= 0; ++p) {
        magnitude = magnitude * 16 + static_cast<uint64_t>(HexDigit(*p));
        if (magnitude > 0xFFFFFFFFu) {
            overflow = true;
            // Clamping keeps the next multiplication by 16 within 64 bits while the remaining
            // digits are consumed.
            magnitude = 0xFFFFFFFFu;
        }
    }
    SetEnd(end, p);
    if (overflow)
        return 0xFFFFFFFFu;
    const uint32_t value = static_cast<uint32_t>(magnitude);
    // A minus sign wraps modulo 2^32, so "-1" gives 0xFFFFFFFF. An overflow has already returned
    // above, whatever its sign.
    return negative ? 0u - value : value;
}

bool Decimal(const char* text, double& value, const char** end)
{
    const char* p = SkipBlanks(text);
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    // Only digits or a decimal point may start the number: the hexadecimal, infinity
    // and NaN forms of other runtimes are not numbers here.
    if (!IsDigit(*p) && !(*p == '.' && IsDigit(p[1])))
        return false;
    double magnitude = 0.0;
    const char* stop = p + std::strlen(p);
    // The sign is already taken off, as from_chars accepts no plus. For "0x1F" it reads the 0 and
    // stops at the x.
    const auto result = std::from_chars(p, stop, magnitude, std::chars_format::general);
    // from_chars reports too large and too small alike and leaves magnitude unchanged, so the
    // literal itself must tell them apart: "1e400" becomes infinity, "1e-400" becomes 0.
    if (result.ec == std::errc::result_out_of_range) {
        magnitude = MagnitudeOf(p, result.ptr) >= 0 ? std::numeric_limits<double>::infinity()
                                                    : 0.0;
    } else if (result.ec != std::errc()) {
        return false;
    }
    value = negative ? -magnitude : magnitude;
    SetEnd(end, result.ptr);
    return true;
}

} // namespace Sarnic::TextScan
