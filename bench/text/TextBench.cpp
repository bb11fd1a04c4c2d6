// Redraw cost of one text with the glyph and shaping caches cold and warm.
//
//   DrawText/Cold  both caches emptied before every draw: each glyph is rasterised with
//                  FreeType and the text shaped with HarfBuzz, as on its first appearance;
//   DrawText/Warm  the same draw again and again: glyphs and shaping come from the caches.
//
// Items are draws of the 200-character text, word-wrapped in a 400 x 300 rectangle at
// 13 pixels. Ratio = Cold time / Warm time per draw:
//   bench/ratios.py OUT.json --pair DrawText/Cold DrawText/Warm
//
//   Wrapped/12KB, Wrapped/120KB  one draw of a word-wrapped text of that many bytes (seeded
//                  words of 2 to 9 letters) into the same rectangle, warm caches. Layout
//                  linear in the text gives a ratio near 10 (goal 12 or less):
//   bench/ratios.py OUT.json --pair Wrapped/120KB Wrapped/12KB
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>

#include "FontRegistry.h"
#include "GlyphCache.h"
#include "Shaper.h"
#include "snGraphic.h"
#include "snOrvix.h"
#include "snTextRender.h"

namespace {

const char kText[] =
    "Retained-mode user interfaces redraw the same labels again and again: button captions, "
    "list rows and tooltips. Caching glyph bitmaps and shaped runs makes the second draw a "
    "fast blend of cached pixels";
static_assert(sizeof kText - 1 == 200, "the benchmark text has 200 characters");

const snGraphicRect kRect{0, 0, 400, 300};

std::string FontPath()
{
    const char* system = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (std::FILE* file = std::fopen(system, "rb")) {
        std::fclose(file);
        return system;
    }
    return std::string(SN_BENCH_FIXTURES_DIR) + "/fonts/DejaVuSans.ttf";
}

void RegisterFont()
{
    const std::string markup =
        "<Font name=\"app.default\" file=\"" + FontPath() + "\" size=\"13\"/>";
    snOrvixParser* parser = snCreateOrvixParser();
    snParserOrvixBuffer(parser, markup.data(), int(markup.size()), 1);
    snOrvixTag* root = snGetParserOrvix(parser, 1);
    snDeleteOrvixParser(parser);
    snRegisterFont(root);
    snDeleteOrvixTag(root);
}

void DrawText(benchmark::State& state, bool cold)
{
    RegisterFont();
    snGraphicCanvas* canvas = CreateCanvas(kRect.right, kRect.bottom, 0);
    snDrawText(canvas, &kRect, kText, SN_DT_WORDBREAK, 0xFF000000, nullptr);
    for (auto _ : state) {
        if (cold) {
            sntext::TheGlyphCache().Clear();
            sntext::TheShapingCache().Clear();
        }
        snDrawText(canvas, &kRect, kText, SN_DT_WORDBREAK, 0xFF000000, nullptr);
    }
    state.SetItemsProcessed(state.iterations());
    DeleteCanvas(canvas);
}

void Cold(benchmark::State& state) { DrawText(state, true); }
void Warm(benchmark::State& state) { DrawText(state, false); }

// About `bytes` bytes of seeded words of 2 to 9 letters, separated by spaces.
std::string WordText(size_t bytes)
{
    std::mt19937 random(5);
    std::uniform_int_distribution<int> length(2, 9);
    std::uniform_int_distribution<int> letter('a', 'z');
    std::string text;
    while (text.size() < bytes) {
        for (int n = length(random); n > 0; --n)
            text += char(letter(random));
        text += ' ';
    }
    text.resize(bytes);
    return text;
}

void Wrapped(benchmark::State& state, size_t bytes)
{
    RegisterFont();
    const std::string text = WordText(bytes);
    snGraphicCanvas* canvas = CreateCanvas(kRect.right, kRect.bottom, 0);
    for (auto _ : state)
        snDrawText(canvas, &kRect, text.c_str(), SN_DT_WORDBREAK, 0xFF000000, nullptr);
    state.SetBytesProcessed(state.iterations() * int64_t(bytes));
    DeleteCanvas(canvas);
}

BENCHMARK(Cold)->Name("DrawText/Cold")->Unit(benchmark::kMicrosecond);
BENCHMARK(Warm)->Name("DrawText/Warm")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Wrapped, 12KB, 12 * 1024)->Name("Wrapped/12KB")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Wrapped, 120KB, 120 * 1024)->Name("Wrapped/120KB")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
