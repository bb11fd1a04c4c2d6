// snGraphic's fast paths against pixman's on a 1920 x 1080 canvas: a 1:1 blend, a bilinear
// stretch by 1.5 and a nine-grid. Every pair draws the same pixels; pixman composites
// premultiplied a8r8g8b8 with PIXMAN_OP_OVER (bilinear filter, padded edges where it
// scales). Items are destination pixels.
#include "snGraphic.h"

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int32_t kCanvasWidth = 1920;
constexpr int32_t kCanvasHeight = 1080;

// Content ------------------------------------------------------------------------------

enum class Content { Translucent, Mixed };

// Translucent: every pixel has its own alpha, the blend's worst case. Mixed: 16-pixel runs
// of opaque, transparent and translucent pixels, as user-interface art has.
std::vector<uint32_t> MakePixels(int32_t width, int32_t height, Content content, uint32_t seed)
{
    std::mt19937 random(seed);
    std::vector<uint32_t> pixels(size_t(width) * size_t(height));
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            uint32_t alpha = uint32_t((x * 3 + y * 5) & 0xFF);
            if (content == Content::Mixed) {
                const int run = int((x / 16 + y / 16) % 3);
                alpha = run == 0 ? 255 : run == 1 ? 0 : alpha;
            }
            uint32_t pixel = alpha << 24;
            for (int shift = 0; shift < 24; shift += 8)
                pixel |= (alpha ? uint32_t(random()) % (alpha + 1) : 0) << shift;
            pixels[size_t(y) * size_t(width) + size_t(x)] = pixel;
        }
    return pixels;
}

std::vector<uint32_t> Background()
{
    std::vector<uint32_t> pixels = MakePixels(kCanvasWidth, kCanvasHeight, Content::Mixed, 1);
    for (uint32_t& p : pixels)
        p |= 0xFF000000u; // an opaque window background
    return pixels;
}

// snGraphic side ----------------------------------------------------------------------

// Copies pixels into a locked block of the same size.
void WriteLocked(const snGraphicLock& lock, const std::vector<uint32_t>& pixels)
{
    for (int32_t y = 0; y < lock.height; ++y)
        std::memcpy(static_cast<char*>(lock.bits) + ptrdiff_t(y) * lock.pitch,
                    &pixels[size_t(y) * size_t(lock.width)], size_t(lock.width) * 4);
}

struct SnScene {
    snGraphicCanvas* canvas = nullptr;
    snGraphicTexture* texture = nullptr;

    SnScene(int32_t width, int32_t height, const std::vector<uint32_t>& pixels)
    {
        canvas = CreateCanvas(kCanvasWidth, kCanvasHeight, 0);
        texture = CreateTexture(width, height);
        snGraphicLock lock{};
        if (LockCanvasBits(canvas, &lock, nullptr)) {
            WriteLocked(lock, Background());
            UnlockCanvasBits(canvas, nullptr);
        }
        if (LockTextureBits(texture, &lock, nullptr)) {
            WriteLocked(lock, pixels);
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

void RunSn(benchmark::State& state, SnScene& scene, int32_t alpha)
{
    const snGraphicRect all = {0, 0, kCanvasWidth, kCanvasHeight};
    for (auto _ : state) {
        DrawTextureEx(scene.canvas, &all, scene.texture, nullptr, alpha);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * int64_t(kCanvasWidth) * kCanvasHeight);
    state.SetBytesProcessed(state.iterations() * int64_t(kCanvasWidth) * kCanvasHeight * 4);
}

// pixman side -------------------------------------------------------------------------

struct PixmanImage {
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
    uint32_t* first = whole.bits.data() + size_t(y) * size_t(stridePixels) + size_t(x);
    return pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, first, stridePixels * 4);
}

void ScaleTo(pixman_image_t* image, int32_t sourceWidth, int32_t sourceHeight, int32_t destWidth,
             int32_t destHeight)
{
    pixman_transform_t transform;
    pixman_transform_init_scale(&transform, pixman_double_to_fixed(double(sourceWidth) / destWidth),
                                pixman_double_to_fixed(double(sourceHeight) / destHeight));
    pixman_image_set_transform(image, &transform);
    pixman_image_set_filter(image, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    pixman_image_set_repeat(image, PIXMAN_REPEAT_PAD);
}

void CountPixels(benchmark::State& state)
{
    state.SetItemsProcessed(state.iterations() * int64_t(kCanvasWidth) * kCanvasHeight);
    state.SetBytesProcessed(state.iterations() * int64_t(kCanvasWidth) * kCanvasHeight * 4);
}

// Benchmarks ------------------------------------------------------------------------------

void Blend(benchmark::State& state, bool pixman, Content content, int32_t alpha)
{
    const std::vector<uint32_t> pixels = MakePixels(kCanvasWidth, kCanvasHeight, content, 2);
    if (!pixman) {
        SnScene scene(kCanvasWidth, kCanvasHeight, pixels);
        RunSn(state, scene, alpha);
        return;
    }
    PixmanImage canvas(kCanvasWidth, kCanvasHeight, Background());
    PixmanImage source(kCanvasWidth, kCanvasHeight, pixels);
    pixman_color_t maskColor = {0, 0, 0, uint16_t(alpha * 257)};
    pixman_image_t* mask = alpha == 255 ? nullptr : pixman_image_create_solid_fill(&maskColor);
    for (auto _ : state) {
        pixman_image_composite32(PIXMAN_OP_OVER, source.image, mask, canvas.image, 0, 0, 0, 0, 0,
                                 0, kCanvasWidth, kCanvasHeight);
        benchmark::ClobberMemory();
    }
    if (mask)
        pixman_image_unref(mask);
    CountPixels(state);
}

void Stretch(benchmark::State& state, bool pixman)
{
    constexpr int32_t width = kCanvasWidth * 2 / 3, height = kCanvasHeight * 2 / 3;
    const std::vector<uint32_t> pixels = MakePixels(width, height, Content::Translucent, 3);
    if (!pixman) {
        SnScene scene(width, height, pixels);
        RunSn(state, scene, 255);
        return;
    }
    PixmanImage canvas(kCanvasWidth, kCanvasHeight, Background());
    PixmanImage source(width, height, pixels);
    ScaleTo(source.image, width, height, kCanvasWidth, kCanvasHeight);
    for (auto _ : state) {
        pixman_image_composite32(PIXMAN_OP_OVER, source.image, nullptr, canvas.image, 0, 0, 0, 0,
                                 0, 0, kCanvasWidth, kCanvasHeight);
        benchmark::ClobberMemory();
    }
    CountPixels(state);
}

void NineGrid(benchmark::State& state, bool pixman)
{
    constexpr int32_t side = 64, inset = 16;
    const std::vector<uint32_t> pixels = MakePixels(side, side, Content::Translucent, 4);
    if (!pixman) {
        SnScene scene(side, side, pixels);
        const snGraphicMode mode = {SN_GRAPHIC_MODE_NINEGRID, {inset, inset, inset, inset}};
        SetTextureMode(scene.texture, &mode);
        RunSn(state, scene, 255);
        return;
    }
    PixmanImage canvas(kCanvasWidth, kCanvasHeight, Background());
    PixmanImage source(side, side, pixels);
    const int32_t sourceEdges[4] = {0, inset, side - inset, side};
    const int32_t destX[4] = {0, inset, kCanvasWidth - inset, kCanvasWidth};
    const int32_t destY[4] = {0, inset, kCanvasHeight - inset, kCanvasHeight};
    struct Cell {
        pixman_image_t* image;
        int32_t x, y, width, height;
    };
    std::vector<Cell> cells;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const int32_t sw = sourceEdges[column + 1] - sourceEdges[column];
            const int32_t sh = sourceEdges[row + 1] - sourceEdges[row];
            const int32_t dw = destX[column + 1] - destX[column];
            const int32_t dh = destY[row + 1] - destY[row];
            pixman_image_t* image =
                SubImage(source, side, sourceEdges[column], sourceEdges[row], sw, sh);
            if (sw != dw || sh != dh)
                ScaleTo(image, sw, sh, dw, dh);
            cells.push_back({image, destX[column], destY[row], dw, dh});
        }
    for (auto _ : state) {
        for (const Cell& cell : cells)
            pixman_image_composite32(PIXMAN_OP_OVER, cell.image, nullptr, canvas.image, 0, 0, 0,
                                     0, cell.x, cell.y, cell.width, cell.height);
        benchmark::ClobberMemory();
    }
    for (const Cell& cell : cells)
        pixman_image_unref(cell.image);
    CountPixels(state);
}

BENCHMARK_CAPTURE(Blend, translucent_sn, false, Content::Translucent, 255);
BENCHMARK_CAPTURE(Blend, translucent_pixman, true, Content::Translucent, 255);
BENCHMARK_CAPTURE(Blend, mixed_sn, false, Content::Mixed, 255);
BENCHMARK_CAPTURE(Blend, mixed_pixman, true, Content::Mixed, 255);
BENCHMARK_CAPTURE(Blend, alpha128_sn, false, Content::Translucent, 128);
BENCHMARK_CAPTURE(Blend, alpha128_pixman, true, Content::Translucent, 128);
BENCHMARK_CAPTURE(Stretch, x1_5_sn, false);
BENCHMARK_CAPTURE(Stretch, x1_5_pixman, true);
BENCHMARK_CAPTURE(NineGrid, sn, false);
BENCHMARK_CAPTURE(NineGrid, pixman, true);

} // namespace

BENCHMARK_MAIN();
