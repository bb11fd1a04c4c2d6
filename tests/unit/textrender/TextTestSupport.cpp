/*
 * Supplies the text tests with fonts, canvases and readable pixels. Font attributes are put into a
 * markup string, parsed and registered with the renderer; drawings go to a canvas whose bits are
 * copied into a plain vector that tests can compare or reduce to a bounding box. The font
 * registry, the caches and the debug sink are shared by the whole process, so the fixture resets
 * them before each test and detaches its sink afterwards.
 */
#include "TextTestSupport.h"

#include <cstdio>

#include "DebugOutput.h"
#include "FontRegistry.h"
#include "GlyphCache.h"
#include "Shaper.h"

namespace texttest {

namespace {

bool Readable(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    std::fclose(file);
    return true;
}

// The context is the vector that SetUp passed along with this function; the message is copied into
// it.
void Collect(const char* message, void* context)
{
    static_cast<std::vector<std::string>*>(context)->push_back(message);
}

} // namespace

std::string TestFontPath()
{
    const std::string system = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    return Readable(system) ? system : std::string(SN_FIXTURES_DIR) + "/fonts/DejaVuSans.ttf";
}

Markup ParseMarkup(const std::string& text)
{
    snOrvixParser* parser = snCreateOrvixParser();
    snParserOrvixBuffer(parser, text.data(), int(text.size()), 1);
    // Markup takes the root before the parser is deleted, and the tree is used after that, so the
    // order must stay.
    Markup root(snGetParserOrvix(parser, 1));
    snDeleteOrvixParser(parser);
    // ASSERT_NE cannot be used in a function that returns a value, so after a failure the caller
    // still receives a null root.
    EXPECT_NE(root, nullptr) << text;
    return root;
}

void RegisterTestFont(const std::string& name, int size, const std::string& extra)
{
    Markup font = ParseMarkup("<Font name=\"" + name + "\" file=\"" + TestFontPath() +
                              "\" size=\"" + std::to_string(size) + "\" " + extra + "/>");
    // The markup is deleted when this function returns.
    snRegisterFont(font.get());
}

Canvas MakeCanvas(int width, int height) { return Canvas(CreateCanvas(width, height, 0)); }

std::vector<uint32_t> Pixels(snGraphicCanvas* canvas, int width, int height)
{
    std::vector<uint32_t> pixels(size_t(width) * size_t(height));
    snGraphicLock lock{};
    if (!LockCanvasBits(canvas, &lock, nullptr))
        return {};
    for (int y = 0; y < height; ++y) {
        // The pitch is in bytes and may differ from width * 4, so rows are stepped on a char
        // pointer and copied one at a time.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const char*>(lock.bits) +
                                                            ptrdiff_t(y) * lock.pitch);
        std::copy(row, row + width, pixels.begin() + ptrdiff_t(y) * width);
    }
    UnlockCanvasBits(canvas, nullptr);
    return pixels;
}

snGraphicRect InkBox(const std::vector<uint32_t>& pixels, int width, int height)
{
    // Starts inside out, so the first inked pixel sets all four sides: one at (5, 7) gives {5, 7,
    // 6, 8}. Without ink it stays inverted and is reported as zeros.
    snGraphicRect box{width, height, 0, 0};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if ((pixels[size_t(y) * size_t(width) + size_t(x)] >> 24) == 0)
                continue;
            box.left = std::min(box.left, x);
            box.top = std::min(box.top, y);
            box.right = std::max(box.right, x + 1);
            box.bottom = std::max(box.bottom, y + 1);
        }
    }
    return IsEmpty(box) ? snGraphicRect{0, 0, 0, 0} : box;
}

bool IsEmpty(const snGraphicRect& rect) { return rect.right <= rect.left || rect.bottom <= rect.top; }

void TextRenderFixture::SetUp()
{
    sntext::FontRegistry::Instance().Clear();
    sntext::TheGlyphCache().Clear();
    sntext::TheShapingCache().Clear();
    sntext::SetDebugSink(Collect, &messages);
}

// The sink holds a pointer to this fixture's `messages`, which would dangle once the test object
// is gone.
void TextRenderFixture::TearDown() { sntext::SetDebugSink(nullptr, nullptr); }

std::vector<uint32_t> TextRenderFixture::Draw(int width, int height, const snGraphicRect& rect,
                                              const char* text, uint32_t flags, uint32_t color,
                                              const char* font)
{
    Canvas canvas = MakeCanvas(width, height);
    snDrawText(canvas.get(), &rect, text, flags, color, font);
    return Pixels(canvas.get(), width, height);
}

snGraphicRect TextRenderFixture::Measure(const snGraphicRect& rect, const char* text,
                                         uint32_t flags, const char* font)
{
    snGraphicRect measured{};
    EXPECT_EQ(snMeasureText(&rect, text, flags, font, &measured), 1);
    return measured;
}

} // namespace texttest
