// Reads arbitrary text with every attribute text form and number scanner and compares the
// results with the C library: strtol for decimal fields, strtoul for colours, strtod for
// numbers, sscanf for the comma forms when their numbers fit 32 bits.
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/TextForms.h"
#include "core/TextScan.h"

#include "../FuzzRequire.h"

namespace {

using namespace Sarnic;

int32_t Clamp32(long long value)
{
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return int32_t(value);
}

// One "%d" field as strtol reads it: false when no digits follow the blanks and sign.
bool ReferenceField(const char* text, int32_t& value, const char*& end, bool& fits)
{
    char* stop = nullptr;
    errno = 0;
    const long long read = std::strtoll(text, &stop, 10);
    if (stop == text)
        return false;
    fits = errno == 0 && read >= INT32_MIN && read <= INT32_MAX;
    value = Clamp32(read);
    end = stop;
    return true;
}

// "%d,%d[,%d,%d]" on strtol fields; `fits` tells whether every number was in range.
bool ReferenceFields(const char* text, int32_t* fields, int count, bool& fits)
{
    const char* p = text;
    fits = true;
    for (int i = 0; i < count; ++i) {
        if (i > 0 && *p++ != ',')
            return false;
        bool fieldFits = true;
        if (!ReferenceField(p, fields[i], p, fieldFits))
            return false;
        fits = fits && fieldFits;
    }
    return true;
}

void CheckCommaForms(const char* text)
{
    int32_t expected[4];
    bool fits = true;
    const bool four = ReferenceFields(text, expected, 4, fits);
    Type::SNRect rect(1, 2, 3, 4);
    Require(ReadRect(text, rect) == four);
    if (four) {
        Require(rect == Type::SNRect(expected[0], expected[1], expected[2], expected[3]));
        if (fits) {
            int s[4];
            Require(std::sscanf(text, "%d,%d,%d,%d", &s[0], &s[1], &s[2], &s[3]) == 4);
            Require(rect == Type::SNRect(s[0], s[1], s[2], s[3]));
        }
    } else {
        Require(rect == Type::SNRect(1, 2, 3, 4));
    }
    const bool two = ReferenceFields(text, expected, 2, fits);
    Type::SNSize size(7, 8);
    Type::SNPoint point(7, 8);
    Require(ReadSize(text, size) == two && ReadPoint(text, point) == two);
    Require(size == (two ? Type::SNSize(expected[0], expected[1]) : Type::SNSize(7, 8)));
    Require(point == (two ? Type::SNPoint(expected[0], expected[1]) : Type::SNPoint(7, 8)));
}

void CheckInteger(const char* text)
{
    int32_t expected = 0;
    const char* expectedEnd = text;
    bool fits = true;
    ReferenceField(text, expected, expectedEnd, fits);
    const char* end = nullptr;
    Require(TextScan::Integer(text, &end) == expected && end == expectedEnd);
    int32_t read = 5;
    Require(ReadInteger(text, read) && read == expected);
    if (fits)
        Require(read == std::atoi(text));
}

// strtoul base 16 in a 32-bit runtime: a magnitude beyond 32 bits saturates, a minus sign
// negates the rest in 32 bits.
void CheckColor(const char* text)
{
    char* stop = nullptr;
    errno = 0;
    const unsigned long long read = std::strtoull(text, &stop, 16);
    const char* p = TextScan::SkipBlanks(text);
    const bool negative = *p == '-';
    const unsigned long long magnitude = negative ? 0ull - read : read;
    uint32_t expected = 0xFFFFFFFFu;
    if (errno == 0 && magnitude <= 0xFFFFFFFFull)
        expected = negative ? 0u - uint32_t(magnitude) : uint32_t(magnitude);
    if (stop == text)
        expected = 0;
    const char* end = nullptr;
    Require(TextScan::Hex32(text, &end) == expected && end == stop);
    Type::tagARGB color(0x12345678u);
    Require(ReadColor(text, color) && color.Value() == expected);
}

// strtod without the hexadecimal, infinity and NaN forms.
void CheckNumber(const char* text)
{
    const char* p = TextScan::SkipBlanks(text);
    if (*p == '+' || *p == '-')
        ++p;
    const bool decimalStart = (*p >= '0' && *p <= '9') || (*p == '.' && p[1] >= '0' && p[1] <= '9');
    const bool hexForm = p[0] == '0' && (p[1] == 'x' || p[1] == 'X');
    double value = 0.5;
    const char* end = nullptr;
    const bool read = TextScan::Decimal(text, value, &end);
    Require(read == decimalStart);
    if (!read)
        return;
    if (hexForm) {
        Require(value == 0.0 && end == p + 1);
        return;
    }
    char* stop = nullptr;
    const double expected = std::strtod(text, &stop);
    Require(end == stop);
    Require(std::memcmp(&value, &expected, sizeof value) == 0);
}

void CheckBool(const char* text)
{
    bool value = true;
    const bool isTrue = std::strcmp(text, "true") == 0;
    const bool isFalse = std::strcmp(text, "false") == 0;
    Require(ReadBool(text, value) == (isTrue || isFalse));
    Require(value == !isFalse);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const char* t = text.c_str();
    CheckCommaForms(t);
    CheckInteger(t);
    CheckColor(t);
    CheckNumber(t);
    CheckBool(t);
    return 0;
}
