#pragma once

#include <cstdint>

namespace Sarnic {

// The narrow copy of a rich-edit character format that the font operations and AddText pass
// around. The bits and units are those of the Windows CHARFORMAT: mask holds CFM_ bits that
// say which members are valid, effects CFE_ bits; heights and offsets are twips (1/20
// point); colour is a COLORREF (0x00BBGGRR).
struct FontFormat {
    // The face holds at most this many bytes and a terminating zero.
    static constexpr int kFaceBytes = 31;

    uint32_t mask = 0;
    uint32_t effects = 0;
    int32_t height = 0;
    int32_t offset = 0;
    uint32_t color = 0;
    uint8_t charset = 0;
    uint8_t pitchAndFamily = 0;
    char face[kFaceBytes + 1] = {}; // UTF-8

    // Copies at most kFaceBytes bytes of the text, never cutting a UTF-8 sequence.
    void SetFace(const char* text);
};

// CHARFORMAT bits the engine names. Their values are the Windows ones.
namespace CharFormatBits {
constexpr uint32_t kBold = 0x1;
constexpr uint32_t kItalic = 0x2;
constexpr uint32_t kUnderline = 0x4;
constexpr uint32_t kStrikeOut = 0x8;
constexpr uint32_t kProtected = 0x10;
constexpr uint32_t kLink = 0x20;
// Bold, italic, underline, strikeout, protection and link: the effects SetFontEffect sets.
constexpr uint32_t kEffects = 0x3F;
constexpr uint32_t kSize = 0x80000000;
constexpr uint32_t kColor = 0x40000000;
constexpr uint32_t kFace = 0x20000000;
constexpr uint32_t kOffset = 0x10000000;
constexpr uint32_t kCharset = 0x08000000;
// The effect bit of an automatic (system) text colour.
constexpr uint32_t kAutoColor = 0x40000000;
} // namespace CharFormatBits

} // namespace Sarnic
