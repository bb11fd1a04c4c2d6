// The exported functions. No exception leaves them: running out of memory draws nothing.
#include <algorithm>
#include <cstdint>
#include <new>

#include "CanvasTarget.h"
#include "FontElementReader.h"
#include "FontRegistry.h"
#include "TextLayout.h"
#include "TextPainter.h"
#include "Utf8.h"
#include "snTextRender.h"

namespace {

sntext::Rect64 ToRect64(const snGraphicRect& rect)
{
    return {rect.left, rect.top, rect.right, rect.bottom};
}

} // namespace

extern "C" SNTEXTRENDER_API void SNTEXTRENDER_CALL snDrawText(snGraphicCanvas* canvas,
                                                              const snGraphicRect* rect,
                                                              const char* text, uint32_t flags,
                                                              uint32_t color,
                                                              const char* fontName)
{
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
        const sntext::TextLayout layout =
            sntext::LayOutText(*font, sntext::DecodeUtf8(text), flags, box);
        sntext::PaintText(layout, *font, color, target.Target());
    } catch (const std::bad_alloc&) {
    }
}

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
        const sntext::Rect64 bounds =
            sntext::LayOutText(*font, sntext::DecodeUtf8(text), flags, ToRect64(*rect)).bounds;
        auto clamp = [](int64_t v) {
            return int32_t(std::min<int64_t>(std::max<int64_t>(v, INT32_MIN), INT32_MAX));
        };
        *measured = {clamp(bounds.left), clamp(bounds.top), clamp(bounds.right),
                     clamp(bounds.bottom)};
        return 1;
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

extern "C" SNTEXTRENDER_API void SNTEXTRENDER_CALL snRegisterFont(const snOrvixTag* element)
{
    try {
        for (const sntext::FontDefinition& font : sntext::ReadFontElement(element))
            sntext::FontRegistry::Instance().Register(font);
    } catch (const std::bad_alloc&) {
    }
}

extern "C" SNTEXTRENDER_API void SNTEXTRENDER_CALL snSetFontFolder(const char* folder)
{
    try {
        sntext::FontRegistry::Instance().SetFolder(folder ? folder : "");
    } catch (const std::bad_alloc&) {
    }
}
