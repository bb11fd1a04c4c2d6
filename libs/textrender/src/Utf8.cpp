#include "Utf8.h"

namespace sntext {

namespace {

// Length of the sequence a lead byte starts, with the allowed range of its second byte
// (which rules out overlong forms, surrogates and values above U+10FFFF); 0 for bytes that
// cannot start a sequence.
int SequenceLength(unsigned char lead, unsigned char& low, unsigned char& high)
{
    low = 0x80;
    high = 0xBF;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
        return 4;
    }
    return 0;
}

} // namespace

std::u32string DecodeUtf8(const char* text)
{
    bool cut = false;
    return DecodeUtf8(text, std::u32string::npos, cut);
}

std::u32string DecodeUtf8(const char* text, size_t limit, bool& cut)
{
    std::u32string out;
    cut = false;
    if (!text)
        return out;
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        if (out.size() == limit) {
            cut = true;
            break;
        }
        unsigned char low, high;
        const int length = SequenceLength(*p, low, high);
        if (length == 0) {
            out.push_back(kReplacementCharacter);
            ++p;
            continue;
        }
        char32_t value = length == 1 ? *p : *p & (0x7F >> length);
        int used = 1;
        for (; used < length; ++used) {
            const unsigned char next = p[used];
            if (next < low || next > high)
                break;
            value = value << 6 | (next & 0x3F);
            low = 0x80;
            high = 0xBF;
        }
        out.push_back(used == length ? value : kReplacementCharacter);
        p += used;
    }
    return out;
}

} // namespace sntext
