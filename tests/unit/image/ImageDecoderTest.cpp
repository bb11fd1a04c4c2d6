/*
 * Checks the image decoder's C interface against fixture files: sizes, premultiplied pixels, frame
 * times, extension records, destination buffers, streams, damaged files and the shared pixel
 * budget. OpenImage runs the usual sequence of creating a decoder, attaching a stream and reading
 * the info; tests then look at the record and ask for frames, which decode into a buffer sized
 * from that record. Tests of streams and of the record's lifetime drive an snImageDecoder by hand
 * instead. The pixel budget counts all live decoders together, so pictures held open at the same
 * time affect each other.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "MemoryStream.h"
#include "snIOStub.h"
#include "snImage.h"

namespace {

const std::string kImages = std::string(SN_FIXTURES_DIR) + "/image/";

// A decoder over a fixture file opened through snIOStub, as the engine opens textures.
class OpenImage {
public:
    explicit OpenImage(const std::string& name)
    {
        // decoder_ has no initialiser, so this call must come before its fields are set or read. A
        // file that does not open leaves the stream null, which Opened() reports.
        snCreateDecoder(&decoder_);
        stream_ = snCreateStub((kImages + name).c_str(), SN_STUB_READ);
        decoder_.stream = stream_;
        snReadImageInfo(&decoder_);
    }
    ~OpenImage()
    {
        // The decoder goes first, while its stream still exists. Destroying it leaves the stream
        // alone, so the stream needs its own delete.
        snDestroyDecoder(&decoder_);
        snDeleteStub(stream_);
    }
    // A copy would destroy the same decoder and delete the same stream a second time.
    OpenImage(const OpenImage&) = delete;
    OpenImage& operator=(const OpenImage&) = delete;

    bool Opened() const { return stream_ != nullptr; }
    snImageDecoder& Decoder() { return decoder_; }

    // Frame `index` as width x height words; empty when the frame did not decode.
    std::vector<uint32_t> Frame(int index)
    {
        // A refused picture is 0 x 0, so the buffer and the result are both empty.
        std::vector<uint32_t> pixels(size_t(decoder_.width) * size_t(decoder_.height));
        decoder_.pixels = pixels.data();
        // The pitch counts bytes, not pixels: a picture 4 wide has rows of 16 bytes.
        decoder_.pitch = decoder_.width * 4;
        if (!snReadImageFrame(&decoder_, index))
            pixels.clear();
        return pixels;
    }

private:
    snImageDecoder decoder_;
    snIOStream* stream_ = nullptr;
};

// Test names from fixture file names.
template <typename Case>
std::string FileTestName(const testing::TestParamInfo<Case>& info)
{
    // Parameterized test names may hold only letters, digits and underscores, so "alpha.png"
    // becomes "alpha_png". Names must stay unique within a suite, so two files may not differ in
    // punctuation alone.
    std::string name = info.param.file;
    for (char& ch : name) {
        // isalnum is undefined for negative values, which a plain char can hold; hence the cast.
        if (!isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    }
    return name;
}

int Channel(uint32_t pixel, int shift) { return int((pixel >> shift) & 0xFF); }

// Per-channel distance, for lossy files.
int Distance(uint32_t a, uint32_t b)
{
    // The largest single difference counts, not the sum: 0xFFC86432 against 0xFFC56433 differs by
    // 0, 3, 0 and 1, so the distance is 3.
    int worst = 0;
    for (int shift = 0; shift < 32; shift += 8)
        worst = std::max(worst, std::abs(Channel(a, shift) - Channel(b, shift)));
    return worst;
}

// Still pictures ---------------------------------------------------------------------------

struct StillCase {
    const char* file;
    uint32_t format;
    int width;
    int height;
    std::vector<uint32_t> pixels; // premultiplied 0xAARRGGBB, row by row
    // Largest Distance allowed per pixel; 0 demands an exact match.
    int tolerance;
};

class StillPicture : public testing::TestWithParam<StillCase> {};

TEST_P(StillPicture, DecodesSizeAndPremultipliedPixels)
{
    const StillCase& c = GetParam();
    OpenImage image(c.file);
    ASSERT_TRUE(image.Opened());
    snImageDecoder& d = image.Decoder();
    EXPECT_EQ(d.format, c.format);
    // Sizes are asserted, not just expected, because the pixel comparison below makes sense only
    // for a picture of the right shape.
    ASSERT_EQ(d.width, c.width);
    ASSERT_EQ(d.height, c.height);
    ASSERT_EQ(d.frameCount, 1u);
    ASSERT_NE(d.frameTimes, nullptr);
    // A still picture is reported as one frame that starts at 0 and has no duration.
    EXPECT_EQ(d.frameTimes[0], 0u);
    EXPECT_EQ(d.duration, 0u);
    std::vector<uint32_t> pixels = image.Frame(0);
    // The loop indexes both vectors, so a failed decode, which gives an empty one, has to stop
    // here.
    ASSERT_EQ(pixels.size(), c.pixels.size());
    for (size_t i = 0; i < pixels.size(); ++i) {
        EXPECT_LE(Distance(pixels[i], c.pixels[i]), c.tolerance)
            << "pixel " << i << std::hex << ": " << pixels[i] << " expected " << c.pixels[i];
    }
}

const uint32_t kPhoto = 0xFFC86432;

// Colours are already multiplied by alpha: full green at alpha 0x80 becomes 255 * 128 / 255 = 128,
// so 0x80008000. In key24.bmp the 0xFFFF00FF pixels stay opaque, since the decoder only reports
// the colour key and does not apply it. The pixels of notpatch.png include its outer rows and
// columns, so nothing was stripped from it.
INSTANTIATE_TEST_SUITE_P(
    Files, StillPicture,
    testing::Values(
        StillCase{"alpha.png", SN_IMAGE_FORMAT_PNG, 4, 2,
                  {0xFFFF0000, 0x80008000, 0x00000000, 0x40404040,
                   0xFF0A141E, 0xFFC86432, 0xFF000000, 0xFFFFFFFF}, 0},
        StillCase{"key24.bmp", SN_IMAGE_FORMAT_BMP, 3, 2,
                  {0xFFFF00FF, 0xFFFFFFFF, 0xFF000000, 0xFFFF0000, 0xFFFF00FF, 0xFF0000FF}, 0},
        StillCase{"alpha32.bmp", SN_IMAGE_FORMAT_BMP, 2, 1, {0x80800000, 0xFF0000FF}, 0},
        StillCase{"photo.jpg", SN_IMAGE_FORMAT_JPEG, 8, 8, std::vector<uint32_t>(64, kPhoto), 4},
        StillCase{"notpatch.png", SN_IMAGE_FORMAT_PNG, 5, 5,
                  {0, 0, 0xFF808080, 0, 0,
                   0, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0,
                   0xFF808080, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0,
                   0, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0,
                   0, 0, 0, 0, 0}, 0}),
    FileTestName<StillCase>);

// Extension records -------------------------------------------------------------------------

struct ExtensionCase {
    const char* file;
    // When false, the mode and key fields below are not looked at.
    bool hasExtension;
    int width;
    int height;
    int modeKind;
    int insets[4]; // left, top, right, bottom
    int keyKind;
    unsigned char key[3];
};

class Extension : public testing::TestWithParam<ExtensionCase> {};

TEST_P(Extension, CarriesModeAndKey)
{
    const ExtensionCase& c = GetParam();
    OpenImage image(c.file);
    snImageDecoder& d = image.Decoder();
    EXPECT_EQ(d.width, c.width);
    EXPECT_EQ(d.height, c.height);
    // A picture without a record has a null pointer, so there is nothing further to compare.
    if (!c.hasExtension) {
        EXPECT_EQ(d.extension, nullptr);
        return;
    }
    ASSERT_NE(d.extension, nullptr);
    const snImageExtension& e = *d.extension;
    EXPECT_EQ(e.modeKind, c.modeKind);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(e.modeValues[i], c.insets[i]) << "mode value " << i;
    // Only the low byte holds the kind compared here; higher bits are ignored by this check.
    EXPECT_EQ(e.keyKind & 0xFF, c.keyKind);
    EXPECT_EQ(e.keyRed, c.key[0]);
    EXPECT_EQ(e.keyGreen, c.key[1]);
    EXPECT_EQ(e.keyBlue, c.key[2]);
    EXPECT_EQ(e.sliceCount, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Files, Extension,
    testing::Values(
        ExtensionCase{"alpha.png", false, 4, 2, 0, {}, 0, {}},
        ExtensionCase{"photo.jpg", false, 8, 8, 0, {}, 0, {}},
        ExtensionCase{"alpha32.bmp", false, 2, 1, 0, {}, 0, {}},
        ExtensionCase{"notpatch.png", false, 5, 5, 0, {}, 0, {}},
        ExtensionCase{"anim.gif", false, 4, 4, 0, {}, 0, {}},
        ExtensionCase{"key24.bmp", true, 3, 2, SN_IMAGE_MODE_STRETCH, {0, 0, 0, 0},
                      SN_IMAGE_KEY_COLOR, {255, 0, 255}},
        ExtensionCase{"button.9.png", true, 8, 6, SN_IMAGE_MODE_NINEGRID, {2, 1, 3, 3},
                      SN_IMAGE_KEY_ALPHA, {0, 0, 0}},
        ExtensionCase{"opaque.9.png", true, 3, 3, SN_IMAGE_MODE_NINEGRID, {1, 1, 1, 1},
                      SN_IMAGE_KEY_OPAQUE, {0, 0, 0}}));

TEST(NinePatch, BorderIsStripped)
{
    OpenImage image("button.9.png");
    std::vector<uint32_t> pixels = image.Frame(0);
    // 48 is 8 x 6, the size the Extension cases expect for this file; a border left in place would
    // give more pixels.
    ASSERT_EQ(pixels.size(), 48u);
    // The same colour as the other pixels at alpha 0x80: 0x32, 0x64 and 0x96 are 50, 100 and 150,
    // and times 128 / 255 they become 25, 50 and 75, or 0x19, 0x32 and 0x4B.
    EXPECT_EQ(pixels[0], 0x8019324Bu); // the translucent corner pixel, premultiplied
    for (size_t i = 1; i < pixels.size(); ++i)
        EXPECT_EQ(pixels[i], 0xFF326496u) << "pixel " << i;
}

// Animation frames --------------------------------------------------------------------------

struct AnimationCase {
    const char* file;
    int width;
    // Milliseconds from the start of the animation, not the delay of each frame: delays of 100,
    // 200 and 100 give starts 0, 100 and 300 and a duration of 400.
    std::vector<uint32_t> startTimes;
    uint32_t duration;
    std::vector<uint32_t> firstPixels; // pixel (0, 0) of each frame
};

class Animation : public testing::TestWithParam<AnimationCase> {};

TEST_P(Animation, FramesWithStartTimes)
{
    const AnimationCase& c = GetParam();
    OpenImage image(c.file);
    snImageDecoder& d = image.Decoder();
    EXPECT_EQ(d.format, uint32_t(SN_IMAGE_FORMAT_GIF));
    EXPECT_EQ(d.width, c.width);
    // The next line reads frameCount entries through a raw pointer, so the count has to be right
    // first.
    ASSERT_EQ(d.frameCount, c.startTimes.size());
    EXPECT_EQ(std::vector<uint32_t>(d.frameTimes, d.frameTimes + d.frameCount), c.startTimes);
    EXPECT_EQ(d.duration, c.duration);
    for (size_t i = 0; i < c.firstPixels.size(); ++i) {
        std::vector<uint32_t> pixels = image.Frame(int(i));
        // Guards pixels[0], which an empty vector does not have.
        ASSERT_FALSE(pixels.empty()) << "frame " << i;
        EXPECT_EQ(pixels[0], c.firstPixels[i]) << "frame " << i;
    }
}

// In dispose-previous.gif the first pixel goes red, green, red: the green of the second frame is
// undone before the third is drawn.
INSTANTIATE_TEST_SUITE_P(
    Files, Animation,
    testing::Values(
        AnimationCase{"anim.gif", 4, {0, 100, 300}, 400, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF}},
        // Delays below 20 ms play as 100 ms, as in browsers.
        AnimationCase{"nodelay.gif", 2, {0, 100}, 200, {0xFFFF0000, 0xFF0000FF}},
        AnimationCase{"dispose-previous.gif", 4, {0, 100, 200}, 300,
                      {0xFFFF0000, 0xFF00FF00, 0xFFFF0000}}));

// The third frame must show the first one's red with its own blue 2 x 2 square at the bottom
// right. Any green left over would mean the second frame was not taken back.
TEST(Animation, RestorePreviousDisposalRestoresTheFrameBeforeIt)
{
    OpenImage image("dispose-previous.gif");
    std::vector<uint32_t> last = image.Frame(2);
    ASSERT_EQ(last.size(), 16u);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(last[size_t(y * 4 + x)], x >= 2 && y >= 2 ? 0xFF0000FFu : 0xFFFF0000u)
                << x << "," << y;
}

// GIF frames build on earlier ones, so starting with the last and then going back shows that a
// result does not depend on which frame was asked for before.
TEST(Animation, FramesDecodeInAnyOrder)
{
    OpenImage image("anim.gif");
    EXPECT_EQ(image.Frame(2)[0], 0xFF0000FFu);
    EXPECT_EQ(image.Frame(0)[0], 0xFFFF0000u);
    EXPECT_EQ(image.Frame(1)[0], 0xFF00FF00u);
}

// Destinations -------------------------------------------------------------------------------

TEST(FrameDestination, RefusesWhatItCannotFill)
{
    OpenImage image("alpha.png");
    snImageDecoder& d = image.Decoder();
    // Eight words for the 4 x 2 picture, filled with a marker so that any write by a refused call
    // shows up in the comparison at the end.
    std::vector<uint32_t> pixels(8, 0x12345678);
    d.pixels = pixels.data();
    // Exactly one row, 4 pixels of 4 bytes, so the next two calls can fail only because of the
    // index.
    d.pitch = 16;
    EXPECT_EQ(snReadImageFrame(&d, -1), 0);
    EXPECT_EQ(snReadImageFrame(&d, 1), 0);
    d.pitch = 12; // narrower than a row
    EXPECT_EQ(snReadImageFrame(&d, 0), 0);
    d.pixels = nullptr;
    // The pitch is valid again, which leaves the null destination as the only reason to refuse.
    d.pitch = 16;
    EXPECT_EQ(snReadImageFrame(&d, 0), 0);
    EXPECT_EQ(pixels, std::vector<uint32_t>(8, 0x12345678));
    EXPECT_EQ(snReadImageFrame(nullptr, 0), 0);
}

TEST(FrameDestination, HonoursPitchPaddingAndBottomUpRows)
{
    OpenImage image("alpha.png");
    snImageDecoder& d = image.Decoder();
    const uint32_t untouched = 0xDEADBEEF;
    // Two rows of 6 words for a picture 4 wide, so words 4, 5, 10 and 11 are padding that must
    // keep the marker.
    std::vector<uint32_t> padded(2 * 6, untouched);
    d.pixels = padded.data();
    d.pitch = 6 * 4;
    ASSERT_EQ(snReadImageFrame(&d, 0), 1);
    EXPECT_EQ(padded[0], 0xFFFF0000u);
    EXPECT_EQ(padded[4], untouched);
    // Row 1 starts one pitch further on, at word 6, not at word 4.
    EXPECT_EQ(padded[6], 0xFF0A141Eu);
    EXPECT_EQ(padded[11], untouched);

    std::vector<uint32_t> flipped(8, untouched);
    d.pixels = flipped.data() + 4; // row 0 is the last row in memory
    // Each row starts 16 bytes before the previous one: row 0 at word 4, row 1 at word 0.
    d.pitch = -16;
    ASSERT_EQ(snReadImageFrame(&d, 0), 1);
    EXPECT_EQ(flipped[4], 0xFFFF0000u);
    EXPECT_EQ(flipped[0], 0xFF0A141Eu);
}

// Streams and the record's lifetime -----------------------------------------------------------

TEST(DecoderStream, SmallReadsGiveTheSamePicture)
{
    // With at most 7 bytes per read, even the 13 bytes of GIF signature and screen descriptor
    // arrive in two parts. The decoder has to keep reading until it has what it needs instead of
    // taking a short read for the end.
    MemoryStream trickle(ReadFileBytes(kImages + "anim.gif"), 7);
    snImageDecoder d;
    snCreateDecoder(&d);
    d.stream = trickle.Stream();
    snReadImageInfo(&d);
    EXPECT_EQ(d.width, 4);
    EXPECT_EQ(d.frameCount, 3u);
    snDestroyDecoder(&d);
}

TEST(DecoderStream, MissingOrFailingStreamGivesNoPicture)
{
    snImageDecoder d;
    snCreateDecoder(&d);
    // No stream has been attached yet; the record must come out empty.
    snReadImageInfo(&d);
    EXPECT_EQ(d.width, 0);
    EXPECT_EQ(d.frameCount, 0u);

    MemoryStream failing(ReadFileBytes(kImages + "alpha.png"));
    // The bytes are those of a good picture, so only the failing reads can explain the empty
    // result.
    failing.Break();
    d.stream = failing.Stream();
    snReadImageInfo(&d);
    EXPECT_EQ(d.width, 0);
    EXPECT_EQ(d.height, 0);
    snDestroyDecoder(&d);
    // These calls have no result to check; the test passes if null is accepted without a crash.
    snReadImageInfo(nullptr);
    snDestroyDecoder(nullptr);
    snCreateDecoder(nullptr);
}

// One record is read twice without a destroy in between. The second read must leave nothing of the
// first: 3 frames become 1, and the extension that anim.gif lacks appears.
TEST(DecoderRecord, RereadingReplacesAndDestroyKeepsTheStream)
{
    MemoryStream first(ReadFileBytes(kImages + "anim.gif"));
    MemoryStream second(ReadFileBytes(kImages + "key24.bmp"));
    snImageDecoder d;
    snCreateDecoder(&d);
    d.stream = first.Stream();
    snReadImageInfo(&d);
    ASSERT_EQ(d.frameCount, 3u);
    d.stream = second.Stream();
    snReadImageInfo(&d);
    EXPECT_EQ(d.width, 3);
    EXPECT_EQ(d.frameCount, 1u);
    EXPECT_NE(d.extension, nullptr);
    snDestroyDecoder(&d);
    // The stream belongs to the caller, so destroying clears the results but keeps the pointer.
    EXPECT_EQ(d.stream, second.Stream());
    EXPECT_EQ(d.width, 0);
    EXPECT_EQ(d.frameCount, 0u);
    EXPECT_EQ(d.frameTimes, nullptr);
    EXPECT_EQ(d.extension, nullptr);
    // A destroyed record can still be asked for a frame; the answer is 0.
    EXPECT_EQ(snReadImageFrame(&d, 0), 0);
}

// Damaged and hostile files --------------------------------------------------------------------

struct HostileCase {
    const char* file;
    bool refused; // true: no picture at all; false: whatever decoded must be consistent
};

class HostileFile : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileFile, NeverCrashesAndStaysConsistent)
{
    const HostileCase& c = GetParam();
    OpenImage image(std::string("malformed/") + c.file);
    ASSERT_TRUE(image.Opened());
    snImageDecoder& d = image.Decoder();
    // A refused file must look the same as no picture: no size, no frames, no pixels.
    if (c.refused) {
        EXPECT_EQ(d.width, 0);
        EXPECT_EQ(d.height, 0);
        EXPECT_EQ(d.frameCount, 0u);
        EXPECT_EQ(image.Frame(0).size(), 0u);
        return;
    }
    // Damaged files not marked as refused may still give nothing, but then there must be no frames
    // either.
    if (d.width == 0 || d.height == 0) {
        EXPECT_EQ(d.frameCount, 0u);
        return;
    }
    ASSERT_GE(d.frameCount, 1u);
    // Every frame the record announces has to decode, and start times must strictly increase, so
    // no two frames share a moment.
    for (uint32_t i = 0; i < d.frameCount; ++i) {
        if (i > 0) {
            EXPECT_LT(d.frameTimes[i - 1], d.frameTimes[i]);
        }
        EXPECT_FALSE(image.Frame(int(i)).empty()) << "frame " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, HostileFile,
    testing::Values(HostileCase{"empty.png", true}, HostileCase{"text.png", true},
                    HostileCase{"garbage.png", true}, HostileCase{"huge.png", true},
                    HostileCase{"area.png", true}, HostileCase{"huge.gif", true},
                    HostileCase{"lying.bmp", true}, HostileCase{"truncated.png", false},
                    HostileCase{"truncated.jpg", false}, HostileCase{"truncated.gif", false},
                    HostileCase{"truncated.bmp", true}, HostileCase{"huffman.jpg", true},
                    HostileCase{"undefined-huffman.jpg", true},
                    HostileCase{"unknown-compression.bmp", true},
                    HostileCase{"idat-claims-2gb.png", true}),
    FileTestName<HostileCase>);

// The process's pixel budget --------------------------------------------------------------------

std::vector<std::string> g_imageMessages;

// The output callback takes only the text and no context pointer, so the messages are collected in
// a global.
void SNIMAGE_CALL CatchImageMessage(const char* message) { g_imageMessages.push_back(message); }

class PixelBudget : public testing::Test {
protected:
    void SetUp() override
    {
        // The list outlives each test, so messages from an earlier one would spoil the exact
        // comparisons.
        g_imageMessages.clear();
        snSetImageOutput(&CatchImageMessage);
    }
    // Unhooks the callback so that later tests do not add to the list.
    void TearDown() override { snSetImageOutput(nullptr); }
};

// Decoding this canvas alone would hold 5 x 8192 x 4096 pixels: refused before anything is
// taken, with a message.
TEST_F(PixelBudget, OneFileBeyondTheBudgetIsRefusedWithAMessage)
{
    // That is 167772160 pixels against a limit of 134217728, so this file is refused even with no
    // other decoder open.
    OpenImage image("malformed/huge-canvas.gif");
    EXPECT_EQ(image.Decoder().width, 0);
    EXPECT_EQ(image.Decoder().frameCount, 0u);
    EXPECT_EQ(g_imageMessages,
              std::vector<std::string>{"[snImage]:an image of 8192x4096 pixels is refused: "
                                       "decoded images would hold more than 134217728 pixels"});
}

// Two decoders hold 8192 x 8192 pixels each, all the budget: a third picture is refused until
// one of them is destroyed.
TEST_F(PixelBudget, DecodersTogetherStayWithinTheBudget)
{
    // Held by pointer so that it can be destroyed in the middle of the test.
    auto first = std::make_unique<OpenImage>("big/big-palette.png");
    OpenImage second("big/big-palette.png");
    ASSERT_EQ(first->Decoder().width, 8192);
    ASSERT_EQ(second.Decoder().width, 8192);
    // 2 x 8192 x 8192 is exactly 134217728: reaching the limit is allowed, and only going beyond
    // it is refused.
    EXPECT_TRUE(g_imageMessages.empty());
    {
        // Even 64 pixels more are too many now.
        OpenImage third("photo.jpg");
        EXPECT_EQ(third.Decoder().width, 0);
        EXPECT_EQ(g_imageMessages,
                  std::vector<std::string>{"[snImage]:an image of 8x8 pixels is refused: decoded "
                                           "images would hold more than 134217728 pixels"});
    }
    // Gives back half the budget, so the same small file now opens.
    first.reset();
    OpenImage again("photo.jpg");
    EXPECT_EQ(again.Decoder().width, 8);
}

} // namespace
