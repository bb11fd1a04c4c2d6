/*
 * Reads and writes the command block in place; a null view_ marks an unusable block, which reads
 * as Continue, level 0 and empty text.
 */
#include "snluadb/CommandBlock.h"

#include <cstring>

namespace SnLuaDb {

// A short view also gets size 0, so testing view_ alone is enough to know that size_ - kTextOffset
// cannot wrap.
CommandBlock::CommandBlock(uint8_t* view, size_t size)
    : view_(size >= kMinSize ? view : nullptr), size_(size >= kMinSize ? size : 0)
{
}

int8_t CommandBlock::ReadCommand() const
{
    return view_ ? static_cast<int8_t>(view_[0]) : static_cast<int8_t>(Command::Continue);
}

void CommandBlock::WriteCommand(int8_t command)
{
    if (view_)
        view_[0] = static_cast<uint8_t>(command);
}

int8_t CommandBlock::ReadLevel() const
{
    return view_ ? static_cast<int8_t>(view_[kLevelOffset]) : 0;
}

const char* CommandBlock::ReadText(size_t& length) const
{
    length = 0;
    if (!view_)
        return "";
    const char* text = reinterpret_cast<const char*>(view_ + kTextOffset);
    const size_t room = size_ - kTextOffset;
    while (length < room && text[length] != 0)
        ++length;
    return text;
}

bool CommandBlock::WriteEvaluation(int8_t level, const std::string& text)
{
    // The 0 byte needs room too: a block of 3 bytes leaves 1, which holds only an empty text.
    if (!view_ || text.size() + 1 > size_ - kTextOffset)
        return false;
    view_[kLevelOffset] = static_cast<uint8_t>(level);
    std::memcpy(view_ + kTextOffset, text.c_str(), text.size() + 1);
    view_[0] = static_cast<uint8_t>(Command::Evaluate);
    return true;
}

} // namespace SnLuaDb
