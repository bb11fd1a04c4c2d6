#include "fast/SpansAvx2.h"

#if SN_GRAPHIC_HAS_AVX2

#include "fast/Spans.h"

#include <immintrin.h>

// Every function here, helpers included, is compiled for AVX2; helpers are forced inline so
// that no 256-bit value crosses a call (the 32-bit calling convention has no AVX form).
#define SN_AVX2 __attribute__((target("avx2")))
#define SN_AVX2_INLINE __attribute__((target("avx2"), always_inline)) inline

namespace SnGraphic::SpansAvx2 {

namespace {

SN_AVX2_INLINE __m256i Load(const uint32_t* p)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

SN_AVX2_INLINE void Store(uint32_t* p, __m256i v)
{
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
}

SN_AVX2_INLINE __m256i Load16(const uint16_t* p)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

SN_AVX2_INLINE void Store16(uint16_t* p, __m256i v)
{
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
}

// The first count (1 to 8) of eight pixel lanes; masked loads leave the others zero and
// never touch their memory, masked stores leave it unchanged.
SN_AVX2_INLINE __m256i TailMask(int32_t count)
{
    return _mm256_cmpgt_epi32(_mm256_set1_epi32(count), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

SN_AVX2_INLINE __m256i MaskedLoad(const uint32_t* p, __m256i mask)
{
    return _mm256_maskload_epi32(reinterpret_cast<const int*>(p), mask);
}

SN_AVX2_INLINE void MaskedStore(uint32_t* p, __m256i mask, __m256i v)
{
    _mm256_maskstore_epi32(reinterpret_cast<int*>(p), mask, v);
}

// x / 255 rounded, for x up to 255 * 255: (x + 128) * 257 >> 16 equals Div255 exactly.
SN_AVX2_INLINE __m256i Div255(__m256i x)
{
    x = _mm256_add_epi16(x, _mm256_set1_epi16(0x80));
    return _mm256_mulhi_epu16(x, _mm256_set1_epi16(0x0101));
}

// Every channel of eight packed pixels times factor / 255, even bytes (blue, red) and odd
// bytes (green, alpha) as 16-bit lanes; factor holds one value per lane.
SN_AVX2_INLINE __m256i ScaleEight(__m256i x, __m256i factor)
{
    const __m256i even = _mm256_and_si256(x, _mm256_set1_epi16(0xFF));
    const __m256i odd = _mm256_srli_epi16(x, 8);
    return _mm256_or_si256(Div255(_mm256_mullo_epi16(even, factor)),
                           _mm256_slli_epi16(Div255(_mm256_mullo_epi16(odd, factor)), 8));
}

// Eight premultiplied pixels over eight others, each channel saturating as Over does.
SN_AVX2_INLINE __m256i OverEight(__m256i source, __m256i destination)
{
    // Each pixel's alpha byte into both of its 16-bit halves, then 255 - alpha.
    const __m256i spread = _mm256_setr_epi8(3, -1, 3, -1, 7, -1, 7, -1, 11, -1, 11, -1, 15, -1,
                                            15, -1, 3, -1, 3, -1, 7, -1, 7, -1, 11, -1, 11, -1,
                                            15, -1, 15, -1);
    const __m256i keep =
        _mm256_xor_si256(_mm256_shuffle_epi8(source, spread), _mm256_set1_epi16(0xFF));
    return _mm256_adds_epu8(source, ScaleEight(destination, keep));
}

SN_AVX2_INLINE bool AllZero(__m256i v)
{
    return _mm256_testz_si256(v, v) != 0;
}

SN_AVX2_INLINE bool AllOpaque(__m256i v)
{
    return _mm256_testc_si256(v, _mm256_set1_epi32(int32_t(0xFF000000u))) != 0;
}

// See Spans.cpp: rows of a large canvas come from the outer caches.
constexpr uintptr_t kPrefetchDistance = 1024;

SN_AVX2_INLINE void Prefetch(const uint32_t* p)
{
    _mm_prefetch(reinterpret_cast<const char*>(reinterpret_cast<uintptr_t>(p) + kPrefetchDistance),
                 _MM_HINT_T0);
}

// Eight pixels of a row as the per-pixel-alpha 1:1 blend draws them: transparent ones are
// skipped and opaque ones copied eight at a time, as pixels of real art come in runs.
SN_AVX2_INLINE void BlendEight(uint32_t* d, __m256i source)
{
    if (AllZero(source))
        return;
    if (AllOpaque(source)) {
        Store(d, source);
        return;
    }
    Store(d, OverEight(source, Load(d)));
}

// Pixels whose colour bytes equal the key become transparent black.
SN_AVX2_INLINE __m256i WithoutKey(__m256i pixels, __m256i keys)
{
    const __m256i colors = _mm256_and_si256(pixels, _mm256_set1_epi32(0x00FFFFFF));
    return _mm256_andnot_si256(_mm256_cmpeq_epi32(colors, keys), pixels);
}

// Four pixels of two widened rows weighed and rounded back to 8-bit channels (in 16-bit
// lanes), as Spans::VerticalBlend does for a weight above 0.
SN_AVX2_INLINE __m256i WeighRows(const uint16_t* top, const uint16_t* bottom, __m256i topWeight,
                                 __m256i bottomWeight)
{
    const __m256i sum = _mm256_add_epi16(_mm256_mulhi_epu16(Load16(top), topWeight),
                                         _mm256_mulhi_epu16(Load16(bottom), bottomWeight));
    return _mm256_srli_epi16(_mm256_add_epi16(sum, _mm256_set1_epi16(0x80)), 8);
}

template <bool kOpaque, bool kScale>
SN_AVX2_INLINE __m256i SourceEight(__m256i source, __m256i factor)
{
    if (kOpaque)
        source = _mm256_or_si256(source, _mm256_set1_epi32(int32_t(0xFF000000u)));
    return kScale ? ScaleEight(source, factor) : source;
}

// One loop per combination so that the per-pixel tests vanish at compile time.
template <bool kOpaque, bool kScale>
SN_AVX2 void ComposeLoop(uint32_t* d, const uint32_t* s, int32_t count, uint32_t alpha)
{
    const __m256i factor = _mm256_set1_epi16(int16_t(alpha));
    int32_t i = 0;
    for (; i + 16 <= count; i += 16) {
        Prefetch(s + i);
        Prefetch(d + i);
        const __m256i first = SourceEight<kOpaque, kScale>(Load(s + i), factor);
        const __m256i second = SourceEight<kOpaque, kScale>(Load(s + i + 8), factor);
        if (kOpaque && !kScale) {
            Store(d + i, first);
            Store(d + i + 8, second);
        } else if (!kScale) {
            BlendEight(d + i, first);
            BlendEight(d + i + 8, second);
        } else {
            if (AllZero(_mm256_or_si256(first, second)))
                continue;
            Store(d + i, OverEight(first, Load(d + i)));
            Store(d + i + 8, OverEight(second, Load(d + i + 8)));
        }
    }
    for (; i + 8 <= count; i += 8)
        Store(d + i, OverEight(SourceEight<kOpaque, kScale>(Load(s + i), factor), Load(d + i)));
    if (i < count) {
        const __m256i mask = TailMask(count - i);
        const __m256i source = SourceEight<kOpaque, kScale>(MaskedLoad(s + i, mask), factor);
        MaskedStore(d + i, mask, OverEight(source, MaskedLoad(d + i, mask)));
    }
}

} // namespace

SN_AVX2 void Compose(uint32_t* destination, const uint32_t* source, int32_t count,
                     uint8_t alpha, bool opaque)
{
    if (opaque)
        alpha == 255 ? ComposeLoop<true, false>(destination, source, count, alpha)
                     : ComposeLoop<true, true>(destination, source, count, alpha);
    else
        alpha == 255 ? ComposeLoop<false, false>(destination, source, count, alpha)
                     : ComposeLoop<false, true>(destination, source, count, alpha);
}

SN_AVX2 void FillBlend(uint32_t* destination, int32_t count, uint32_t color)
{
    if (color >> 24 == 255) {
        Spans::FillCopy(destination, count, color);
        return;
    }
    if (color == 0)
        return;
    const __m256i source = _mm256_set1_epi32(int32_t(color));
    int32_t i = 0;
    for (; i + 8 <= count; i += 8)
        Store(destination + i, OverEight(source, Load(destination + i)));
    if (i < count) {
        const __m256i mask = TailMask(count - i);
        MaskedStore(destination + i, mask,
                    OverEight(source, MaskedLoad(destination + i, mask)));
    }
}

SN_AVX2 void DropKey(uint32_t* destination, const uint32_t* source, int32_t count, uint32_t key)
{
    const __m256i keys = _mm256_set1_epi32(int32_t(key));
    int32_t i = 0;
    for (; i + 8 <= count; i += 8)
        Store(destination + i, WithoutKey(Load(source + i), keys));
    if (i < count) {
        const __m256i mask = TailMask(count - i);
        MaskedStore(destination + i, mask, WithoutKey(MaskedLoad(source + i, mask), keys));
    }
}

SN_AVX2 void HorizontalTaps(uint16_t* out, const uint32_t* row, const int32_t* first,
                            const int32_t* second, const uint16_t* weights, int32_t count)
{
    int32_t i = 0;
    // Eight outputs whose taps lie within eight neighbouring source pixels (always so when
    // the stretch enlarges) pick them from one load by permutation: gathers are slow on
    // many CPUs, several times so with the microcode against gather data sampling.
    for (; i + 8 <= count && second[i + 7] - first[i] < 8; i += 8) {
        const int32_t base = first[i];
        const __m256i start = _mm256_set1_epi32(base);
        const __m256i firstTaps = _mm256_sub_epi32(
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(first + i)), start);
        const __m256i secondTaps = _mm256_sub_epi32(
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(second + i)), start);
        // Only the pixels the taps name are read, so the load never passes the row's end.
        const __m256i needed = TailMask(second[i + 7] - base + 1);
        const __m256i window = MaskedLoad(row + base, needed);
        const __m256i a = _mm256_permutevar8x32_epi32(window, firstTaps);
        const __m256i b = _mm256_permutevar8x32_epi32(window, secondTaps);
        for (int half = 0; half < 2; ++half) {
            const __m256i a16 = _mm256_cvtepu8_epi16(
                half ? _mm256_extracti128_si256(a, 1) : _mm256_castsi256_si128(a));
            const __m256i b16 = _mm256_cvtepu8_epi16(
                half ? _mm256_extracti128_si256(b, 1) : _mm256_castsi256_si128(b));
            // a * 256 + (b - a) * w, computed modulo 2^16: the true value fits in 16 bits.
            const __m256i w = Load16(weights + 4 * i + 16 * half);
            Store16(out + 4 * i + 16 * half,
                    _mm256_add_epi16(_mm256_slli_epi16(a16, 8),
                                     _mm256_mullo_epi16(_mm256_sub_epi16(b16, a16), w)));
        }
    }
    Spans::HorizontalTaps(out + 4 * i, row, first + i, second + i, weights + 4 * i, count - i);
}

SN_AVX2 void Widen(uint16_t* out, const uint32_t* row, int32_t count)
{
    int32_t i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
        Store16(out + 4 * i, _mm256_slli_epi16(_mm256_cvtepu8_epi16(p), 8));
    }
    Spans::Widen(out + 4 * i, row + i, count - i);
}

SN_AVX2 void VerticalBlend(uint32_t* out, const uint16_t* top, const uint16_t* bottom,
                           uint32_t weight, int32_t count)
{
    const __m256i half = _mm256_set1_epi16(0x80);
    // packus joins 128-bit lanes crosswise; this puts the four 64-bit quarters back in order.
    constexpr int kInOrder = 0xD8;
    int32_t i = 0;
    if (weight == 0) {
        for (; i + 8 <= count; i += 8) {
            const __m256i low = _mm256_srli_epi16(_mm256_add_epi16(Load16(top + 4 * i), half), 8);
            const __m256i high =
                _mm256_srli_epi16(_mm256_add_epi16(Load16(top + 4 * i + 16), half), 8);
            Store(out + i, _mm256_permute4x64_epi64(_mm256_packus_epi16(low, high), kInOrder));
        }
    } else {
        const __m256i topWeight = _mm256_set1_epi16(int16_t((256 - weight) << 8));
        const __m256i bottomWeight = _mm256_set1_epi16(int16_t(weight << 8));
        for (; i + 8 <= count; i += 8) {
            const __m256i low = WeighRows(top + 4 * i, bottom + 4 * i, topWeight, bottomWeight);
            const __m256i high =
                WeighRows(top + 4 * i + 16, bottom + 4 * i + 16, topWeight, bottomWeight);
            Store(out + i, _mm256_permute4x64_epi64(_mm256_packus_epi16(low, high), kInOrder));
        }
    }
    Spans::VerticalBlend(out + i, top + 4 * i, bottom + 4 * i, weight, count - i);
}

} // namespace SnGraphic::SpansAvx2

#endif
