/*
 * Turns an element into font definitions, filling each from defaults and then overwriting it
 * attribute by attribute. A missing attribute leaves its default silently, an unusable one is
 * reported as well, and neither stops the reading. The name is read first because every later
 * report quotes it.
 */
#include "FontElementReader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "DebugOutput.h"

namespace sntext {

namespace {

const char* const kFontElement = "Font";
const char* const kPrefix = "[snRegisterFont]:";

// The tag name may be null, so it is tested before strcmp.
bool IsFontDefinition(const snOrvixTag* element)
{
    const char* name = snGetOrvixTagName(element);
    return (name && std::strcmp(name, kFontElement) == 0) ||
           snGetOrvixTagAttr(element, "name") != nullptr;
}

void Report(const std::string& font, const std::string& problem)
{
    DebugOutput(kPrefix + std::string("font '") + font + "': " + problem);
}

// A positive decimal number such as "13" or "10.5", rounded to whole pixels; -1 otherwise.
int ParsePixels(const char* text)
{
    int64_t whole = 0;
    const char* p = text;
    if (*p < '0' || *p > '9')
        return -1;
    // Saturating at 2^40 keeps a long run of digits from overflowing, and is still far above
    // kMaxPixelSize.
    for (; *p >= '0' && *p <= '9'; ++p)
        whole = std::min<int64_t>(whole * 10 + (*p - '0'), int64_t(1) << 40);
    // Only the first decimal decides the rounding: "10.5" gives 11, "10.49" gives 10. A bare
    // trailing point, as in "13.", is accepted.
    bool roundUp = false;
    if (*p == '.') {
        ++p;
        if (*p >= '0' && *p <= '9')
            roundUp = *p >= '5';
        while (*p >= '0' && *p <= '9')
            ++p;
    }
    if (*p != '\0')
        return -1;
    const int64_t pixels = whole + (roundUp ? 1 : 0);
    // One past the maximum stands for every larger size, so the result fits an int and the caller
    // can tell too large from malformed.
    return pixels > kMaxPixelSize ? kMaxPixelSize + 1 : int(pixels);
}

void ReadSize(const snOrvixTag* element, FontDefinition& font)
{
    const char* text = snGetOrvixTagAttr(element, "size");
    if (!text)
        return;
    const int pixels = ParsePixels(text);
    if (pixels > kMaxPixelSize) {
        Report(font.name, "size '" + std::string(text) + "' is larger than " +
                              std::to_string(kMaxPixelSize) + ", using " +
                              std::to_string(kMaxPixelSize));
        font.style.pixelSize = kMaxPixelSize;
    } else if (pixels < 1) {
        // "0" and "0.4" both come out as 0 and land here with malformed text. Nothing is assigned,
        // so the default set by ReadDefinition stands.
        Report(font.name, "size '" + std::string(text) + "' is not a positive number, using " +
                              std::to_string(kDefaultPixelSize));
    } else {
        font.style.pixelSize = pixels;
    }
}

// The match is exact and case-sensitive: "True" or "1" is reported and leaves the flag as it was.
void ReadFlag(const snOrvixTag* element, const char* attribute, const std::string& font,
              bool& flag)
{
    const char* text = snGetOrvixTagAttr(element, attribute);
    if (!text)
        return;
    if (std::strcmp(text, "true") == 0)
        flag = true;
    else if (std::strcmp(text, "false") == 0)
        flag = false;
    else
        Report(font, std::string(attribute) + " '" + text + "' is neither true nor false");
}

void ReadIndex(const snOrvixTag* element, FontDefinition& font)
{
    const char* text = snGetOrvixTagAttr(element, "index");
    if (!text)
        return;
    int64_t value = 0;
    const char* p = text;
    // Stopping once the value passes 0xFFFF prevents overflow. The test below then rejects that
    // value, and also empty text and trailing characters such as the "a" in "1a".
    for (; *p >= '0' && *p <= '9' && value <= 0xFFFF; ++p)
        value = value * 10 + (*p - '0');
    if (*p != '\0' || p == text || value > 0xFFFF)
        Report(font.name, "index '" + std::string(text) + "' is not a face number, using 0");
    else
        font.faceIndex = int(value);
}

void ReadDefinition(const snOrvixTag* element, std::vector<FontDefinition>& out)
{
    const char* name = snGetOrvixTagAttr(element, "name");
    // An empty name counts as missing.
    if (!name || !*name) {
        DebugOutput(std::string(kPrefix) + "a font without \"name\" is skipped");
        return;
    }
    FontDefinition font;
    font.name = name;
    font.style.pixelSize = kDefaultPixelSize;
    if (const char* file = snGetOrvixTagAttr(element, "file"))
        font.file = file;
    ReadSize(element, font);
    ReadFlag(element, "bold", font.name, font.style.bold);
    ReadFlag(element, "italic", font.name, font.style.italic);
    ReadFlag(element, "underline", font.name, font.style.underline);
    ReadIndex(element, font);
    out.push_back(std::move(font));
}

} // namespace

std::vector<FontDefinition> ReadFontElement(const snOrvixTag* element)
{
    std::vector<FontDefinition> fonts;
    if (!element)
        return fonts;
    if (IsFontDefinition(element))
        ReadDefinition(element, fonts);
    // An element that is itself a definition can still hold further ones. Children count only by
    // tag name, a "name" attribute is not enough, and deeper levels are not searched.
    const int count = snGetOrvixTagSubTagCount(element);
    for (int i = 0; i < count; ++i) {
        const snOrvixTag* child = snGetOrvixTagSubTag(element, i, 0);
        const char* childName = snGetOrvixTagName(child);
        if (childName && std::strcmp(childName, kFontElement) == 0)
            ReadDefinition(child, fonts);
    }
    return fonts;
}

} // namespace sntext
