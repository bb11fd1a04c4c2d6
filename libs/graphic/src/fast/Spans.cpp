#include "fast/Spans.h"

#include "core/Pixel.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace SnGraphic::Spans {

namespace {

#if defined(__SSE2__)

// One register holds four pixels; the bilinear passes widen them to two registers of
// 16-bit channels.

inline __m128i Load(const uint32_t* p)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

inline void Store(uint32_t* p, __m128i v)
{
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
}

inline __m128i Load16(const uint16_t* p)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

inline void Store16(uint16_t* p, __m128i v)
{
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
}

// x / 255 rounded, for x up to 255 * 255: (x + 128) * 257 >> 16 equals Div255 exactly.
inline __m128i Div255(__m128i x)
{
    x = _mm_add_epi16(x, _mm_set1_epi16(0x80));
    return _mm_mulhi_epu16(x, _mm_set1_epi16(0x0101));
}

// Channels of four packed pixels as 16-bit lanes without unpacking (which would compete
// for the one shuffle unit): even bytes (blue, red) and odd bytes (green, alpha).
inline __m128i EvenBytes(__m128i x)
{
    return _mm_and_si128(x, _mm_set1_epi16(0xFF));
}

inline __m128i OddBytes(__m128i x)
{
    return _mm_srli_epi16(x, 8);
}

inline __m128i JoinBytes(__m128i even, __m128i odd)
{
    return _mm_or_si128(even, _mm_slli_epi16(odd, 8));
}

// Every channel of four packed pixels times factor / 255; factor holds one 16-bit value per
// lane, so the same factor serves even and odd bytes.
inline __m128i ScaleFour(__m128i x, __m128i factor)
{
    return JoinBytes(Div255(_mm_mullo_epi16(EvenBytes(x), factor)),
                     Div255(_mm_mullo_epi16(OddBytes(x), factor)));
}

// Four premultiplied pixels over four others: source + destination x (255 - source
// alpha) / 255, each channel saturating at 255 as Over does.
inline __m128i OverFour(__m128i source, __m128i destination)
{
    // 255 - alpha of each pixel in both 16-bit halves of its 32 bits.
    const __m128i keep = _mm_srli_epi32(_mm_xor_si128(source, _mm_set1_epi32(-1)), 24);
    const __m128i factor = _mm_or_si128(keep, _mm_slli_epi32(keep, 16));
    return _mm_adds_epu8(source, ScaleFour(destination, factor));
}

// Asks for the cache line kPrefetchDistance bytes (16 lines) ahead of p. Rows of a large
// canvas come from the outer caches, and the hardware's own prefetching alone leaves the
// blend waiting (measured in bench/graphic). A prefetch never faults, so it may point past
// the row.
constexpr uintptr_t kPrefetchDistance = 1024;

inline void Prefetch(const uint32_t* p)
{
    _mm_prefetch(reinterpret_cast<const char*>(reinterpret_cast<uintptr_t>(p) + kPrefetchDistance),
                 _MM_HINT_T0);
}

#endif

// One loop per combination so that the per-pixel tests vanish at compile time. Sixteen
// pixels are tested at once: a block that is wholly transparent is skipped, a wholly
// opaque one copied (without constant alpha), and any other block blended whole, which is
// right for opaque and transparent pixels too and spares the tests of smaller steps.
template <bool kOpaque, bool kScale>
void ComposeLoop(uint32_t* d, const uint32_t* s, int32_t count, uint32_t alpha)
{
    int32_t i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i ones = _mm_set1_epi32(-1);
    const __m128i alphaMask = _mm_set1_epi32(int32_t(kAlphaMask));
    const __m128i factor = _mm_set1_epi16(int16_t(alpha));
    for (; i + 16 <= count; i += 16) {
        Prefetch(s + i);
        Prefetch(d + i);
        __m128i source[4];
        for (int k = 0; k < 4; ++k)
            source[k] = kOpaque ? _mm_or_si128(Load(s + i + 4 * k), alphaMask)
                                : Load(s + i + 4 * k);
        if (!kOpaque) {
            const __m128i any = _mm_or_si128(_mm_or_si128(source[0], source[1]),
                                             _mm_or_si128(source[2], source[3]));
            if (_mm_movemask_epi8(_mm_cmpeq_epi8(any, zero)) == 0xFFFF)
                continue;
        }
        if (!kScale) {
            const __m128i all = _mm_and_si128(_mm_and_si128(source[0], source[1]),
                                              _mm_and_si128(source[2], source[3]));
            if (kOpaque || (_mm_movemask_epi8(_mm_cmpeq_epi8(all, ones)) & 0x8888) == 0x8888) {
                for (int k = 0; k < 4; ++k)
                    Store(d + i + 4 * k, source[k]);
                continue;
            }
        }
        for (int k = 0; k < 4; ++k)
            Store(d + i + 4 * k, OverFour(kScale ? ScaleFour(source[k], factor) : source[k],
                                          Load(d + i + 4 * k)));
    }
    for (; i + 4 <= count; i += 4) {
        __m128i source = Load(s + i);
        if (kOpaque)
            source = _mm_or_si128(source, alphaMask);
        Store(d + i, OverFour(kScale ? ScaleFour(source, factor) : source, Load(d + i)));
    }
#endif
    for (; i < count; ++i) {
        const uint32_t source = kOpaque ? s[i] | kAlphaMask : s[i];
        d[i] = Over(d[i], kScale ? ScalePixel(source, alpha) : source);
    }
}

} // namespace

void Compose(uint32_t* destination, const uint32_t* source, int32_t count, uint8_t alpha,
             bool opaque)
{
    if (opaque)
        alpha == 255 ? ComposeLoop<true, false>(destination, source, count, alpha)
                     : ComposeLoop<true, true>(destination, source, count, alpha);
    else
        alpha == 255 ? ComposeLoop<false, false>(destination, source, count, alpha)
                     : ComposeLoop<false, true>(destination, source, count, alpha);
}

void FillCopy(uint32_t* destination, int32_t count, uint32_t color)
{
    std::fill_n(destination, count, color);
}

void FillBlend(uint32_t* destination, int32_t count, uint32_t color)
{
    if (AlphaOf(color) == 255) {
        FillCopy(destination, count, color);
        return;
    }
    if (color == 0)
        return;
    int32_t i = 0;
#if defined(__SSE2__)
    const __m128i source = _mm_set1_epi32(int32_t(color));
    for (; i + 4 <= count; i += 4)
        Store(destination + i, OverFour(source, Load(destination + i)));
#endif
    for (; i < count; ++i)
        destination[i] = Over(destination[i], color);
}

void DropKey(uint32_t* destination, const uint32_t* source, int32_t count, uint32_t key)
{
    int32_t i = 0;
#if defined(__SSE2__)
    const __m128i colorMask = _mm_set1_epi32(int32_t(kColorMask));
    const __m128i keys = _mm_set1_epi32(int32_t(key));
    for (; i + 4 <= count; i += 4) {
        const __m128i s = Load(source + i);
        const __m128i keyed = _mm_cmpeq_epi32(_mm_and_si128(s, colorMask), keys);
        Store(destination + i, _mm_andnot_si128(keyed, s));
    }
#endif
    for (; i < count; ++i)
        destination[i] = (source[i] & kColorMask) == key ? 0 : source[i];
}

void HorizontalTaps(uint16_t* out, const uint32_t* row, const int32_t* first,
                    const int32_t* second, const uint16_t* weights, int32_t count)
{
    int32_t i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; i + 2 <= count; i += 2) {
        const __m128i a = _mm_unpacklo_epi32(_mm_cvtsi32_si128(int32_t(row[first[i]])),
                                             _mm_cvtsi32_si128(int32_t(row[first[i + 1]])));
        const __m128i b = _mm_unpacklo_epi32(_mm_cvtsi32_si128(int32_t(row[second[i]])),
                                             _mm_cvtsi32_si128(int32_t(row[second[i + 1]])));
        const __m128i a16 = _mm_unpacklo_epi8(a, zero);
        const __m128i b16 = _mm_unpacklo_epi8(b, zero);
        // a * 256 + (b - a) * w, computed modulo 2^16: the true value fits in 16 bits.
        const __m128i w = Load16(weights + 4 * i);
        const __m128i h = _mm_add_epi16(_mm_slli_epi16(a16, 8),
                                        _mm_mullo_epi16(_mm_sub_epi16(b16, a16), w));
        Store16(out + 4 * i, h);
    }
#endif
    for (; i < count; ++i) {
        const uint32_t w = weights[4 * i];
        for (int c = 0; c < 4; ++c)
            out[4 * i + c] = uint16_t(ChannelOf(row[first[i]], 8 * c) * (256 - w) +
                                      ChannelOf(row[second[i]], 8 * c) * w);
    }
}

void Widen(uint16_t* out, const uint32_t* row, int32_t count)
{
    int32_t i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; i + 4 <= count; i += 4) {
        const __m128i p = Load(row + i);
        // Interleaving a zero byte below each channel byte multiplies it by 256.
        Store16(out + 4 * i, _mm_unpacklo_epi8(zero, p));
        Store16(out + 4 * i + 8, _mm_unpackhi_epi8(zero, p));
    }
#endif
    for (; i < count; ++i)
        for (int c = 0; c < 4; ++c)
            out[4 * i + c] = uint16_t(ChannelOf(row[i], 8 * c) << 8);
}

void VerticalBlend(uint32_t* out, const uint16_t* top, const uint16_t* bottom, uint32_t weight,
                   int32_t count)
{
    const uint32_t topFactor = (256 - weight) << 8;
    const uint32_t bottomFactor = weight << 8;
    int32_t i = 0;
#if defined(__SSE2__)
    const __m128i half = _mm_set1_epi16(0x80);
    if (weight == 0) {
        for (; i + 4 <= count; i += 4) {
            const __m128i low = _mm_srli_epi16(_mm_add_epi16(Load16(top + 4 * i), half), 8);
            const __m128i high =
                _mm_srli_epi16(_mm_add_epi16(Load16(top + 4 * i + 8), half), 8);
            Store(out + i, _mm_packus_epi16(low, high));
        }
    } else {
        const __m128i topWeight = _mm_set1_epi16(int16_t(topFactor));
        const __m128i bottomWeight = _mm_set1_epi16(int16_t(bottomFactor));
        for (; i + 4 <= count; i += 4) {
            __m128i low = _mm_add_epi16(_mm_mulhi_epu16(Load16(top + 4 * i), topWeight),
                                        _mm_mulhi_epu16(Load16(bottom + 4 * i), bottomWeight));
            __m128i high =
                _mm_add_epi16(_mm_mulhi_epu16(Load16(top + 4 * i + 8), topWeight),
                              _mm_mulhi_epu16(Load16(bottom + 4 * i + 8), bottomWeight));
            low = _mm_srli_epi16(_mm_add_epi16(low, half), 8);
            high = _mm_srli_epi16(_mm_add_epi16(high, half), 8);
            Store(out + i, _mm_packus_epi16(low, high));
        }
    }
#endif
    for (; i < count; ++i) {
        uint32_t pixel = 0;
        for (int c = 0; c < 4; ++c) {
            const uint32_t sum = weight == 0
                                     ? top[4 * i + c]
                                     : ((top[4 * i + c] * topFactor) >> 16) +
                                           ((bottom[4 * i + c] * bottomFactor) >> 16);
            pixel |= ((sum + 128) >> 8) << (8 * c);
        }
        out[i] = pixel;
    }
}

} // namespace SnGraphic::Spans
