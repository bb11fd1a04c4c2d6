/* snTextRender: fonts registered from markup elements, and UTF-8 text shaped (HarfBuzz),
 * laid out and drawn with anti-aliasing (FreeType) onto snGraphic canvases.
 *
 * Fonts are known by name. A font element (see docs/font-element.md) registers one or more
 * names; "app.default" is the font of texts that name none. A name nobody registered draws
 * with "app.default", and without that with a face found on the system, so text is never
 * lost for want of a font.
 *
 * All functions use the C calling convention (cdecl), accept null pointers, and run on one
 * thread at a time (the user-interface thread). */
#ifndef SNTEXTRENDER_H
#define SNTEXTRENDER_H

#include <stdint.h>

#include "snGraphic.h"
#include "snOrvix.h"

#if defined(_WIN32)
#  if defined(SNTEXTRENDER_BUILD)
#    define SNTEXTRENDER_API __declspec(dllexport)
#  else
#    define SNTEXTRENDER_API __declspec(dllimport)
#  endif
#  define SNTEXTRENDER_CALL __cdecl
#else
#  define SNTEXTRENDER_API __attribute__((visibility("default")))
#  define SNTEXTRENDER_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Alignment flags: the values of the Windows DT_* flags of the same names. */
enum snTextAlign {
    SN_DT_LEFT = 0x0,
    SN_DT_TOP = 0x0,
    SN_DT_CENTER = 0x1,          /* each line centred horizontally */
    SN_DT_RIGHT = 0x2,           /* each line against the right edge */
    SN_DT_VCENTER = 0x4,         /* the block of lines centred vertically */
    SN_DT_BOTTOM = 0x8,          /* the block of lines against the bottom edge */
    SN_DT_WORDBREAK = 0x10,      /* lines wrap at word boundaries to fit the width */
    SN_DT_SINGLELINE = 0x20,     /* one line: line breaks in the text draw as spaces */
    SN_DT_END_ELLIPSIS = 0x8000  /* a line cut by the rectangle ends in "..." */
};

/* Draws text (zero-terminated UTF-8; invalid bytes draw as U+FFFD) into rect (logical
 * coordinates of the canvas) with the alignment flags, in color (0xAARRGGBB with the colour
 * channels premultiplied by alpha), with the named font (null or empty: "app.default").
 * The glyphs are blended over the canvas and kept inside rect and the canvas clip. */
SNTEXTRENDER_API void SNTEXTRENDER_CALL snDrawText(snGraphicCanvas* canvas,
                                                   const snGraphicRect* rect, const char* text,
                                                   uint32_t flags, uint32_t color,
                                                   const char* fontName);

/* Measures what snDrawText would draw: the smallest rectangle holding every line box
 * (line height by advance width) laid out in rect with the same flags and font. Non-zero
 * when there is a font to measure with; an empty text gives an empty rectangle at the
 * aligned position. */
SNTEXTRENDER_API int SNTEXTRENDER_CALL snMeasureText(const snGraphicRect* rect,
                                                     const char* text, uint32_t flags,
                                                     const char* fontName,
                                                     snGraphicRect* measured);

/* Registers the fonts an element describes: the element itself when it is a "Font" element
 * or carries a "name" attribute, and each of its "Font" children. A name registered again
 * is replaced. */
SNTEXTRENDER_API void SNTEXTRENDER_CALL snRegisterFont(const snOrvixTag* element);

/* The folder that relative "file" paths of later snRegisterFont calls are resolved against
 * (UTF-8; a document's folder); null or empty: the working directory only. A file not found
 * there is looked up in the working directory too. */
SNTEXTRENDER_API void SNTEXTRENDER_CALL snSetFontFolder(const char* folder);

/* Where the library's messages (bad font elements, fonts that cannot be loaded, texts too
 * long or too large to lay out) go, each without its line feed. By default the system's
 * debug output: OutputDebugStringA on Windows, standard error elsewhere. The engine passes
 * its own output so that they reach the same place as its messages. Null: the default. */
typedef void (SNTEXTRENDER_CALL *snTextRenderOutput)(const char* message);
SNTEXTRENDER_API void SNTEXTRENDER_CALL snSetTextRenderOutput(snTextRenderOutput output);

#ifdef __cplusplus
}
#endif

#endif /* SNTEXTRENDER_H */
