#include "TextMessages.h"

#include <cstring>
#include <functional>
#include <string>
#include <string_view>

#include "DebugOutput.h"
#include "TextLayout.h"

namespace sntext {

namespace {
// Texts remembered as already reported; past this the memory starts over.
constexpr size_t kMaxRemembered = 1024;
// A text is known by its length and its first bytes: hashing all of a huge text at every
// paint would cost what the cut saves.
constexpr size_t kIdentityBytes = 256;
} // namespace

TextMessages& TextMessages::Instance()
{
    static TextMessages messages;
    return messages;
}

bool TextMessages::FirstTime(const char* text)
{
    const size_t length = std::strlen(text);
    const std::string_view head(text, length < kIdentityBytes ? length : kIdentityBytes);
    const size_t identity = std::hash<std::string_view>()(head) ^ std::hash<size_t>()(length);
    if (said_.size() >= kMaxRemembered)
        said_.clear();
    return said_.insert(identity).second;
}

void TextMessages::TooLong(const char* function, const char* text) noexcept
{
    try {
        if (!FirstTime(text))
            return;
        const std::string limit = std::to_string(kMaxLaidOutCodePoints);
        DebugOutput(std::string("[") + function + "]:a text of " +
                    std::to_string(std::strlen(text)) + " bytes is longer than " + limit +
                    " characters: only its first " + limit + " are laid out");
    } catch (...) {
    }
}

void TextMessages::OutOfMemory(const char* function, const char* text) noexcept
{
    try {
        if (!FirstTime(text))
            return;
        DebugOutput(std::string("[") + function + "]:not enough memory to lay out a text of " +
                    std::to_string(std::strlen(text)) + " bytes: it is not shown");
    } catch (...) {
    }
}

} // namespace sntext
