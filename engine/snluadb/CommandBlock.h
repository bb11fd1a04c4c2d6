#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace SnLuaDb {

// The commands the tool writes into byte 0 of the command block.
enum class Command : int8_t {
    None = 0,
    Evaluate = -1,
    Continue = 1,
    StepInto = 2,
    StepOver = 3,
    StepOut = 4,
    Terminate = 5,
};

// The command block's layout, on a view of the block: the command at 0, the stack level
// for evaluation at 1, the script text (0-terminated) from 2.
class CommandBlock {
public:
    static constexpr size_t kLevelOffset = 1;
    static constexpr size_t kTextOffset = 2;
    static constexpr size_t kMinSize = 3;

    // A view shorter than kMinSize makes a block that reads and writes nothing.
    CommandBlock(uint8_t* view, size_t size);

    bool IsUsable() const { return view_ != nullptr; }

    int8_t ReadCommand() const;
    void WriteCommand(int8_t command);
    int8_t ReadLevel() const;
    // The text up to its 0 byte or to the end of the block, whichever comes first: a text
    // the tool left unterminated is never read past the view.
    const char* ReadText(size_t& length) const;

    // The tool's side. False, writing nothing, when the text and its 0 do not fit.
    bool WriteEvaluation(int8_t level, const std::string& text);

private:
    uint8_t* view_;
    size_t size_;
};

} // namespace SnLuaDb
