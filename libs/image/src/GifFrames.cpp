// Animated GIF files: every frame composed onto the full canvas, with its start time.
#include "ImageDecoding.h"

#include <cstdlib>
#include <vector>

#include "ImageLimits.h"
#include "PixelBudget.h"
#include "Premultiply.h"
#include "StbCodec.h"

namespace snimage {

namespace {

uint32_t PlayedDelay(unsigned delayMs)
{
    return delayMs < kShortDelayMs ? kShortDelayReplacementMs : delayMs;
}

} // namespace

// Succeeds as soon as one frame is kept. Any stop inside the loop, be it a limit, a refused
// reservation or no further frame, keeps the frames gathered so far.
bool DecodeGifFrames(const unsigned char* data, int length, DecodedImage& image)
{
    GifFrameReader reader(data, length);
    int width = 0, height = 0;
    if (!StbPictureSize(data, length, width, height))
        return false;
    PixelReservation working;
    if (!ReserveForPicture(working, kGifWorkingCanvases * width * height, width, height))
        return false;
    // Raw frames k-1 and k-2, at index k % 2: "restore previous" disposal needs frame k-2.
    std::vector<unsigned char> recent[2];
    int64_t keptBytes = 0;
    uint32_t time = 0;
    for (size_t index = 0; index < kMaxFrames; ++index) {
        // The slot for this index still holds frame k-2, because it is overwritten only after Next
        // has used it: at index 4, recent[0] holds frame 2.
        const unsigned char* beforePrevious = index >= 2 ? recent[index % 2].data() : nullptr;
        unsigned delayMs = 0;
        const unsigned char* rgba = reader.Next(beforePrevious, delayMs);
        if (!rgba)
            break;
        const size_t pixelCount = size_t(reader.Width()) * size_t(reader.Height());
        const size_t frameBytes = pixelCount * 4;
        if (keptBytes + int64_t(frameBytes) > kMaxAnimationBytes)
            break;
        const bool first = image.frames.empty();
        // Later frames grow the reservation that the first one made. A refusal for the first frame
        // leaves no frames and so fails the whole decode; a later one only shortens the animation.
        if (first ? !ReserveForPicture(image.reservation, int64_t(pixelCount), width, height)
                  : !image.reservation.Grow(int64_t(pixelCount)))
            break;
        FrameBytes frame(static_cast<unsigned char*>(std::malloc(frameBytes)));
        if (!frame)
            break;
        // The copy is taken from the raw pixels, not the premultiplied ones, since it goes back to
        // the reader two frames later.
        recent[index % 2].assign(rgba, rgba + frameBytes);
        PremultiplyRgba(rgba, frame.get(), pixelCount);
        image.frames.push_back(std::move(frame));
        image.startTimes.push_back(time);
        // Advancing after the push makes each start time the sum of the delays before it: played
        // delays of 100, 50 and 100 give starts 0, 100 and 150 and a duration of 250.
        time += PlayedDelay(delayMs);
        keptBytes += int64_t(frameBytes);
    }
    if (image.frames.empty())
        return false;
    image.frameWidth = image.width = reader.Width();
    image.frameHeight = image.height = reader.Height();
    image.duration = time;
    return true;
}

} // namespace snimage
