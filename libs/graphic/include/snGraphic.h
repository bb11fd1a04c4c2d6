/*
 * snGraphic: canvases and textures of the engine's compositor.
 *
 * Pixels. Canvases and textures hold premultiplied ARGB32: one uint32_t per pixel read as
 * 0xAARRGGBB, in memory the bytes blue, green, red, alpha. Every colour channel of a valid
 * pixel is at most its alpha. Whoever writes pixels through a lock (image decoders, text
 * renderers) writes premultiplied pixels; invalid ones are never fatal, blends saturate and
 * NormalizeTexture repairs them.
 *
 * Colours passed by value (snGraphicColor) are tagARGB values with straight alpha; the
 * library premultiplies them before it stores or blends them.
 *
 * Coordinates. Rectangles are left, top, right, bottom with right and bottom exclusive,
 * laid out like the engine's SNRect. Every rectangle passed with a canvas is in the
 * canvas's logical coordinates: after SetWindowOrg (x, y) the logical point (x, y) is the
 * canvas pixel (0, 0). Drawing is confined to the canvas's clip rectangle (a rectangle in
 * canvas pixels, set in logical coordinates) and to the canvas itself.
 *
 * Handles are opaque pointers. Every function accepts null handles and null pointers and
 * then does nothing (or answers 0); sizes outside the limits below create nothing.
 *
 * All functions use the C calling convention (cdecl) and run on one thread at a time.
 */
#ifndef SNGRAPHIC_H
#define SNGRAPHIC_H

#include <stdint.h>

#if defined(_WIN32)
#  if defined(SNGRAPHIC_BUILD)
#    define SNGRAPHIC_API __declspec(dllexport)
#  else
#    define SNGRAPHIC_API __declspec(dllimport)
#  endif
#  define SNGRAPHIC_CALL __cdecl
#else
#  define SNGRAPHIC_API __attribute__((visibility("default")))
#  define SNGRAPHIC_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Limits ------------------------------------------------------------------------------- */

/* Widest and tallest canvas or texture. */
#define SN_GRAPHIC_MAX_SIDE 16384
/* Most pixels of one canvas or texture: 64 Mi pixels, a 256 MiB buffer, already a quarter
   of a 32-bit process's address space. Larger requests fail with a null handle. */
#define SN_GRAPHIC_MAX_PIXELS (1 << 26)
/* Most slices of one texture: the slice count of image extension data is 16-bit. */
#define SN_GRAPHIC_MAX_SLICES 65535

/* Types --------------------------------------------------------------------------------- */

typedef struct snGraphicCanvas snGraphicCanvas;
typedef struct snGraphicTexture snGraphicTexture;

/* 0xAARRGGBB, straight alpha. */
typedef uint32_t snGraphicColor;

typedef struct snGraphicRect {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
} snGraphicRect;

typedef struct snGraphicPoint {
    int32_t x;
    int32_t y;
} snGraphicPoint;

/* Pixel lock record. On the 32-bit product the offsets are 0 width, 4 height, 8 pitch,
   12 pointer to the first row; 64-bit builds align the pointer naturally (offset 16). Pixel
   (x, y) of the locked block is ((uint32_t*)((char*)bits + y * pitch))[x]. */
typedef struct snGraphicLock {
    int32_t width;
    int32_t height;
    int32_t pitch;
    void* bits;
} snGraphicLock;

/* Filter value: laid out like a tagARGB whose alpha byte is the kind. In memory blue,
   green, red, kind; as a number 0xKKRRGGBB. */
typedef uint32_t snGraphicFilter;

/* Kind 0: the alpha byte is ignored; every pixel draws as opaque. */
#define SN_GRAPHIC_FILTER_OPAQUE 0
/* Kind 1: per-pixel alpha (the default of new canvases and textures). */
#define SN_GRAPHIC_FILTER_ALPHA 1
/* Kind 2: per-pixel alpha, and pixels whose red, green, blue bytes equal the filter's
   colour are not drawn at all. */
#define SN_GRAPHIC_FILTER_COLORKEY 2

#define SN_GRAPHIC_FILTER(kind, red, green, blue)                                           \
    ((snGraphicFilter)(((uint32_t)(kind) << 24) | ((uint32_t)((red) & 0xFF) << 16) |        \
                       ((uint32_t)((green) & 0xFF) << 8) | (uint32_t)((blue) & 0xFF)))

/* Mode record of SetTextureMode (20 bytes): the kind, then four values. */
typedef struct snGraphicMode {
    int32_t kind;
    int32_t values[4];
} snGraphicMode;

/* Stretch the source over the destination with bilinear filtering (values unused). */
#define SN_GRAPHIC_MODE_STRETCH 0
/* Nine-grid: values are the left, top, right, bottom insets of the source. Corners keep
   their size, edges stretch along their edge, the centre stretches both ways. When the
   destination is narrower (lower) than the two insets, the corners shrink in proportion. */
#define SN_GRAPHIC_MODE_NINEGRID 1
/* Tile: the source repeats unscaled from the destination's top-left corner. */
#define SN_GRAPHIC_MODE_TILE 2
/* Centre: the source is drawn unscaled, centred, cropped to the destination. */
#define SN_GRAPHIC_MODE_CENTER 3

/* Fill modes of FillSolidRectEx. */
/* Replace the pixels by the colour: colour 0 clears to fully transparent black. */
#define SN_GRAPHIC_FILL_COPY 0
/* Blend the colour over the pixels, like FillSolidRect. */
#define SN_GRAPHIC_FILL_BLEND 1

/* Canvases ------------------------------------------------------------------------------ */

/* A canvas of width x height pixels, cleared to transparent black, origin (0, 0), clip the
   whole canvas. flags is reserved: pass 0. Null when a side is below 1 or above
   SN_GRAPHIC_MAX_SIDE, the area above SN_GRAPHIC_MAX_PIXELS, or memory is short. */
SNGRAPHIC_API snGraphicCanvas* SNGRAPHIC_CALL CreateCanvas(int32_t width, int32_t height,
                                                           uint32_t flags);
SNGRAPHIC_API void SNGRAPHIC_CALL DeleteCanvas(snGraphicCanvas* canvas);

/* Sets the clip to clip (logical coordinates; null means the whole canvas). When previous
   is not null it receives the clip in force before, in logical coordinates, so that
   SetCanvasClip (canvas, &saved, NULL) restores it. */
SNGRAPHIC_API void SNGRAPHIC_CALL SetCanvasClip(snGraphicCanvas* canvas,
                                                const snGraphicRect* clip,
                                                snGraphicRect* previous);

/* The logical point that lands on canvas pixel (0, 0); (0, 0) for a null canvas. */
SNGRAPHIC_API void SNGRAPHIC_CALL GetWindowOrg(const snGraphicCanvas* canvas,
                                               snGraphicPoint* origin);

/* Afterwards drawing at (x, y) lands on canvas pixel (0, 0). previous, when not null,
   receives the origin before the call. */
SNGRAPHIC_API void SNGRAPHIC_CALL SetWindowOrg(snGraphicCanvas* canvas, int32_t x, int32_t y,
                                               snGraphicPoint* previous);

/* Records how the canvas content is to be read when it leaves the library: GdiTransCanvas
   writes the pixels of a kind-2 canvas whose colour equals the key as transparent black.
   Kinds 0 and 1 copy the premultiplied pixels with their alpha unchanged, which layered
   windows need. Other kinds are ignored. */
SNGRAPHIC_API void SNGRAPHIC_CALL SetCanvasFilter(snGraphicCanvas* canvas,
                                                  snGraphicFilter filter);

/* Blends colour over rect (clipped). */
SNGRAPHIC_API void SNGRAPHIC_CALL FillSolidRect(snGraphicCanvas* canvas, snGraphicColor color,
                                                const snGraphicRect* rect);

/* Fills rect (clipped) with colour in the given SN_GRAPHIC_FILL_* mode; with mode 0 colour
   0 clears to transparent. Unknown modes draw nothing. */
SNGRAPHIC_API void SNGRAPHIC_CALL FillSolidRectEx(snGraphicCanvas* canvas,
                                                  snGraphicColor color,
                                                  const snGraphicRect* rect, uint32_t mode);

#if defined(_WIN32)
/* Copies the canvas pixels of source (logical coordinates) into the 32-bit DIB section
   selected into the device context hdc (an HDC), at destination (bitmap pixels). The DIB
   section must be top-down (created with a negative height): GDI does not report the row
   order of a section, so rows are written top row first. No scaling: the block copied is
   the smaller of the two rectangles' sizes, cut to the canvas and the bitmap. Does nothing
   when the device context holds no 32-bit DIB section. */
SNGRAPHIC_API void SNGRAPHIC_CALL GdiTransCanvas(void* hdc, const snGraphicRect* destination,
                                                 const snGraphicCanvas* canvas,
                                                 const snGraphicRect* source);
#endif

/* Gives direct access to the pixels of rect (logical coordinates; null means the whole
   canvas). The block starts at the rectangle's top-left pixel, which must lie on the
   canvas; it is cut at the canvas's right and bottom edges. The pixels stay where they are
   until the canvas is deleted. Non-zero on success. */
SNGRAPHIC_API int SNGRAPHIC_CALL LockCanvasBits(snGraphicCanvas* canvas, snGraphicLock* lock,
                                                const snGraphicRect* rect);
/* Ends a lock; rect is the locked rectangle and may be null. Non-zero when the canvas was
   locked. */
SNGRAPHIC_API int SNGRAPHIC_CALL UnlockCanvasBits(snGraphicCanvas* canvas,
                                                  const snGraphicRect* rect);

/* Textures ------------------------------------------------------------------------------ */

/* A texture of width x height pixels, transparent black, filter kind 1, stretch mode, no
   slices. Null under the same conditions as CreateCanvas. */
SNGRAPHIC_API snGraphicTexture* SNGRAPHIC_CALL CreateTexture(int32_t width, int32_t height);
SNGRAPHIC_API void SNGRAPHIC_CALL DeleteTexture(snGraphicTexture* texture);

/* A new texture that shows the pixels of source, with a copy of its filter, mode, slices
   and current slice; later changes of those stay with each texture. The pixels are held
   once for both while neither changes them: a lock, TranslateTexture or NormalizeTexture
   gives the texture its own copy first (a source locked at the time of the call is copied
   at once). Either may be deleted first. Null for a null source or when memory is short. */
SNGRAPHIC_API snGraphicTexture* SNGRAPHIC_CALL ShareTexture(snGraphicTexture* source);

/* Like LockCanvasBits, in texture pixels (rect null: the whole texture). */
SNGRAPHIC_API int SNGRAPHIC_CALL LockTextureBits(snGraphicTexture* texture,
                                                 snGraphicLock* lock,
                                                 const snGraphicRect* rect);
SNGRAPHIC_API int SNGRAPHIC_CALL UnlockTextureBits(snGraphicTexture* texture,
                                                   const snGraphicRect* rect);

/* Sets the filter (SN_GRAPHIC_FILTER_*); other kinds are ignored. */
SNGRAPHIC_API void SNGRAPHIC_CALL SetTextureFilter(snGraphicTexture* texture,
                                                   snGraphicFilter filter);

/* Sets the mode (SN_GRAPHIC_MODE_*); unknown kinds are ignored, negative insets count as
   0, insets wider than the source shrink in proportion. */
SNGRAPHIC_API void SNGRAPHIC_CALL SetTextureMode(snGraphicTexture* texture,
                                                 const snGraphicMode* mode);

/* Replaces every pixel equal to the colour from by the colour to; both are tagARGB
   colours, compared and stored premultiplied (opaque colours are unchanged by that). */
SNGRAPHIC_API void SNGRAPHIC_CALL TranslateTexture(snGraphicTexture* texture,
                                                   snGraphicColor from, snGraphicColor to);

/* Copies count source rectangles (texture pixels); the current slice becomes 0. A count
   of 0 (or a null array) removes the slices, so that draws use the whole texture again.
   Counts above SN_GRAPHIC_MAX_SLICES are ignored. */
SNGRAPHIC_API void SNGRAPHIC_CALL SetTextureSlice(snGraphicTexture* texture, int32_t count,
                                                  const snGraphicRect* slices);

/* Selects the slice that later draws use as source; indexes out of range are ignored. */
SNGRAPHIC_API void SNGRAPHIC_CALL SetTextureCurSlice(snGraphicTexture* texture,
                                                     int32_t index);

/* Brings the pixels into the form their filter draws them in: kind 0 sets every alpha to
   255, kind 1 lowers colour channels above their alpha, kind 2 turns key-coloured pixels
   into transparent black. Draws look the same afterwards but take faster paths. */
SNGRAPHIC_API void SNGRAPHIC_CALL NormalizeTexture(snGraphicTexture* texture);

/* Drawing ------------------------------------------------------------------------------- */

/* Draws the texture in its mode into destination (logical coordinates), clipped to the
   canvas clip. source selects the texture pixels to draw; null (the usual 0) means the
   current slice, or the whole texture when it has no slices. The source is cut to the
   texture. */
SNGRAPHIC_API void SNGRAPHIC_CALL DrawTexture(snGraphicCanvas* canvas,
                                              const snGraphicRect* destination,
                                              snGraphicTexture* texture,
                                              const snGraphicRect* source);

/* DrawTexture with a constant alpha 0-255 multiplied into every source pixel (values
   outside are clamped): the result is source x alpha / 255 over the canvas. */
SNGRAPHIC_API void SNGRAPHIC_CALL DrawTextureEx(snGraphicCanvas* canvas,
                                                const snGraphicRect* destination,
                                                snGraphicTexture* texture,
                                                const snGraphicRect* source, int32_t alpha);

#ifdef __cplusplus
}
#endif

#endif /* SNGRAPHIC_H */
