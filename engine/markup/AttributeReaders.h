#pragma once

#include <cstdint>
#include <string>

#include "core/Geometry.h"
#include "snOrvix.h"

// Readers of element attributes in their text forms. Each takes the attribute name, the
// element and the current value, and answers the current value unchanged when the element
// has no such attribute, or (for the forms that can fail) when its text does not fit.
// Attribute names are compared exactly, case included.

namespace Sarnic {

// Any text.
std::string GetAttrString(const char* name, const snOrvixTag* element, const std::string& value);
// Decimal, read as atoi reads it: a text without digits reads as 0.
int32_t GetAttrInt(const char* name, const snOrvixTag* element, int32_t value);
// Exactly "true" or "false"; any other text keeps the value.
bool GetAttrBool(const char* name, const snOrvixTag* element, bool value);
// Hexadecimal 0xAARRGGBB, read as strtoul base 16 reads it: no digits read as 0.
Type::tagARGB GetAttrColor(const char* name, const snOrvixTag* element, Type::tagARGB value);
// "%d,%d" and "%d,%d,%d,%d": fewer numbers keep the value.
Type::SNSize GetAttrSize(const char* name, const snOrvixTag* element, Type::SNSize value);
Type::SNRect GetAttrRect(const char* name, const snOrvixTag* element, Type::SNRect value);

} // namespace Sarnic
