// The exported functions. No exception leaves them: running out of memory draws nothing and
// says so once.
#include <algorithm>
#include <cstdint>
#include <new>

#include "CanvasTarget.h"
#include "DebugOutput.h"
#include "FontElementReader.h"
#include "FontRegistry.h"
#include "TextLayout.h"
#include "TextMessages.h"
#include "TextPainter.h"
#include "Utf8.h"
#include "snTextRender.h"

namespace {

sntext::Rect64 ToRect64(const snGraphicRect& rect)
{
    return {rect.left, rect.top, rect.right, rect.bottom};
}

// The code points to lay out: at most kMaxLaidOutCodePoints, with a message when cut.
std::u32string CodePointsToLayOut(const char* function, const char* text)
{
    // Decoding stops at the limit, so the rest of a huge text costs neither memory nor time here.
    bool cut = false;
    std::u32string codePoints = sntext::DecodeUtf8(text, sntext::kMaxLaidOutCodePoints, cut);
    if (cut)
        sntext::TextMessages::Instance().TooLong(function, text);
    return codePoints;
}

} // namespace

// Draws in four steps: get the canvas pixels for the rectangle, find the font, lay out what the
// clip shows, and paint it. When one of the first two fails, the call returns without drawing.
extern "C" SNTEXTRENDER_API void SNTEXTRENDER_CALL snDrawText(snGraphicCanvas* canvas,
                                                              const snGraphicRect* rect,
                                                              const char* text, uint32_t flags,
                                                              uint32_t color,
                                                              const char* fontName)
{
    // Text that is empty or fully transparent leaves before the canvas is touched.
    if (!canvas || !rect || !text || !*text || (color >> 24) == 0)
        return;
    try {
        const sntext::Rect64 box = ToRect64(*rect);
        sntext::CanvasTarget target(canvas, box);
        if (!target.Locked())
            return;
        const sntext::Font* font = sntext::FontRegistry::Instance().Find(fontName);
        if (!font)
            return;
        sntext::LayoutNeeds needs;
        // Layout gets the same clip that PaintText tests against, so glyphs are placed just for
        // lines that can be painted.
        needs.shown = target.Target().clip;
        const sntext::TextLayout layout = sntext::LayOutText(
            *font, CodePointsToLayOut("snDrawText", text), flags, box, needs);
        sntext::PaintText(layout, *font, color, target.Target());
    } catch (const std::bad_alloc&) {
        sntext::TextMessages::Instance().OutOfMemory("snDrawText", text);
    }
}

// Answers 1 with the bounds of the laid-out lines in measured, or 0 with measured left as it was.
// The rectangle is copied before the result is written, so rect and measured may be the same
// object. Null text is measured as empty text and gives an empty rectangle at the aligned
// position.
extern "C" SNTEXTRENDER_API int SNTEXTRENDER_CALL snMeasureText(const snGraphicRect* rect,
                                                                const char* text, uint32_t flags,
                                                                const char* fontName,
                                                                snGraphicRect* measured)
{
    if (!rect || !measured)
        return 0;
    try {
        const sntext::Font* font = sntext::FontRegistry::Instance().Find(fontName);
        if (!font)
            return 0;
        sntext::LayoutNeeds needs;
        // The shown band keeps its huge default, so lines are not left out for being out of sight
        // and the bounds include them.
        needs.glyphs = false;
        const sntext::Rect64 bounds =
            sntext::LayOutText(*font, CodePointsToLayOut("snMeasureText", text ? text : ""),
                               flags, ToRect64(*rect), needs)
                .bounds;
        // Layout works in 64 bits, and a long text near the edge of the 32-bit range can pass it.
        // Values stop at the limit instead of wrapping round: 2147483700 becomes 2147483647.
        auto clamp = [](int64_t v) {
            return int32_t(std::min<int64_t>(std::max<int64_t>(v, INT32_MIN), INT32_MAX));
        };
        *measured = {clamp(bounds.left), clamp(bounds.top), clamp(bounds.right),
                     clamp(bounds.bottom)};
        return 1;
    } catch (const std::bad_alloc&) {
        // The message measures the text with strlen, so null is replaced here too.
        sntext::TextMessages::Instance().OutOfMemory("snMeasureText", text ? text : "");
        return 0;
    }
}

extern "C" SNTEXTRENDER_API void SNTEXTRENDER_CALL snRegisterFont(const snOrvixTag* element)
{
    try {
        // One element can define several fonts. When memory runs out the loop ends there, without
        // a message, and fonts already registered are not taken back here.
        for (const sntext::FontDefinition& font : sntext::ReadFontElement(element))
            sntext::FontRegistry::Instance().Register(font);
    } catch (const std::bad_alloc&) {
    }
}

extern "C" SNTEXTRENDER_API void SNTEXTRENDER_CALL snSetFontFolder(const char* folder)
{
    try {
        // Null reaches the registry as an empty string.
        sntext::FontRegistry::Instance().SetFolder(folder ? folder : "");
    } catch (const std::bad_alloc&) {
    }
}

extern "C" SNTEXTRENDER_API void SNTEXTRENDER_CALL snSetTextRenderOutput(
    snTextRenderOutput output)
{
    sntext::SetMessageOutput(output);
}
