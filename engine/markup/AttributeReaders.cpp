#include "markup/AttributeReaders.h"

#include "core/TextForms.h"

namespace Sarnic {

namespace {

// Reads the attribute's text with the text-form reader; an absent attribute or a text the
// reader refuses keeps the value.
template <typename T, typename ReadForm>
T ReadAttr(const char* name, const snOrvixTag* element, T value, ReadForm read)
{
    const char* text = snGetOrvixTagAttr(element, name);
    if (text)
        read(text, value);
    return value;
}

} // namespace

std::string GetAttrString(const char* name, const snOrvixTag* element, const std::string& value)
{
    const char* text = snGetOrvixTagAttr(element, name);
    return text ? std::string(text) : value;
}

int32_t GetAttrInt(const char* name, const snOrvixTag* element, int32_t value)
{
    return ReadAttr(name, element, value, &ReadInteger);
}

bool GetAttrBool(const char* name, const snOrvixTag* element, bool value)
{
    return ReadAttr(name, element, value, &ReadBool);
}

Type::tagARGB GetAttrColor(const char* name, const snOrvixTag* element, Type::tagARGB value)
{
    return ReadAttr(name, element, value, &ReadColor);
}

Type::SNSize GetAttrSize(const char* name, const snOrvixTag* element, Type::SNSize value)
{
    return ReadAttr(name, element, value, &ReadSize);
}

Type::SNRect GetAttrRect(const char* name, const snOrvixTag* element, Type::SNRect value)
{
    return ReadAttr(name, element, value, &ReadRect);
}

} // namespace Sarnic
