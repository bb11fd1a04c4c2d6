// One decode per version of an image file: textures, regions and still images of one file
// show one block of pixels through handles of their own; the picture goes with its last
// user; a file rewritten on disk is decoded again; animations decode their own frames.
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>
#include <snGraphic.h>
#include <snGraphicTesting.h>

#include "core/RefPtr.h"
#include "ImageTestSupport.h"
#include "TempDir.h"
#include "elements/DecodedImageCache.h"
#include "elements/Image.h"
#include "elements/Texture.h"
#include "elements/TextureRegion.h"

namespace Sarnic {
namespace {

using namespace Test;

// 16 x 16 in four 8 x 8 quadrants: red top left, blue bottom left.
const std::string kQuadrants = Fixture("views/tile.png");

// The cache is one instance for the whole process, so tests compare this count with one taken at
// their start and never with a fixed number.
size_t Pictures()
{
    return DecodedImageCache::Instance().Count();
}

// Asks for two things at once: different handles and the same pixels behind them. It is false for
// a null handle or for one handle given twice, so a false answer alone does not prove that two
// textures have pixels of their own.
bool Shared(snGraphicTexture* a, snGraphicTexture* b)
{
    return a && b && a != b && snGraphicTexturesSharePixels(a, b) != 0;
}

// Binary mode keeps Windows from translating line ends inside the PNG data. A file that cannot be
// opened gives an empty string.
std::string FileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The lock structure is filled by value, so its width can still be read after the unlock. A
// texture that cannot be locked answers 0, which matches none of the widths expected here.
int32_t WidthOf(snGraphicTexture* texture)
{
    snGraphicLock lock{};
    if (!LockTextureBits(texture, &lock, nullptr))
        return 0;
    UnlockTextureBits(texture, nullptr);
    return lock.width;
}

TEST(DecodedImageCacheTest, EveryUserOfAFileShowsOnePictureThroughAHandleOfItsOwn)
{
    const size_t before = Pictures();
    auto texture = AdoptRef(Texture::CreateInstance());
    texture->SetSource(kQuadrants.c_str());
    // Another spelling of the same file.
    const std::string roundabout = Fixture("views/../views/./tile.png");
    auto other = AdoptRef(Texture::CreateInstance());
    other->SetSource(roundabout.c_str());
    const RefPtr<Image> image = MakeImage(kQuadrants);
    TextureRegion region;
    region.SetSource(roundabout.c_str());
    // Four users and two spellings of the path add a single entry, so the cache must bring paths
    // to a common form before it compares them.
    EXPECT_EQ(Pictures(), before + 1);
    EXPECT_TRUE(Shared(texture->GetHandle(), other->GetHandle()));
    EXPECT_TRUE(Shared(texture->GetHandle(), image->GetTexture()));
    EXPECT_TRUE(Shared(texture->GetHandle(), region.GetHandle()));
}

TEST(DecodedImageCacheTest, RegionsOfOneFileKeepSlicesOfTheirOwn)
{
    TextureRegion topLeft, bottomLeft;
    // The rectangles are left, top, right, bottom and are set before the source: (0, 8, 8, 16) is
    // the blue quadrant at the bottom left. Both regions share the whole picture, so the rectangle
    // has to stay with the region and not with the cached pixels.
    topLeft.SetSourceRect(SNRect(0, 0, 8, 8));
    bottomLeft.SetSourceRect(SNRect(0, 8, 8, 16));
    topLeft.SetSource(kQuadrants.c_str());
    bottomLeft.SetSource(kQuadrants.c_str());
    ASSERT_TRUE(Shared(topLeft.GetHandle(), bottomLeft.GetHandle()));
    TestCanvas canvas(4, 4);
    topLeft.Draw(canvas.get(), SNRect(0, 0, 4, 4), SNSize(4, 4), 255);
    // Red sits in bits 16 to 23 of a canvas pixel and blue in the lowest byte. The thresholds
    // leave room for scaling an 8 x 8 slice to 4 x 4.
    EXPECT_GT((canvas.Pixel(1, 1) >> 16) & 0xFF, 200u) << "red";
    bottomLeft.Draw(canvas.get(), SNRect(0, 0, 4, 4), SNSize(4, 4), 255);
    EXPECT_GT(canvas.Pixel(1, 1) & 0xFF, 200u) << "blue";
    // The second draw goes over the first on the same canvas. Little red may remain, or the region
    // would have drawn the other one's slice or nothing at all.
    EXPECT_LT((canvas.Pixel(1, 1) >> 16) & 0xFF, 50u) << "no red left";
}

TEST(DecodedImageCacheTest, ThePictureGoesWithItsLastUser)
{
    const size_t before = Pictures();
    {
        auto texture = AdoptRef(Texture::CreateInstance());
        texture->SetSource(kRed.c_str());
        const RefPtr<Image> image = MakeImage(kRed);
        EXPECT_EQ(Pictures(), before + 1);
        // The image moves on to green while the texture still holds red, so both pictures count
        // for a moment. Clearing the texture then drops red, and the end of the block drops green
        // with the image.
        image->SetSource(kGreen);
        EXPECT_EQ(Pictures(), before + 2);
        texture->SetSource(nullptr);
        EXPECT_EQ(Pictures(), before + 1) << "red has no user left";
    }
    EXPECT_EQ(Pictures(), before);
}

TEST(DecodedImageCacheTest, FilesThatGiveNoPictureLeaveNothingBehind)
{
    const size_t before = Pictures();
    // The three names stand for a missing file, a file that does not decode and a folder. The
    // count is checked while the texture is still alive, so a failed load may not keep an entry
    // even for as long as its user exists.
    for (const char* name : {"views/missing.png", "views/malformed/garbage.png", "views"}) {
        auto texture = AdoptRef(Texture::CreateInstance());
        texture->SetSource(Fixture(name).c_str());
        EXPECT_EQ(texture->GetHandle(), nullptr) << name;
        EXPECT_EQ(Pictures(), before) << name;
    }
}

TEST(DecodedImageCacheTest, AFileRewrittenOnDiskIsDecodedAgainAndOldUsersKeepTheirPicture)
{
    SnTest::TempDir folder;
    const std::string path = folder.Write("picture.png", FileBytes(kRed));
    auto before = AdoptRef(Texture::CreateInstance());
    before->SetSource(path.c_str());
    // Same path, other content: the cache has to notice the change on disk, since the path alone
    // would lead it to the red picture.
    folder.Write("picture.png", FileBytes(kGreen));
    auto after = AdoptRef(Texture::CreateInstance());
    after->SetSource(path.c_str());
    EXPECT_FALSE(Shared(before->GetHandle(), after->GetHandle()));
    // The widths show which content each texture holds. The first texture is not reloaded behind
    // its user's back and stays 4 wide, though its file now holds a picture 2 wide.
    EXPECT_EQ(WidthOf(before->GetHandle()), 4) << "red is 4 x 4";
    EXPECT_EQ(WidthOf(after->GetHandle()), 2) << "green is 2 x 2";
}

TEST(DecodedImageCacheTest, WithinOneScopeEachFileIsLookedAtOnce)
{
    SnTest::TempDir folder;
    const std::string path = folder.Write("picture.png", FileBytes(kRed));
    auto first = AdoptRef(Texture::CreateInstance());
    auto second = AdoptRef(Texture::CreateInstance());
    auto third = AdoptRef(Texture::CreateInstance());
    {
        // The scope ends with this block, before the third texture loads. Inside it the second
        // load gets the first one's picture although the file was rewritten in between.
        const DecodedImageCache::SameFilesScope scope;
        first->SetSource(path.c_str());
        folder.Write("picture.png", FileBytes(kGreen));
        second->SetSource(path.c_str());
        EXPECT_TRUE(Shared(first->GetHandle(), second->GetHandle()))
            << "the file is taken not to change within the scope";
    }
    third->SetSource(path.c_str());
    EXPECT_EQ(WidthOf(third->GetHandle()), 2) << "after the scope the new file is read";
}

TEST(DecodedImageCacheTest, AnimationsDecodeFramesOfTheirOwnWhileTexturesShareTheFirst)
{
    const RefPtr<Image> first = MakeImage(kAnimation);
    const RefPtr<Image> second = MakeImage(kAnimation);
    ASSERT_TRUE(first->IsAnimated());
    ASSERT_TRUE(second->IsAnimated());
    // Calls the library directly because Shared() would also be false for one handle used twice.
    // Each animation decodes its frames into its texture, so with common pixels one image's step
    // would change what the other shows.
    EXPECT_FALSE(snGraphicTexturesSharePixels(first->GetTexture(), second->GetTexture()));
    auto texture = AdoptRef(Texture::CreateInstance());
    auto other = AdoptRef(Texture::CreateInstance());
    texture->SetSource(kAnimation.c_str());
    other->SetSource(kAnimation.c_str());
    EXPECT_TRUE(Shared(texture->GetHandle(), other->GetHandle()));
    EXPECT_EQ(TexturePixel(texture->GetHandle(), 0, 0), kOpaqueRed) << "frame 0";
    // An image of the file still plays it, though textures hold its first frame.
    const RefPtr<Image> third = MakeImage(kAnimation);
    // A cached first frame must not be mistaken for a still picture when an image loads the same
    // file later.
    EXPECT_TRUE(third->IsAnimated());
}

} // namespace
} // namespace Sarnic
