// Pictures compared with the golden pictures of tests/golden: both lanes compare with the
// same files.
//
// To make new goldens (natively), run with SN_UPDATE_GOLDEN=1 and look at every picture
// before keeping it. A mismatch leaves the picture it got in golden-out-NAME.png beside the
// test.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "PngFile.h"
#include "RgbaImage.h"

namespace snrender::test {

// Per channel, on premultiplied values: the lanes may round a blend differently.
inline constexpr int kTolerance = 2;

inline int Premultiplied(const uint8_t* p, int channel)
{
    return channel == 3 ? p[3] : (p[channel] * p[3] + 127) / 255;
}

// The first pixel that differs by more than the tolerance, as text; empty when none does.
inline std::string FirstDifference(const snrender::RgbaImage& got, const snrender::RgbaImage& want)
{
    if (got.width != want.width || got.height != want.height)
        return "size " + std::to_string(got.width) + "x" + std::to_string(got.height) +
               " instead of " + std::to_string(want.width) + "x" + std::to_string(want.height);
    for (int32_t y = 0; y < got.height; ++y)
        for (int32_t x = 0; x < got.width; ++x)
            for (int c = 0; c < 4; ++c) {
                const int a = Premultiplied(got.At(x, y), c);
                const int b = Premultiplied(want.At(x, y), c);
                if (std::abs(a - b) > kTolerance)
                    return "pixel " + std::to_string(x) + "," + std::to_string(y) + " channel " +
                           std::to_string(c) + ": " + std::to_string(a) + " instead of " +
                           std::to_string(b);
            }
    return std::string();
}

// Compares the picture with tests/golden/NAME.png (or writes it there, see above).
inline void ExpectGolden(const std::string& name, const snrender::RgbaImage& got)
{
    const std::string golden = std::string(SN_GOLDEN_DIR) + "/" + name + ".png";
    if (std::getenv("SN_UPDATE_GOLDEN")) {
        ASSERT_TRUE(snrender::WritePng(golden.c_str(), got));
        GTEST_SKIP() << "wrote " << golden;
    }
    snrender::RgbaImage want;
    ASSERT_TRUE(snrender::ReadPng(golden.c_str(), want)) << "no golden picture " << golden;
    const std::string difference = FirstDifference(got, want);
    if (!difference.empty()) {
        const std::string out = "golden-out-" + name + ".png";
        snrender::WritePng(out.c_str(), got);
        ADD_FAILURE() << name << ": " << difference << " (the picture got is " << out << ")";
    }
}

} // namespace snrender::test
