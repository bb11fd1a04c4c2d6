#pragma once

#include <cstdint>

#include "core/Geometry.h"

// Readers of the short text forms that markup attributes and controller properties use.
// Each answers whether it read the text; on false the target keeps its value. A null text
// is never read.

namespace Sarnic {

// "%d,%d" (cx,cy / x,y): blanks may precede each number but not the comma. Numbers beyond
// the 32-bit range saturate.
bool ReadSize(const char* text, Type::SNSize& target);
bool ReadPoint(const char* text, Type::SNPoint& target);
// "%d,%d,%d,%d": left, top, right, bottom.
bool ReadRect(const char* text, Type::SNRect& target);
// Exactly "true" or "false".
bool ReadBool(const char* text, bool& target);
// Like atoi: leading blanks, optional sign, digits up to the first other character; no
// digits read as 0. Values beyond the 32-bit range saturate, as the Windows runtime does.
bool ReadInteger(const char* text, int32_t& target);
// Like strtoul base 16, with or without "0x": no hexadecimal digits read as 0; values
// beyond 32 bits saturate to 0xFFFFFFFF, as the Windows runtime does.
bool ReadColor(const char* text, Type::tagARGB& target);

} // namespace Sarnic
