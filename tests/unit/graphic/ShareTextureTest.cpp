// Textures that share their pixels: the same draws as the source, one block of pixels
// until one of them changes its pixels, and settings of their own.
#include "GraphicTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace GraphicTest;

namespace {

// Checks that ShareTexture gives a second texture which draws like the first from the same pixels,
// yet behaves as a separate object. The tests share this four-pixel picture, which mixes opaque,
// half-transparent and fully transparent pixels, so that alpha handling shows when it is drawn
// over grey. A changed pixel must split the two textures, and a changed setting must stay with the
// texture it was made on. snGraphicTexturesSharePixels tells whether the pixel block is still
// common, which pictures alone cannot show.
const Pixels kPicture = {0xFF102030, 0x80404040, 0x00000000, 0xFFFFFFFF};

// Draws a 4 x 1 texture 1:1 over an opaque grey canvas.
Pixels DrawOverGrey(snGraphicTexture* texture)
{
    // An opaque background makes coverage visible: the transparent pixel leaves 0xFF808080, the
    // opaque ones replace it.
    CanvasPtr canvas = MakeCanvas(4, 1, 0xFF808080);
    const snGraphicRect all = Rect(0, 0, 4, 1);
    DrawTexture(canvas.get(), &all, texture, nullptr);
    return ReadCanvas(canvas.get());
}

TEST(ShareTextureTest, ASharedTextureDrawsLikeItsSourceFromOneBlockOfPixels)
{
    TexturePtr source = MakeTexture(4, 1, kPicture);
    // The slice holds pixels 1 and 2, and tiling repeats them over the four columns. A share that
    // took the pixels but not these settings would draw the whole picture instead.
    const snGraphicRect slice = Rect(1, 0, 3, 1);
    SetTextureSlice(source.get(), 1, &slice);
    SetMode(source.get(), SN_GRAPHIC_MODE_TILE);
    TexturePtr shared(ShareTexture(source.get()));
    ASSERT_TRUE(shared);
    EXPECT_TRUE(snGraphicTexturesSharePixels(source.get(), shared.get()));
    EXPECT_EQ(DrawOverGrey(shared.get()), DrawOverGrey(source.get()));
    // Drawing reads the pixels only: they stay shared.
    EXPECT_TRUE(snGraphicTexturesSharePixels(source.get(), shared.get()));
}

struct ChangeCase {
    const char* name;
    std::function<void(snGraphicTexture*)> change;
};

// Each way of changing pixels, applied to either texture, leaves the other one as it was.
TEST(ShareTextureTest, ChangingThePixelsOfEitherGivesItACopyOfItsOwn)
{
    // Each change must really alter kPicture, or the last check in the loop fails: the first two
    // aim at pixel 0, and the third sets a filter for NormalizeTexture to apply. A failed ASSERT
    // inside a lambda leaves only that lambda, and the loop goes on.
    const ChangeCase cases[] = {
        {"lock and write",
         [](snGraphicTexture* t) {
             snGraphicLock lock{};
             ASSERT_TRUE(LockTextureBits(t, &lock, nullptr));
             static_cast<uint32_t*>(lock.bits)[0] = 0xFF00FF00;
             UnlockTextureBits(t, nullptr);
         }},
        {"translate", [](snGraphicTexture* t) { TranslateTexture(t, 0xFF102030, 0); }},
        {"normalize an opaque filter",
         [](snGraphicTexture* t) {
             SetTextureFilter(t, SN_GRAPHIC_FILTER(SN_GRAPHIC_FILTER_OPAQUE, 0, 0, 0));
             NormalizeTexture(t);
         }},
    };
    for (const ChangeCase& c : cases) {
        for (bool changeTheShare : {false, true}) {
            TexturePtr source = MakeTexture(4, 1, kPicture);
            TexturePtr shared(ShareTexture(source.get()));
            snGraphicTexture* changed = changeTheShare ? shared.get() : source.get();
            snGraphicTexture* kept = changeTheShare ? source.get() : shared.get();
            c.change(changed);
            // This check has to come before the reads. ReadTexture takes a lock as well, so
            // afterwards a split could no longer be put down to the change under test.
            EXPECT_FALSE(snGraphicTexturesSharePixels(source.get(), shared.get())) << c.name;
            EXPECT_EQ(ReadTexture(kept), kPicture) << c.name << " share " << changeTheShare;
            EXPECT_NE(ReadTexture(changed), kPicture) << c.name << " share " << changeTheShare;
        }
    }
}

TEST(ShareTextureTest, SettingsAreCopiedOnceAndThenBelongToEachTexture)
{
    TexturePtr source = MakeTexture(4, 1, kPicture);
    const snGraphicRect slices[] = {Rect(0, 0, 2, 1), Rect(2, 0, 4, 1)};
    SetTextureSlice(source.get(), 2, slices);
    SetTextureCurSlice(source.get(), 1);
    SetTextureFilter(source.get(), SN_GRAPHIC_FILTER(SN_GRAPHIC_FILTER_OPAQUE, 0, 0, 0));
    TexturePtr shared(ShareTexture(source.get()));
    // Kept before the share is altered, as the reference for both textures: the share must match
    // it at first and differ later, while the source matches it throughout.
    const Pixels sourceLook = DrawOverGrey(source.get());
    EXPECT_EQ(DrawOverGrey(shared.get()), sourceLook);
    SetTextureCurSlice(shared.get(), 0);
    SetTextureFilter(shared.get(), SN_GRAPHIC_FILTER(SN_GRAPHIC_FILTER_ALPHA, 0, 0, 0));
    SetMode(shared.get(), SN_GRAPHIC_MODE_TILE);
    EXPECT_EQ(DrawOverGrey(source.get()), sourceLook);
    EXPECT_NE(DrawOverGrey(shared.get()), sourceLook);
}

TEST(ShareTextureTest, EitherMayBeDeletedFirst)
{
    for (bool deleteSourceFirst : {true, false}) {
        TexturePtr source = MakeTexture(4, 1, kPicture);
        TexturePtr shared(ShareTexture(source.get()));
        // References to the owners rather than raw pointers, so that reset() empties the real
        // owner and nothing is deleted twice at the end of the loop.
        TexturePtr& first = deleteSourceFirst ? source : shared;
        TexturePtr& last = deleteSourceFirst ? shared : source;
        first.reset();
        EXPECT_EQ(ReadTexture(last.get()), kPicture) << deleteSourceFirst;
    }
}

TEST(ShareTextureTest, ALockedSourceIsCopiedAtOnce)
{
    TexturePtr source = MakeTexture(4, 1, kPicture);
    snGraphicLock lock{};
    ASSERT_TRUE(LockTextureBits(source.get(), &lock, nullptr));
    // The source is still locked here and its caller holds a writable pointer. Sharing the block
    // would let the write below reach the new texture, so it has to get its own copy, taken before
    // that write.
    TexturePtr shared(ShareTexture(source.get()));
    // The lock holder goes on writing: the share must not see it.
    static_cast<uint32_t*>(lock.bits)[1] = 0xFF0000FF;
    UnlockTextureBits(source.get(), nullptr);
    EXPECT_FALSE(snGraphicTexturesSharePixels(source.get(), shared.get()));
    EXPECT_EQ(ReadTexture(shared.get()), kPicture);
}

TEST(ShareTextureTest, NothingIsSharedFromNothing)
{
    EXPECT_EQ(ShareTexture(nullptr), nullptr);
    CanvasPtr canvas = MakeCanvas(2, 2);
    // A canvas handle passed by mistake is no texture.
    EXPECT_EQ(ShareTexture(reinterpret_cast<snGraphicTexture*>(canvas.get())), nullptr);
}

} // namespace
