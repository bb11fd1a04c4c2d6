#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace SnLuaDb {

// The status block's layout, on a view of the block: the status byte at 0, the source
// (up to 260 bytes, 0-terminated when shorter) at 1, the current line as a 16-bit
// little-endian number at 261. Both sides of the channel use it.
class StatusBlock {
public:
    static constexpr int8_t kIdle = -1;    // created so; also the answer "do not break"
    static constexpr int8_t kPending = 0;  // the agent asks about a line
    static constexpr int8_t kBreak = 1;    // the answer "break at this line"
    static constexpr size_t kSourceOffset = 1;
    static constexpr size_t kMaxSource = 260;
    static constexpr size_t kLineOffset = kSourceOffset + kMaxSource;
    static constexpr size_t kSize = kLineOffset + 2;

    // A view shorter than kSize makes a block that reads and writes nothing.
    StatusBlock(uint8_t* view, size_t size);

    bool IsUsable() const { return view_ != nullptr; }

    int8_t ReadStatus() const;
    void WriteStatus(int8_t status);
    // False, writing nothing, for a text longer than kMaxSource bytes. Backslashes become
    // slashes.
    bool WriteSource(const char* text);
    void WriteLine(uint16_t line);

    // The tool's side.
    std::string ReadSource() const;
    uint16_t ReadLine() const;

private:
    uint8_t* view_;
};

} // namespace SnLuaDb
