/* snImage: image decoders (PNG, JPEG, BMP, GIF with animation frames) reading from an
 * snIOStub stream and writing premultiplied ARGB32 pixels (0xAARRGGBB per 32-bit word,
 * bytes B, G, R, A in memory). Plain C interface. */
#ifndef SNIMAGE_H
#define SNIMAGE_H

#include <stdint.h>

#include "snIOStub.h"

#if defined(_WIN32)
#  if defined(SNIMAGE_BUILD)
#    define SNIMAGE_API __declspec(dllexport)
#  else
#    define SNIMAGE_API __declspec(dllimport)
#  endif
#  define SNIMAGE_CALL __cdecl
#else
#  define SNIMAGE_API __attribute__((visibility("default")))
#  define SNIMAGE_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* What snReadImageInfo found in the stream (the decoder record's format field). */
enum snImageFormat {
    SN_IMAGE_FORMAT_UNKNOWN = 0,
    SN_IMAGE_FORMAT_PNG = 1,
    SN_IMAGE_FORMAT_JPEG = 2,
    SN_IMAGE_FORMAT_BMP = 3,
    SN_IMAGE_FORMAT_GIF = 4
};

/* Texture mode kinds of the extension record. */
enum snImageModeKind {
    SN_IMAGE_MODE_STRETCH = 0,
    SN_IMAGE_MODE_NINEGRID = 1, /* values: left, top, right, bottom insets */
    SN_IMAGE_MODE_TILE = 2,
    SN_IMAGE_MODE_CENTER = 3
};

/* Key kinds of the extension record (the filter kinds of snGraphic). */
enum snImageKeyKind {
    SN_IMAGE_KEY_OPAQUE = 0,
    SN_IMAGE_KEY_ALPHA = 1,
    SN_IMAGE_KEY_COLOR = 2
};

typedef struct snImageRect {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
} snImageRect;

/* Extra data of an image file, owned by the decoder (32 bytes on 32-bit Windows). */
typedef struct snImageExtension {
    uint16_t modeKind;       /* 0: snImageModeKind */
    uint16_t keyKind;        /* 2: snImageKeyKind in the low byte */
    int32_t modeValues[4];   /* 4, 8, 12, 16 */
    uint8_t keyRed;          /* 20 */
    uint8_t keyGreen;        /* 21 */
    uint8_t keyBlue;         /* 22 */
    uint8_t reserved23;      /* 23 */
    uint16_t sliceCount;     /* 24 */
    uint16_t reserved26;     /* 26 */
    const snImageRect* slices; /* 28: sliceCount rectangles, or null */
} snImageExtension;

/* The decoder record, owned by the caller (48 bytes on 32-bit Windows). The caller sets
 * stream before snReadImageInfo and pixels/pitch before each snReadImageFrame; the rest
 * belongs to the decoder. */
typedef struct snImageDecoder {
    int32_t width;                /* 0: pixels; 0 when the stream holds no usable image */
    int32_t height;               /* 4: rows */
    uint32_t format;              /* 8: snImageFormat */
    uint32_t duration;            /* 12: all frames together, milliseconds */
    uint32_t frameCount;          /* 16 */
    const uint32_t* frameTimes;   /* 20: frameCount ascending start times, milliseconds */
    snImageExtension* extension;  /* 24: or null */
    snIOStream* stream;           /* 28: the stream to read */
    void* pixels;                 /* 32: first destination row */
    int32_t pitch;                /* 36: bytes from one destination row to the next */
    void* state;                  /* 40: decoder-private */
    uint32_t reserved44;          /* 44 */
} snImageDecoder;

/* Clears the record. */
SNIMAGE_API void SNIMAGE_CALL snCreateDecoder(snImageDecoder* decoder);

/* Reads and decodes the whole stream: fills size, format, frames and extension. A stream
 * that holds no decodable image (unknown format, corrupt, too large) leaves width and
 * height 0 and no frames. All decoders of the process together hold at most 2^27 decoded
 * pixels (512 MiB), their working buffers counted: an image that would go beyond is refused
 * with a message, and an animation keeps only the frames that fit. */
SNIMAGE_API void SNIMAGE_CALL snReadImageInfo(snImageDecoder* decoder);

/* Writes frame `index` (0-based) to pixels/pitch. Non-zero when it did. */
SNIMAGE_API int SNIMAGE_CALL snReadImageFrame(snImageDecoder* decoder, int32_t index);

/* Frees what the decoder holds and clears its fields, except the stream: that is the
 * caller's to delete. */
SNIMAGE_API void SNIMAGE_CALL snDestroyDecoder(snImageDecoder* decoder);

/* Where the library's messages (images refused because decoded pictures would hold too
 * many pixels) go, each without its line feed. By default the system's debug output:
 * OutputDebugStringA on Windows, standard error elsewhere. The engine passes its own output
 * so that they reach the same place as its messages. Null: the default. */
typedef void (SNIMAGE_CALL *snImageOutput)(const char* message);
SNIMAGE_API void SNIMAGE_CALL snSetImageOutput(snImageOutput output);

#ifdef __cplusplus
}
#endif

#endif
