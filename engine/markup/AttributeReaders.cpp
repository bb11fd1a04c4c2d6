/*
 * Fetches an element's attribute, converts its text and reports text that is not in the expected
 * form. Converting and checking are separate steps: the Read functions decide the value, while the
 * stricter checks in the anonymous namespace mostly decide only whether a message is due. Sloppy
 * text can therefore still take effect, and the message then quotes the value that came out of it.
 */
#include "markup/AttributeReaders.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/MarkupPlace.h"
#include "core/TextForms.h"

namespace Sarnic {

namespace {

const char* SkipBlanks(const char* text)
{
    while (*text == ' ' || *text == '\t')
        ++text;
    return text;
}

// Reads the characters of one form at `text` and answers where they end, or null.
const char* WholeNumberEnd(const char* text)
{
    text = SkipBlanks(text);
    if (*text == '+' || *text == '-')
        ++text;
    // The cast matters wherever char is signed: a negative value other than EOF is undefined input
    // for isdigit.
    if (!std::isdigit(static_cast<unsigned char>(*text)))
        return nullptr;
    while (std::isdigit(static_cast<unsigned char>(*text)))
        ++text;
    return text;
}

// Takes the null of a failed WholeNumberEnd as not read, and allows blanks after the form but
// nothing else.
bool IsFullyRead(const char* end)
{
    return end && *SkipBlanks(end) == '\0';
}

bool IsWholeNumber(const char* text)
{
    return IsFullyRead(WholeNumberEnd(text));
}

// Exactly `count` whole numbers separated by commas.
bool IsNumberList(const char* text, int count)
{
    for (int i = 0; i < count; ++i) {
        text = WholeNumberEnd(text);
        if (!text)
            return false;
        // A comma is consumed only between numbers. "10, 20" passes because WholeNumberEnd skips
        // the blank before 20, but "10 ,20" fails because the blank stands where the comma must
        // be.
        if (i + 1 < count && *text++ != ',')
            return false;
    }
    return IsFullyRead(text);
}

// Accepts one to eight hexadecimal digits, with or without 0x. "0x" alone fails for lack of
// digits, and a ninth digit would not fit into 32 bits.
bool IsColour(const char* text)
{
    text = SkipBlanks(text);
    if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        text += 2;
    const char* digits = text;
    while (std::isxdigit(static_cast<unsigned char>(*text)))
        ++text;
    return text > digits && text - digits <= 8 && IsFullyRead(text);
}

// Builds a message such as: width="12px" is not a whole number; it reads as 12.
void ReportForm(const snOrvixTag* element, const char* name, const char* text, const char* form,
                const std::string& outcome)
{
    ReportAtElement(element, std::string(name) + "=\"" + text + "\" is not " + form + "; " +
                                 outcome);
}

std::string ReadsAs(const std::string& value)
{
    return "it reads as " + value;
}

const char kIgnored[] = "it is ignored";

} // namespace

std::string GetAttrString(const char* name, const snOrvixTag* element, const std::string& value)
{
    const char* text = snGetOrvixTagAttr(element, name);
    // Only a missing attribute gives the fallback; an empty one is a text like any other.
    return text ? std::string(text) : value;
}

int32_t GetAttrInt(const char* name, const snOrvixTag* element, int32_t value)
{
    const char* text = snGetOrvixTagAttr(element, name);
    if (!text)
        return value;
    // Conversion comes before the check so that the message can name the resulting value.
    ReadInteger(text, value);
    if (!IsWholeNumber(text))
        ReportForm(element, name, text, "a whole number", ReadsAs(std::to_string(value)));
    return value;
}

bool GetAttrBool(const char* name, const snOrvixTag* element, bool value)
{
    const char* text = snGetOrvixTagAttr(element, name);
    // ReadBool is both converter and check here, so a failure means that the current value stays.
    if (text && !ReadBool(text, value))
        ReportForm(element, name, text, "\"true\" or \"false\"", kIgnored);
    return value;
}

Type::tagARGB GetAttrColor(const char* name, const snOrvixTag* element, Type::tagARGB value)
{
    const char* text = snGetOrvixTagAttr(element, name);
    if (!text)
        return value;
    ReadColor(text, value);
    if (!IsColour(text)) {
        // The text takes ten characters and a terminator, which fits.
        char hex[16];
        std::snprintf(hex, sizeof hex, "0x%08X", static_cast<unsigned>(value.Value()));
        ReportForm(element, name, text, "a hexadecimal colour 0xAARRGGBB", ReadsAs(hex));
    }
    return value;
}

Type::SNSize GetAttrSize(const char* name, const snOrvixTag* element, Type::SNSize value)
{
    const char* text = snGetOrvixTagAttr(element, name);
    if (!text)
        return value;
    // The two tests can disagree: "10,20px" is read as 10,20 and reported with that value, while
    // "10" has too few numbers, keeps the current size and is reported as ignored.
    const bool read = ReadSize(text, value);
    if (!IsNumberList(text, 2))
        ReportForm(element, name, text, "two whole numbers \"width,height\"",
                   read ? ReadsAs(std::to_string(value.cx) + "," + std::to_string(value.cy))
                        : kIgnored);
    return value;
}

Type::SNRect GetAttrRect(const char* name, const snOrvixTag* element, Type::SNRect value)
{
    const char* text = snGetOrvixTagAttr(element, name);
    if (!text)
        return value;
    // As with sizes, surplus text does not undo the reading: "1,2,3,4,5" gives 1,2,3,4 and a
    // message, while "1,2,3" leaves the rectangle as it was.
    const bool read = ReadRect(text, value);
    if (!IsNumberList(text, 4))
        ReportForm(element, name, text, "four whole numbers \"left,top,right,bottom\"",
                   read ? ReadsAs(std::to_string(value.left) + "," + std::to_string(value.top) +
                                  "," + std::to_string(value.right) + "," +
                                  std::to_string(value.bottom))
                        : kIgnored);
    return value;
}

} // namespace Sarnic
