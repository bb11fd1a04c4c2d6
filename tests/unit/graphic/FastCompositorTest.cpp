// Every tier of fast paths against the reference paths on seeded random draws: identical
// pixels, except bilinear stretching, which may differ by kStretchTolerance per channel. The fast
// vertical pass truncates two products where the reference rounds once, so a stretched
// pixel may come out 1 lower in any channel; blending it can only keep or shrink that.
// Such pixels are rare: a rounding bias would show as many of them, so that is checked too.
#include "GraphicTestSupport.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace GraphicTest;

namespace {

constexpr uint32_t kStretchTolerance = 1;
// At most one stretched pixel in this many may differ at all.
constexpr size_t kStretchDifferingShare = 100;

// Every fast tier this build and CPU have.
std::vector<int> FastTiers()
{
    std::vector<int> tiers;
    for (int paths : {SN_GRAPHIC_PATHS_SSE2, SN_GRAPHIC_PATHS_AVX2})
        if (snGraphicUsePaths(paths))
            tiers.push_back(paths);
    snGraphicUsePaths(SN_GRAPHIC_PATHS_BEST);
    return tiers;
}

const char* TierName(int paths)
{
    return paths == SN_GRAPHIC_PATHS_SSE2 ? "sse2" : paths == SN_GRAPHIC_PATHS_AVX2 ? "avx2" : "?";
}

size_t CountDifferent(const Pixels& a, const Pixels& b)
{
    size_t count = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        count += a[i] != b[i] ? 1 : 0;
    return count;
}

class Random {
public:
    explicit Random(uint32_t seed) : engine_(seed) {}

    int32_t Between(int32_t low, int32_t high)
    {
        return std::uniform_int_distribution<int32_t>(low, high)(engine_);
    }

    bool Chance(int percent) { return Between(0, 99) < percent; }

    // Premultiplied pixels with runs of opaque and transparent ones, as real art has, and
    // now and then an invalid one.
    uint32_t Pixel()
    {
        const int kind = Between(0, 9);
        if (kind < 3)
            return 0xFF000000u | uint32_t(Between(0, 0xFFFFFF));
        if (kind < 5)
            return 0;
        const uint32_t alpha = uint32_t(Between(0, 255));
        const uint32_t top = kind == 9 ? 255 : alpha;
        uint32_t pixel = alpha << 24;
        for (int shift = 0; shift < 24; shift += 8)
            pixel |= uint32_t(Between(0, int32_t(top))) << shift;
        return pixel;
    }

    Pixels Image(int32_t width, int32_t height)
    {
        Pixels pixels(size_t(width) * size_t(height));
        uint32_t run = Pixel();
        for (uint32_t& p : pixels) {
            if (Chance(30))
                run = Pixel();
            p = run;
        }
        return pixels;
    }

    snGraphicRect RectAround(int32_t width, int32_t height)
    {
        const int32_t left = Between(-width / 2, width);
        const int32_t top = Between(-height / 2, height);
        return Rect(left, top, left + Between(0, 2 * width), top + Between(0, 2 * height));
    }

private:
    std::mt19937 engine_;
};

// One random scene: a canvas with content, clip and origin, and a texture with filter,
// mode and slice.
struct Scene {
    int32_t canvasWidth = 0, canvasHeight = 0;
    Pixels canvas;
    snGraphicRect clip{};
    snGraphicPoint origin{};
    int32_t textureWidth = 0, textureHeight = 0;
    Pixels texture;
    snGraphicFilter filter = 0;
    snGraphicMode mode{};
    bool slice = false;
    snGraphicRect sliceRect{};
    snGraphicRect destination{};
    int32_t alpha = 255;

    static Scene Make(Random& random)
    {
        Scene s;
        s.canvasWidth = random.Between(1, 70);
        s.canvasHeight = random.Between(1, 40);
        s.canvas = random.Image(s.canvasWidth, s.canvasHeight);
        s.origin = {random.Between(-20, 20), random.Between(-20, 20)};
        s.clip = random.RectAround(s.canvasWidth, s.canvasHeight);
        s.textureWidth = random.Between(1, 40);
        s.textureHeight = random.Between(1, 30);
        s.texture = random.Image(s.textureWidth, s.textureHeight);
        const uint32_t key = s.texture[size_t(random.Between(0, int32_t(s.texture.size()) - 1))];
        s.filter = (uint32_t(random.Between(0, 2)) << 24) | (key & 0xFFFFFF);
        s.mode.kind = random.Between(0, 3);
        for (int32_t& inset : s.mode.values)
            inset = random.Between(-2, s.textureWidth / 2 + 2);
        s.slice = random.Chance(30);
        s.sliceRect = random.RectAround(s.textureWidth, s.textureHeight);
        // Often exactly the source size, so that the 1:1 paths run.
        s.destination = random.RectAround(s.canvasWidth, s.canvasHeight);
        if (random.Chance(30)) {
            s.destination.right = s.destination.left + s.textureWidth;
            s.destination.bottom = s.destination.top + s.textureHeight;
        }
        const int alphaKind = random.Between(0, 3);
        s.alpha = alphaKind == 0 ? 255 : alphaKind == 1 ? random.Between(1, 254) : 255;
        return s;
    }

    bool Scales() const
    {
        return mode.kind == SN_GRAPHIC_MODE_STRETCH || mode.kind == SN_GRAPHIC_MODE_NINEGRID;
    }

    Pixels Draw(int paths) const
    {
        snGraphicUsePaths(paths);
        CanvasPtr target(CreateCanvas(canvasWidth, canvasHeight, 0));
        WriteCanvas(target.get(), canvas);
        SetWindowOrg(target.get(), origin.x, origin.y, nullptr);
        SetCanvasClip(target.get(), &clip, nullptr);
        TexturePtr source = MakeTexture(textureWidth, textureHeight, texture);
        SetTextureFilter(source.get(), filter);
        SetTextureMode(source.get(), &mode);
        if (slice)
            SetTextureSlice(source.get(), 1, &sliceRect);
        DrawTextureEx(target.get(), &destination, source.get(), nullptr, alpha);
        snGraphicUsePaths(SN_GRAPHIC_PATHS_BEST);
        return ReadCanvas(target.get());
    }
};

TEST(FastCompositorTest, DrawsMatchTheReferenceOnRandomScenes)
{
    std::string compared;
    for (int tier : FastTiers())
        compared += std::string(compared.empty() ? "" : " ") + TierName(tier);
    RecordProperty("tiers", compared); // which tiers this CPU let the test compare
    for (int tier : FastTiers()) {
        SCOPED_TRACE(TierName(tier));
        Random random(20240611);
        size_t scaledPixels = 0, differingPixels = 0;
        for (int i = 0; i < 600; ++i) {
            const Scene scene = Scene::Make(random);
            const Pixels fast = scene.Draw(tier);
            const Pixels reference = scene.Draw(SN_GRAPHIC_PATHS_REFERENCE);
            const uint32_t difference = MaxChannelDifference(fast, reference);
            if (scene.Scales()) {
                scaledPixels += fast.size();
                differingPixels += CountDifferent(fast, reference);
            }
            const uint32_t allowed = scene.Scales() ? kStretchTolerance : 0;
            ASSERT_LE(difference, allowed)
                << "scene " << i << " mode " << scene.mode.kind << " filter " << std::hex
                << scene.filter << std::dec << " alpha " << scene.alpha << " texture "
                << scene.textureWidth << "x" << scene.textureHeight;
        }
        EXPECT_LE(differingPixels * kStretchDifferingShare, scaledPixels);
    }
}

// One stretch of a size pair through the given tier and the reference.
struct StretchCase {
    int32_t sourceWidth, sourceHeight, destWidth, destHeight;
};

void CompareLargeStretch(Random& random, const StretchCase& size, int tier)
{
    Scene scene;
    scene.canvasWidth = size.destWidth;
    scene.canvasHeight = size.destHeight;
    scene.canvas = random.Image(size.destWidth, size.destHeight);
    scene.clip = Rect(0, 0, size.destWidth, size.destHeight);
    scene.textureWidth = size.sourceWidth;
    scene.textureHeight = size.sourceHeight;
    scene.texture = random.Image(size.sourceWidth, size.sourceHeight);
    scene.filter = SN_GRAPHIC_FILTER(SN_GRAPHIC_FILTER_ALPHA, 0, 0, 0);
    scene.destination = scene.clip;
    for (int32_t alpha : {255, 77}) {
        scene.alpha = alpha;
        const Pixels fast = scene.Draw(tier);
        const Pixels reference = scene.Draw(SN_GRAPHIC_PATHS_REFERENCE);
        EXPECT_LE(MaxChannelDifference(fast, reference), kStretchTolerance)
            << size.sourceWidth << "x" << size.sourceHeight << " to " << size.destWidth << "x"
            << size.destHeight << " alpha " << alpha;
        EXPECT_LE(CountDifferent(fast, reference) * kStretchDifferingShare, fast.size())
            << size.sourceWidth << "x" << size.sourceHeight << " to " << size.destWidth << "x"
            << size.destHeight << " alpha " << alpha;
    }
}

TEST(FastCompositorTest, LargeStretchesStayWithinTheTolerance)
{
    const StretchCase sizes[] = {{64, 48, 96, 72},   {100, 80, 37, 29}, {3, 200, 150, 150},
                                 {31, 17, 640, 3},
                                 // Barely enlarged and barely shrunk: eight outputs span
                                 // eight or nine inputs.
                                 {100, 9, 101, 9},   {101, 9, 100, 9},  {1280, 3, 1920, 4}};
    for (int tier : FastTiers()) {
        SCOPED_TRACE(TierName(tier));
        Random random(7);
        for (const StretchCase& size : sizes)
            CompareLargeStretch(random, size, tier);
    }
}

// One random fill through the given paths.
Pixels Fill(Random& random, int paths)
{
    const int32_t width = random.Between(1, 50), height = random.Between(1, 20);
    const Pixels content = random.Image(width, height);
    const snGraphicRect rect = random.RectAround(width, height);
    const snGraphicRect clip = random.RectAround(width, height);
    // Premultiplied-looking colours, or any 32-bit value.
    const uint32_t color = random.Chance(50) ? random.Pixel()
                                             : uint32_t(random.Between(0, 0xFFFF)) << 16 |
                                                   uint32_t(random.Between(0, 0xFFFF));
    const uint32_t mode = uint32_t(random.Between(0, 1));
    snGraphicUsePaths(paths);
    CanvasPtr canvas(CreateCanvas(width, height, 0));
    WriteCanvas(canvas.get(), content);
    SetCanvasClip(canvas.get(), &clip, nullptr);
    FillSolidRectEx(canvas.get(), color, &rect, mode);
    snGraphicUsePaths(SN_GRAPHIC_PATHS_BEST);
    return ReadCanvas(canvas.get());
}

TEST(FastCompositorTest, FillsMatchTheReferenceOnRandomRectangles)
{
    for (int tier : FastTiers()) {
        SCOPED_TRACE(TierName(tier));
        // Two generators of the same seed make the same fills.
        Random forFast(99), forReference(99);
        for (int i = 0; i < 300; ++i)
            ASSERT_EQ(Fill(forFast, tier), Fill(forReference, SN_GRAPHIC_PATHS_REFERENCE))
                << "fill " << i;
    }
}

} // namespace
