// Messages about texts that cannot be laid out whole. A text is drawn again at every paint,
// so each is said once per text.
#pragma once

#include <cstddef>
#include <unordered_set>

namespace sntext {

class TextMessages {
public:
    static TextMessages& Instance();

    // `function` is the export that met the text ("snDrawText", "snMeasureText"). Neither
    // throws: running out of memory loses the message, nothing else.
    void TooLong(const char* function, const char* text) noexcept;
    void OutOfMemory(const char* function, const char* text) noexcept;

private:
    bool FirstTime(const char* text);

    std::unordered_set<size_t> said_;
};

} // namespace sntext
