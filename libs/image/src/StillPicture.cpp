// Still pictures: one frame, with the extension their file kind implies.
#include "ImageDecoding.h"

#include "ImageFormat.h"
#include "NinePatch.h"
#include "Premultiply.h"
#include "StbCodec.h"

namespace snimage {

namespace {

// 24-bit BMP files mark transparent areas with magenta.
constexpr unsigned char kBmpKeyRed = 255, kBmpKeyGreen = 0, kBmpKeyBlue = 255;
// Other depths, such as 32 bits, get no colour key.
constexpr int kBmpKeyedBits = 24;

// The stride counts pixels, not bytes. Starting at (1, 1) with the inner size leaves out the
// nine-patch border, whose transparent pixels would otherwise make every such picture translucent.
bool HasTranslucentPixel(const unsigned char* rgba, int stride, int x0, int y0, int width,
                         int height)
{
    for (int y = y0; y < y0 + height; ++y) {
        const unsigned char* p = rgba + (size_t(y) * size_t(stride) + size_t(x0)) * 4;
        for (int x = 0; x < width; ++x, p += 4)
            if (p[3] != 255)
                return true;
    }
    return false;
}

// Needs frameWidth and frameHeight already set, and pixels still in RGBA order.
void UseNinePatch(const NinePatchInsets& insets, const unsigned char* rgba, DecodedImage& image)
{
    // The border stays in the frame and is only skipped: a 34x34 frame shows 32x32 pixels from (1,
    // 1).
    image.originX = 1;
    image.originY = 1;
    image.width = image.frameWidth - 2;
    image.height = image.frameHeight - 2;
    image.hasExtension = true;
    image.extension.modeKind = SN_IMAGE_MODE_NINEGRID;
    // Insets count from the picture inside the border: with 10 inner columns and marks on 3 to 6,
    // left is 3 and right is 10 - 1 - 6 = 3.
    image.extension.modeValues[0] = insets.left;
    image.extension.modeValues[1] = insets.top;
    image.extension.modeValues[2] = insets.right;
    image.extension.modeValues[3] = insets.bottom;
    // The engine's texture filter comes from this key kind, so it must carry the alpha.
    image.extension.keyKind =
        HasTranslucentPixel(rgba, image.frameWidth, 1, 1, image.width, image.height)
            ? SN_IMAGE_KEY_ALPHA
            : SN_IMAGE_KEY_OPAQUE;
}

// Only records the key; no pixel is changed here.
void UseMagentaKey(DecodedImage& image)
{
    image.hasExtension = true;
    image.extension.modeKind = SN_IMAGE_MODE_STRETCH;
    image.extension.keyKind = SN_IMAGE_KEY_COLOR;
    image.extension.keyRed = kBmpKeyRed;
    image.extension.keyGreen = kBmpKeyGreen;
    image.extension.keyBlue = kBmpKeyBlue;
}

} // namespace

bool DecodeStillPicture(const unsigned char* data, int length, DecodedImage& image)
{
    // Checked before stb allocates and fills a picture from a file that is cut short.
    if (image.format == SN_IMAGE_FORMAT_BMP && !BmpPixelsPresent(data, size_t(length)))
        return false;
    int width = 0, height = 0;
    FrameBytes pixels(StbDecodeRgba(data, length, width, height));
    if (!pixels)
        return false;
    image.frameWidth = image.width = width;
    image.frameHeight = image.height = height;

    NinePatchInsets insets;
    // Only PNG files are scanned for a border, so a BMP never gets nine-patch insets.
    if (image.format == SN_IMAGE_FORMAT_PNG && FindNinePatch(pixels.get(), width, height, insets))
        UseNinePatch(insets, pixels.get(), image);
    else if (image.format == SN_IMAGE_FORMAT_BMP &&
             BmpBitsPerPixel(data, size_t(length)) == kBmpKeyedBits)
        UseMagentaKey(image);

    // Must follow the border scan: this swaps red and blue in place, so a red layout mark would
    // read as blue.
    PremultiplyRgba(pixels.get(), pixels.get(), size_t(width) * size_t(height));
    image.frames.push_back(std::move(pixels));
    // One start time goes with the one frame, keeping both lists the same length.
    image.startTimes.push_back(0);
    return true;
}

} // namespace snimage
