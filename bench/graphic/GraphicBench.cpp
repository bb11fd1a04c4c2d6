// snGraphic's fast paths against pixman's on 1920 x 1080 frames: 1:1 blends of several
// contents, a bilinear stretch by 1.5 and a nine-grid, and a memory floor for the blend.
// Every pair draws the same pixels; pixman composites premultiplied a8r8g8b8 with
// PIXMAN_OP_OVER (bilinear filter, padded edges where it scales). Items are destination
// pixels.
//
// Fairness: each iteration draws its frame at the next of a seeded list of offsets within
// a slightly larger canvas, so that neither side profits from one lucky alignment of rows
// to cache lines or vector widths; both sides take the same offsets in the same order.
// "_sn" draws with the paths the library picks for this CPU, "_sn_sse2" with the baseline
// vector tier that every supported CPU has.
#include "snGraphic.h"
#include "snGraphicTesting.h"

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <immintrin.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace {

constexpr int32_t kFrameWidth = 1920;
constexpr int32_t kFrameHeight = 1080;
// Frames start anywhere within this many pixels of the canvas's top-left corner.
constexpr int32_t kMaxOffset = 16;
// The 16 spare pixels cover the offsets, which run from 0 to 15: a frame ends at most at 15 + 1920
// = 1935 of 1936 columns and 1095 of 1096 rows. Floor writes through raw pointers with no
// clipping, so offsets and canvas size have to change together.
constexpr int32_t kCanvasWidth = kFrameWidth + kMaxOffset;
constexpr int32_t kCanvasHeight = kFrameHeight + kMaxOffset;

// Placements ---------------------------------------------------------------------------

struct Offset {
    int32_t x, y;
};

// Built on the first call and shared afterwards. The fixed seed gives the same 61 offsets in each
// run of the program.
const std::vector<Offset>& Offsets()
{
    static const std::vector<Offset> offsets = [] {
        std::mt19937 random(11);
        std::uniform_int_distribution<int32_t> within(0, kMaxOffset - 1);
        std::vector<Offset> list(61); // prime, so no period of the benchmark loop lines up
        for (Offset& o : list)
            o = {within(random), within(random)};
        return list;
    }();
    return offsets;
}

// Position in the shared offset list. Each run makes a new one that starts at entry 0, so the two
// sides of a pair walk the same sequence; after entry 60 it wraps to 0.
class OffsetCycle {
public:
    Offset Next()
    {
        const std::vector<Offset>& list = Offsets();
        const Offset o = list[next_];
        next_ = (next_ + 1) % list.size();
        return o;
    }

private:
    size_t next_ = 0;
};

// Content ------------------------------------------------------------------------------

enum class Content { Translucent, MixedAligned, MixedRandom };

// A premultiplied pixel of the given alpha with random colour channels.
uint32_t RandomPixel(std::mt19937& random, uint32_t alpha)
{
    uint32_t pixel = alpha << 24;
    // Each colour channel is drawn from 0 to alpha, which keeps the pixel validly premultiplied:
    // alpha 128 takes the remainder by 129, so 0 to 128. Alpha 0 gives an all-zero pixel and draws
    // nothing from the generator.
    for (int shift = 0; shift < 24; shift += 8)
        pixel |= (alpha ? uint32_t(random()) % (alpha + 1) : 0) << shift;
    return pixel;
}

// Translucent: every pixel has its own alpha, the blend's worst case. MixedAligned: runs
// of 16 opaque, transparent or translucent pixels on x/16 boundaries. MixedRandom: runs of
// a random kind and a random length of 1 to 64 pixels starting anywhere, as user-interface
// art has them.
std::vector<uint32_t> MakePixels(int32_t width, int32_t height, Content content, uint32_t seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> kindOf(0, 2);
    std::uniform_int_distribution<int32_t> runLength(1, 64);
    std::vector<uint32_t> pixels(size_t(width) * size_t(height));
    for (int32_t y = 0; y < height; ++y) {
        // Kind and run length are drawn anew for each row, so a random run is cut at the row's end
        // and does not carry over to the next one.
        int kind = kindOf(random);
        int32_t runLeft = runLength(random);
        for (int32_t x = 0; x < width; ++x) {
            // The kinds (0 opaque, 1 transparent, 2 own alpha) step by one per 16-pixel block in
            // both directions. In rows 0 to 15, x = 0 to 15 is opaque, 16 to 31 transparent and 32
            // to 47 translucent; rows 16 to 31 start with transparent.
            if (content == Content::MixedAligned)
                kind = int((x / 16 + y / 16) % 3);
            else if (content == Content::MixedRandom && runLeft-- == 0) {
                kind = kindOf(random);
                // The current pixel is already the first of the new run, hence the minus one. A
                // length of 3 leaves 2: the next two pixels keep the kind, and the one after finds
                // 0 and draws again. Neighbouring runs may draw the same kind and so merge into a
                // longer one.
                runLeft = runLength(random) - 1;
            }
            const uint32_t ownAlpha = uint32_t(random()) & 0xFF;
            const uint32_t alpha = content == Content::Translucent ? ownAlpha
                                   : kind == 0                     ? 255
                                   : kind == 1                     ? 0
                                                                   : ownAlpha;
            pixels[size_t(y) * size_t(width) + size_t(x)] = RandomPixel(random, alpha);
        }
    }
    return pixels;
}

// The seed is fixed, so both sides start from the same canvas. Setting the alpha afterwards keeps
// the pixels validly premultiplied, since no channel exceeds 255; a transparent pixel becomes
// opaque black.
std::vector<uint32_t> Background()
{
    std::vector<uint32_t> pixels =
        MakePixels(kCanvasWidth, kCanvasHeight, Content::MixedRandom, 1);
    for (uint32_t& p : pixels)
        p |= 0xFF000000u; // an opaque window background
    return pixels;
}

// snGraphic side ----------------------------------------------------------------------

enum class Tier { Best, Sse2 };

// Copies pixels into a locked block of the same size.
void WriteLocked(const snGraphicLock& lock, const std::vector<uint32_t>& pixels)
{
    // Copied row by row because the pitch counts bytes and need not equal width * 4, while the
    // source rows are packed. The vector must hold at least width * height pixels of the locked
    // block.
    for (int32_t y = 0; y < lock.height; ++y)
        std::memcpy(static_cast<char*>(lock.bits) + ptrdiff_t(y) * lock.pitch,
                    &pixels[size_t(y) * size_t(lock.width)], size_t(lock.width) * 4);
}

// Owns a canvas filled with the background and a texture filled with the given pixels. Pass it by
// reference, as RunSn takes it: the destructor deletes both objects.
struct SnScene {
    snGraphicCanvas* canvas = nullptr;
    snGraphicTexture* texture = nullptr;
    // The lock descriptions outlive the unlock because Floor takes bits and pitch from them to
    // reach the memory directly. It therefore depends on the blocks staying where they were while
    // locked.
    snGraphicLock canvasPixels{};
    snGraphicLock texturePixels{};

    SnScene(int32_t width, int32_t height, const std::vector<uint32_t>& pixels)
    {
        canvas = CreateCanvas(kCanvasWidth, kCanvasHeight, 0);
        texture = CreateTexture(width, height);
        if (LockCanvasBits(canvas, &canvasPixels, nullptr)) {
            WriteLocked(canvasPixels, Background());
            UnlockCanvasBits(canvas, nullptr);
        }
        if (LockTextureBits(texture, &texturePixels, nullptr)) {
            WriteLocked(texturePixels, pixels);
            UnlockTextureBits(texture, nullptr);
        }
        SetTextureFilter(texture, SN_GRAPHIC_FILTER(SN_GRAPHIC_FILTER_ALPHA, 0, 0, 0));
        NormalizeTexture(texture);
    }

    ~SnScene()
    {
        DeleteTexture(texture);
        DeleteCanvas(canvas);
    }
};

void CountPixels(benchmark::State& state)
{
    // Call this after the timing loop, when the iteration count is final. A frame is 2,073,600
    // pixels or 8,294,400 bytes; the 64-bit cast comes first so that the product is not computed
    // in 32 bits. Only destination bytes count, so Floor, with two reads and one write per pixel,
    // moves three times the reported figure.
    state.SetItemsProcessed(state.iterations() * int64_t(kFrameWidth) * kFrameHeight);
    state.SetBytesProcessed(state.iterations() * int64_t(kFrameWidth) * kFrameHeight * 4);
}

void RunSn(benchmark::State& state, SnScene& scene, int32_t alpha, Tier tier)
{
    // Tier::Best selects nothing here; it relies on the reset after the loop of the previous run.
    // If the baseline tier is refused, the run is reported as skipped, so that no figures of
    // another tier appear under its name.
    if (tier == Tier::Sse2 && !snGraphicUsePaths(SN_GRAPHIC_PATHS_SSE2)) {
        state.SkipWithError("no SSE2 tier in this build");
        return;
    }
    OffsetCycle offsets;
    for (auto _ : state) {
        const Offset o = offsets.Next();
        // Left, top, right and bottom: offset (5, 7) gives {5, 7, 1925, 1087}. The canvas is not
        // restored between iterations, so each frame blends over the result of the one before.
        const snGraphicRect frame = {o.x, o.y, o.x + kFrameWidth, o.y + kFrameHeight};
        DrawTextureEx(scene.canvas, &frame, scene.texture, nullptr, alpha);
        benchmark::ClobberMemory();
    }
    // The path choice is not tied to a scene, so it has to be undone here or the benchmarks that
    // follow would run on the SSE2 tier too.
    snGraphicUsePaths(SN_GRAPHIC_PATHS_BEST);
    CountPixels(state);
}

// pixman side -------------------------------------------------------------------------

struct PixmanImage {
    // pixman draws straight from and into this buffer without owning it, so the vector must not be
    // resized while the image exists. The destructor releases the image first; the vector is freed
    // after the destructor body.
    std::vector<uint32_t> bits;
    pixman_image_t* image = nullptr;

    PixmanImage(int32_t width, int32_t height, std::vector<uint32_t> pixels)
        : bits(std::move(pixels))
    {
        image = pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, bits.data(), width * 4);
    }
    ~PixmanImage() { pixman_image_unref(image); }
};

// A block of an image as an image of its own, so that padding stops at the block's edge
// like snGraphic's nine-grid cells do.
pixman_image_t* SubImage(PixmanImage& whole, int32_t stridePixels, int32_t x, int32_t y,
                         int32_t width, int32_t height)
{
    // No pixels are copied: the block keeps the stride of the whole image and points at its first
    // pixel, for stride 64 and block (16, 16) at index 64 * 16 + 16 = 1040. The whole image must
    // outlive the result, which the caller releases.
    uint32_t* first = whole.bits.data() + size_t(y) * size_t(stridePixels) + size_t(x);
    return pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, first, stridePixels * 4);
}

void ScaleTo(pixman_image_t* image, int32_t sourceWidth, int32_t sourceHeight, int32_t destWidth,
             int32_t destHeight)
{
    pixman_transform_t transform;
    // pixman's transform maps destination to source, so the factor is source over destination: a
    // stretch from 1280 to 1920 stores about 0.667, not 1.5.
    pixman_transform_init_scale(&transform, pixman_double_to_fixed(double(sourceWidth) / destWidth),
                                pixman_double_to_fixed(double(sourceHeight) / destHeight));
    pixman_image_set_transform(image, &transform);
    pixman_image_set_filter(image, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    // Without padding, bilinear samples beyond the edge would mix in transparent pixels and fade
    // the border.
    pixman_image_set_repeat(image, PIXMAN_REPEAT_PAD);
}

void RunPixman(benchmark::State& state, pixman_image_t* source, pixman_image_t* mask,
               PixmanImage& canvas)
{
    OffsetCycle offsets;
    for (auto _ : state) {
        const Offset o = offsets.Next();
        // The four zeros are the source and mask origins. A null mask means full strength. Source
        // and mask stay the caller's to release.
        pixman_image_composite32(PIXMAN_OP_OVER, source, mask, canvas.image, 0, 0, 0, 0, o.x,
                                 o.y, kFrameWidth, kFrameHeight);
        benchmark::ClobberMemory();
    }
    CountPixels(state);
}

// Memory floor -------------------------------------------------------------------------

// destination ^= source with the widest plain loads and stores this CPU has: the memory
// traffic of a 1:1 blend (two reads, one write per pixel) with no arithmetic to speak of.
__attribute__((target("avx2"))) void ReadReadWriteAvx2(uint32_t* d, const uint32_t* s,
                                                       int32_t count)
{
    // The target attribute compiles this function for AVX2 even if the rest of the build is not,
    // so it may be called only after the CPU check in Floor. Loads are unaligned because the
    // offsets shift the destination by single pixels. A row of 1920 takes 240 steps and leaves
    // nothing for the tail loop.
    int32_t i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), _mm256_xor_si256(a, b));
    }
    for (; i < count; ++i)
        d[i] ^= s[i];
}

void ReadReadWriteSse2(uint32_t* d, const uint32_t* s, int32_t count)
{
    int32_t i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_xor_si128(a, b));
    }
    for (; i < count; ++i)
        d[i] ^= s[i];
}

// Benchmarks ------------------------------------------------------------------------------

void Floor(benchmark::State& state)
{
    SnScene scene(kFrameWidth, kFrameHeight,
                  MakePixels(kFrameWidth, kFrameHeight, Content::Translucent, 2));
    const snGraphicLock& canvas = scene.canvasPixels;
    const snGraphicLock& texture = scene.texturePixels;
    // Asked once, outside the timed loop.
    const bool avx2 = __builtin_cpu_supports("avx2");
    OffsetCycle offsets;
    for (auto _ : state) {
        const Offset o = offsets.Next();
        for (int32_t y = 0; y < kFrameHeight; ++y) {
            // The pitch is in bytes, so the row is found on a char pointer and o.x is added after
            // the cast, in pixels. Only the destination shifts; source rows are read from their
            // start.
            uint32_t* d = reinterpret_cast<uint32_t*>(static_cast<char*>(canvas.bits) +
                                                      ptrdiff_t(y + o.y) * canvas.pitch) +
                          o.x;
            const uint32_t* s = reinterpret_cast<const uint32_t*>(
                static_cast<const char*>(texture.bits) + ptrdiff_t(y) * texture.pitch);
            avx2 ? ReadReadWriteAvx2(d, s, kFrameWidth) : ReadReadWriteSse2(d, s, kFrameWidth);
        }
        benchmark::ClobberMemory();
    }
    CountPixels(state);
}

void Blend(benchmark::State& state, bool pixman, Content content, int32_t alpha, Tier tier)
{
    const std::vector<uint32_t> pixels = MakePixels(kFrameWidth, kFrameHeight, content, 2);
    if (!pixman) {
        SnScene scene(kFrameWidth, kFrameHeight, pixels);
        RunSn(state, scene, alpha, tier);
        return;
    }
    PixmanImage canvas(kCanvasWidth, kCanvasHeight, Background());
    PixmanImage source(kFrameWidth, kFrameHeight, pixels);
    // Multiplying by 257 widens 8 bits to pixman's 16 exactly: 128 becomes 32896 (0x8080) and 255
    // becomes 65535. Only the mask's alpha scales the source, so its colours stay 0. At 255 the
    // mask is left out, because it would change no pixel but could add work.
    pixman_color_t maskColor = {0, 0, 0, uint16_t(alpha * 257)};
    pixman_image_t* mask = alpha == 255 ? nullptr : pixman_image_create_solid_fill(&maskColor);
    RunPixman(state, source.image, mask, canvas);
    if (mask)
        pixman_image_unref(mask);
}

void Stretch(benchmark::State& state, bool pixman, Tier tier)
{
    // Both divisions are exact, 1280 x 720, so the stretch is 1.5 in both directions. A frame size
    // not divisible by 3 would round down and alter the ratio.
    constexpr int32_t width = kFrameWidth * 2 / 3, height = kFrameHeight * 2 / 3;
    const std::vector<uint32_t> pixels = MakePixels(width, height, Content::Translucent, 3);
    if (!pixman) {
        SnScene scene(width, height, pixels);
        RunSn(state, scene, 255, tier);
        return;
    }
    PixmanImage canvas(kCanvasWidth, kCanvasHeight, Background());
    PixmanImage source(width, height, pixels);
    ScaleTo(source.image, width, height, kFrameWidth, kFrameHeight);
    RunPixman(state, source.image, nullptr, canvas);
}

void NineGrid(benchmark::State& state, bool pixman, Tier tier)
{
    constexpr int32_t side = 64, inset = 16;
    const std::vector<uint32_t> pixels = MakePixels(side, side, Content::Translucent, 4);
    if (!pixman) {
        SnScene scene(side, side, pixels);
        const snGraphicMode mode = {SN_GRAPHIC_MODE_NINEGRID, {inset, inset, inset, inset}};
        SetTextureMode(scene.texture, &mode);
        RunSn(state, scene, 255, tier);
        return;
    }
    PixmanImage canvas(kCanvasWidth, kCanvasHeight, Background());
    PixmanImage source(side, side, pixels);
    // The edges are 0, 16, 48, 64 in the source and 0, 16, 1904, 1920 across the frame. Corners
    // stay 16 x 16, the top edge goes from 32 x 16 to 1888 x 16, and the centre from 32 x 32 to
    // 1888 x 1048.
    const int32_t sourceEdges[4] = {0, inset, side - inset, side};
    const int32_t destX[4] = {0, inset, kFrameWidth - inset, kFrameWidth};
    const int32_t destY[4] = {0, inset, kFrameHeight - inset, kFrameHeight};
    struct Cell {
        pixman_image_t* image;
        int32_t x, y, width, height;
    };
    // The cells are prepared before the timing loop, so that only the compositing is measured.
    std::vector<Cell> cells;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const int32_t sw = sourceEdges[column + 1] - sourceEdges[column];
            const int32_t sh = sourceEdges[row + 1] - sourceEdges[row];
            const int32_t dw = destX[column + 1] - destX[column];
            const int32_t dh = destY[row + 1] - destY[row];
            pixman_image_t* image =
                SubImage(source, side, sourceEdges[column], sourceEdges[row], sw, sh);
            // Corners have equal sizes on both sides and get no transform or filter, which leaves
            // them as plain 1:1 blends.
            if (sw != dw || sh != dh)
                ScaleTo(image, sw, sh, dw, dh);
            cells.push_back({image, destX[column], destY[row], dw, dh});
        }
    OffsetCycle offsets;
    for (auto _ : state) {
        const Offset o = offsets.Next();
        // The nine cells tile the frame without overlap, so each destination pixel is blended
        // once, as CountPixels assumes.
        for (const Cell& cell : cells)
            pixman_image_composite32(PIXMAN_OP_OVER, cell.image, nullptr, canvas.image, 0, 0, 0,
                                     0, o.x + cell.x, o.y + cell.y, cell.width, cell.height);
        benchmark::ClobberMemory();
    }
    for (const Cell& cell : cells)
        pixman_image_unref(cell.image);
    CountPixels(state);
}

BENCHMARK(Floor)->Name("Floor/read_read_write");
// After the label come the pixman flag, the content, the overall alpha and the tier. The pixman
// runs ignore the tier, so the value they pass only fills the parameter.
BENCHMARK_CAPTURE(Blend, translucent_sn, false, Content::Translucent, 255, Tier::Best);
BENCHMARK_CAPTURE(Blend, translucent_sn_sse2, false, Content::Translucent, 255, Tier::Sse2);
BENCHMARK_CAPTURE(Blend, translucent_pixman, true, Content::Translucent, 255, Tier::Best);
BENCHMARK_CAPTURE(Blend, mixed_aligned_sn, false, Content::MixedAligned, 255, Tier::Best);
BENCHMARK_CAPTURE(Blend, mixed_aligned_sn_sse2, false, Content::MixedAligned, 255, Tier::Sse2);
BENCHMARK_CAPTURE(Blend, mixed_aligned_pixman, true, Content::MixedAligned, 255, Tier::Best);
BENCHMARK_CAPTURE(Blend, mixed_random_sn, false, Content::MixedRandom, 255, Tier::Best);
BENCHMARK_CAPTURE(Blend, mixed_random_sn_sse2, false, Content::MixedRandom, 255, Tier::Sse2);
BENCHMARK_CAPTURE(Blend, mixed_random_pixman, true, Content::MixedRandom, 255, Tier::Best);
BENCHMARK_CAPTURE(Blend, alpha128_sn, false, Content::Translucent, 128, Tier::Best);
BENCHMARK_CAPTURE(Blend, alpha128_sn_sse2, false, Content::Translucent, 128, Tier::Sse2);
BENCHMARK_CAPTURE(Blend, alpha128_pixman, true, Content::Translucent, 128, Tier::Best);
BENCHMARK_CAPTURE(Stretch, x1_5_sn, false, Tier::Best);
BENCHMARK_CAPTURE(Stretch, x1_5_sn_sse2, false, Tier::Sse2);
BENCHMARK_CAPTURE(Stretch, x1_5_pixman, true, Tier::Best);
BENCHMARK_CAPTURE(NineGrid, sn, false, Tier::Best);
BENCHMARK_CAPTURE(NineGrid, sn_sse2, false, Tier::Sse2);
BENCHMARK_CAPTURE(NineGrid, pixman, true, Tier::Best);

} // namespace

BENCHMARK_MAIN();
