// Measures and draws arbitrary bytes as text with any flags, in any rectangle, on a canvas
// with any clip and origin, in faces of several sizes and styles. Drawing may change only
// pixels inside both the rectangle and the clip; measuring always answers an ordered
// rectangle.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "snGraphic.h"
#include "snOrvix.h"
#include "snTextRender.h"

#include "../FuzzRequire.h"

namespace {

constexpr int32_t kCanvasWidth = 96;
constexpr int32_t kCanvasHeight = 64;
constexpr uint32_t kBackground = 0x80402010u; // premultiplied, half transparent
// RegisterFonts registers the first four; "unknown" stays unregistered, so drawing with a missing
// font name is tried too.
const char* const kFonts[] = {"app.default", "tiny", "big", "styled", "unknown"};

class Input {
public:
    Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    // Reads big-endian: the bytes 12 34 give 0x1234. Past the end of the input it yields zero
    // bytes, so a short input still fills every parameter.
    uint32_t Word(size_t bytes)
    {
        uint32_t value = 0;
        for (size_t i = 0; i < bytes; ++i)
            value = value << 8 | (at_ < size_ ? data_[at_++] : 0);
        return value;
    }
    // Mostly near the canvas, sometimes anything at all.
    int32_t Coordinate()
    {
        const uint32_t kind = Word(1);
        // 240 of the 256 kinds take this path and give -128 to 190; the others read four more
        // bytes and can reach the ends of the 32-bit range.
        if (kind < 0xF0)
            return int32_t(int8_t(Word(1))) + int32_t(kind % 64);
        return int32_t(Word(4));
    }
    // Does not advance the position, so it has to be the last read.
    std::string Rest() const
    {
        return at_ < size_ ? std::string(reinterpret_cast<const char*>(data_ + at_), size_ - at_)
                           : std::string();
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

// Leaves the window origin at 0,0, so the caller must set its own origin after this call, not
// before.
std::vector<uint32_t> Pixels(snGraphicCanvas* canvas)
{
    snGraphicLock lock{};
    SetWindowOrg(canvas, 0, 0, nullptr);
    Require(LockCanvasBits(canvas, &lock, nullptr) != 0);
    std::vector<uint32_t> pixels(size_t(kCanvasWidth) * kCanvasHeight);
    // Copied row by row because the pitch, not the width, gives the distance between rows.
    for (int32_t y = 0; y < kCanvasHeight; ++y)
        std::memcpy(&pixels[size_t(y) * kCanvasWidth],
                    static_cast<const char*>(lock.bits) + size_t(y) * size_t(lock.pitch),
                    size_t(kCanvasWidth) * 4);
    UnlockCanvasBits(canvas, nullptr);
    return pixels;
}

// The right and bottom edges are outside, so an empty or reversed rectangle contains no pixel. The
// 64-bit coordinates keep a pixel plus its origin from overflowing.
bool Inside(int64_t x, int64_t y, const snGraphicRect& r)
{
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

void RegisterFonts()
{
    const std::string file = std::string(SN_SOURCE_DIR) + "/tests/fixtures/fonts/DejaVuSans.ttf";
    const std::string markup =
        "<Resource><Font name=\"app.default\" file=\"" + file + "\" size=\"13\"/>"
        "<Font name=\"tiny\" file=\"" + file + "\" size=\"1\"/>"
        "<Font name=\"big\" file=\"" + file + "\" size=\"40\" bold=\"true\"/>"
        "<Font name=\"styled\" file=\"" + file +
        "\" size=\"9\" italic=\"true\" underline=\"true\"/></Resource>";
    snOrvixParser* parser = snCreateOrvixParser();
    snParserOrvixBuffer(parser, markup.data(), int(markup.size()), 1);
    snOrvixTag* root = snGetParserOrvix(parser, 1);
    snDeleteOrvixParser(parser);
    Require(root != nullptr);
    snRegisterFont(root);
    snDeleteOrvixTag(root);
}

} // namespace

// libFuzzer calls this once before the first input; the fonts then serve every run.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    RegisterFonts();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Input in(data, size);
    const uint32_t flags = in.Word(4);
    const char* font = kFonts[in.Word(1) % (sizeof kFonts / sizeof kFonts[0])];
    // The low bit keeps alpha from 1 to 255, never fully transparent.
    const uint32_t alpha = in.Word(1) | 1;
    // Each colour channel becomes 0 or alpha, so the colour is validly premultiplied and no
    // product carries into the next byte. Alpha 0x81 with the word 0x030201 gives 0x81810081.
    const uint32_t color = alpha << 24 | (in.Word(3) & 0x010101u) * alpha;
    // Braced initializers are evaluated left to right, which fixes the order in which the input's
    // bytes are used here and in the rectangles below.
    const snGraphicPoint origin{int32_t(int8_t(in.Word(1))), int32_t(int8_t(in.Word(1)))};
    snGraphicRect clip{in.Coordinate(), in.Coordinate(), in.Coordinate(), in.Coordinate()};
    const snGraphicRect rect{in.Coordinate(), in.Coordinate(), in.Coordinate(), in.Coordinate()};
    const std::string text = in.Rest();

    snGraphicRect measured{};
    Require(snMeasureText(&rect, text.c_str(), flags, font, &measured) == 1);
    Require(measured.left <= measured.right && measured.top <= measured.bottom);

    snGraphicCanvas* canvas = CreateCanvas(kCanvasWidth, kCanvasHeight, 0);
    Require(canvas != nullptr);
    const snGraphicRect whole{0, 0, kCanvasWidth, kCanvasHeight};
    FillSolidRectEx(canvas, kBackground, &whole, 0);
    const std::vector<uint32_t> before = Pixels(canvas);
    SetWindowOrg(canvas, origin.x, origin.y, nullptr);
    SetCanvasClip(canvas, &clip, nullptr);
    SetCanvasClip(canvas, nullptr, &clip); // the clip in force, cut to the canvas
    SetCanvasClip(canvas, &clip, nullptr);
    // The text is passed as a C string, so it ends at the input's first zero byte.
    snDrawText(canvas, &rect, text.c_str(), flags, color, font);
    const std::vector<uint32_t> after = Pixels(canvas);
    DeleteCanvas(canvas);

    for (int32_t y = 0; y < kCanvasHeight; ++y)
        for (int32_t x = 0; x < kCanvasWidth; ++x) {
            const size_t i = size_t(y) * kCanvasWidth + size_t(x);
            // The rectangle and the clip are in window coordinates, the snapshots in canvas
            // pixels: with origin.x 5, pixel 10 is tested as x 15.
            const int64_t lx = int64_t(x) + origin.x, ly = int64_t(y) + origin.y;
            if (!Inside(lx, ly, rect) || !Inside(lx, ly, clip))
                Require(before[i] == after[i]);
        }
    return 0;
}
