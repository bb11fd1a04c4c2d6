#pragma once

#include <cstdint>

// The C-runtime style scanners under the text forms and the number parsing of SNData,
// written out so that both targets read texts alike (Linux has a 64-bit long, Windows a
// 32-bit one, and the runtimes differ on overflow). Each skips leading blanks (isspace in
// the C locale) and stores where reading stopped in *end when end is not null.

namespace Sarnic::TextScan {

bool IsBlank(char c);
const char* SkipBlanks(const char* text);

// atoi: optional sign and decimal digits; saturates at the 32-bit limits; no digits give 0
// with *end at the text.
int32_t Integer(const char* text, const char** end);

// strtoul base 16: optional sign, optional "0x", hexadecimal digits; saturates at
// 0xFFFFFFFF; a minus sign negates in 32 bits; no digits give 0 with *end at the text.
uint32_t Hex32(const char* text, const char** end);

// One "%d" conversion of sscanf: false when no digits follow the blanks and sign.
bool DecimalField(const char* text, int32_t& value, const char** end);

// The decimal part of strtod (no hexadecimal, infinity or NaN forms, as the Windows
// runtime of the product): false when no digits were read.
bool Decimal(const char* text, double& value, const char** end);

} // namespace Sarnic::TextScan
