// Canvases, markup and a test font for the text renderer's tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "snGraphic.h"
#include "snOrvix.h"
#include "snTextRender.h"

namespace texttest {

// DejaVu Sans: the system's copy when there is one, else the one beside the fixtures.
std::string TestFontPath();

struct MarkupDeleter {
    void operator()(snOrvixTag* tag) const { snDeleteOrvixTag(tag); }
};
using Markup = std::unique_ptr<snOrvixTag, MarkupDeleter>;

// The root element of a markup text; fails the test when it does not parse.
Markup ParseMarkup(const std::string& text);

// Registers `name` with the test font at `size` pixels and optional extra attributes.
void RegisterTestFont(const std::string& name, int size, const std::string& extra = "");

struct CanvasDeleter {
    void operator()(snGraphicCanvas* canvas) const { DeleteCanvas(canvas); }
};
using Canvas = std::unique_ptr<snGraphicCanvas, CanvasDeleter>;

Canvas MakeCanvas(int width, int height);

// The canvas pixels, row by row (0xAARRGGBB, premultiplied).
std::vector<uint32_t> Pixels(snGraphicCanvas* canvas, int width, int height);

// Bounding box of the pixels with any alpha; empty (0,0,0,0) when there are none.
snGraphicRect InkBox(const std::vector<uint32_t>& pixels, int width, int height);

bool IsEmpty(const snGraphicRect& rect);

// Collects what the renderer writes to the debug output, and starts every test with no
// fonts, empty caches and no font folder.
class TextRenderFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::vector<std::string> messages;

    // Draws into a fresh canvas and answers its pixels.
    std::vector<uint32_t> Draw(int width, int height, const snGraphicRect& rect,
                               const char* text, uint32_t flags, uint32_t color = 0xFF000000,
                               const char* font = "app.default");
    snGraphicRect Measure(const snGraphicRect& rect, const char* text, uint32_t flags,
                          const char* font = "app.default");
};

} // namespace texttest
