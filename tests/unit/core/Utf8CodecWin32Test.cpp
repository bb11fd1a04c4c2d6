#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>

#include "core/Utf8Codec.h"
#include "core/UtfSystem.h"

namespace Sarnic {
namespace {

// The portable converter (the native build's) against the system's MultiByteToWideChar and
// WideCharToMultiByte on seeded random inputs built from the bytes and units where
// decoders differ.

TEST(Utf8CodecWin32Test, DecodeAgreesWithTheSystem)
{
    static const unsigned char kBytes[] = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0,
                                           0xBF, 0xC0, 0xC1, 0xC2, 0xDF, 0xE0, 0xE1, 0xEC,
                                           0xED, 0xEE, 0xEF, 0xF0, 0xF1, 0xF3, 0xF4, 0xF5,
                                           0xF8, 0xFE, 0xFF};
    std::mt19937 random(20240611);
    std::uniform_int_distribution<size_t> pick(0, sizeof kBytes - 1);
    std::uniform_int_distribution<int> length(1, 12);
    for (int round = 0; round < 20000; ++round) {
        std::string bytes;
        for (int i = length(random); i > 0; --i)
            bytes.push_back(static_cast<char>(kBytes[pick(random)]));
        // Three continuation bytes at the end keep every sequence inside the text: Wine
        // differs from Windows for sequences cut short by the end (see UtfTest).
        bytes += "\x80\x80\x80";
        ASSERT_EQ(Utf8Codec::Decode(bytes.data(), bytes.size()),
                  UtfSystem::ToWideChar(bytes.data(), bytes.size()))
            << testing::PrintToString(bytes);
    }
}

TEST(Utf8CodecWin32Test, EncodeAgreesWithTheSystem)
{
    static const char16_t kUnits[] = {0x0001, 0x0041, 0x007F, 0x0080, 0x07FF, 0x0800,
                                      0xD7FF, 0xD800, 0xDBFF, 0xDC00, 0xDFFF, 0xE000,
                                      0xFFFD, 0xFFFF};
    std::mt19937 random(7);
    std::uniform_int_distribution<size_t> pick(0, std::size(kUnits) - 1);
    std::uniform_int_distribution<int> length(1, 10);
    for (int round = 0; round < 20000; ++round) {
        std::u16string units;
        for (int i = length(random); i > 0; --i)
            units.push_back(kUnits[pick(random)]);
        ASSERT_EQ(Utf8Codec::Encode(units.data(), units.size()),
                  UtfSystem::ToMultiByte(units.data(), units.size()))
            << testing::PrintToString(std::wstring(units.begin(), units.end()));
    }
}

} // namespace
} // namespace Sarnic
