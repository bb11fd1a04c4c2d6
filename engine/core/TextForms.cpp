#include "core/TextForms.h"

#include <cstring>

#include "core/TextScan.h"

namespace Sarnic {

namespace {

// Reads count "%d" fields separated by commas: the sscanf pattern "%d,%d[,%d,%d]", where
// blanks may precede a number but the comma must follow the number directly. Whatever
// follows the last number is not looked at.
bool ReadFields(const char* text, int32_t* fields, int count)
{
    if (!text)
        return false;
    const char* p = text;
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            if (*p != ',')
                return false;
            ++p;
        }
        if (!TextScan::DecimalField(p, fields[i], &p))
            return false;
    }
    return true;
}

} // namespace

bool ReadSize(const char* text, Type::SNSize& target)
{
    int32_t v[2];
    if (!ReadFields(text, v, 2))
        return false;
    target = Type::SNSize(v[0], v[1]);
    return true;
}

bool ReadPoint(const char* text, Type::SNPoint& target)
{
    int32_t v[2];
    if (!ReadFields(text, v, 2))
        return false;
    target = Type::SNPoint(v[0], v[1]);
    return true;
}

bool ReadRect(const char* text, Type::SNRect& target)
{
    int32_t v[4];
    if (!ReadFields(text, v, 4))
        return false;
    target = Type::SNRect(v[0], v[1], v[2], v[3]);
    return true;
}

bool ReadBool(const char* text, bool& target)
{
    if (!text)
        return false;
    if (std::strcmp(text, "true") == 0)
        target = true;
    else if (std::strcmp(text, "false") == 0)
        target = false;
    else
        return false;
    return true;
}

bool ReadInteger(const char* text, int32_t& target)
{
    if (!text)
        return false;
    target = TextScan::Integer(text, nullptr);
    return true;
}

bool ReadColor(const char* text, Type::tagARGB& target)
{
    if (!text)
        return false;
    target = Type::tagARGB(TextScan::Hex32(text, nullptr));
    return true;
}

} // namespace Sarnic
