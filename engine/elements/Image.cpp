#include "elements/Image.h"

#include <algorithm>
#include <string>
#include <utility>

#include <snGraphic.h>

#include "elements/DecodedImageCache.h"
#include "elements/ImageAnimator.h"
#include "elements/ImageDecoding.h"
#include "platform/MessageLoop.h"
#include "platform/Platform.h"
#include "script/ScriptPlace.h"

namespace Sarnic {

Image::Image() : UIObject(TypeName)
{
    SetTransparent(true);
}

Image::~Image()
{
    // The animator holds plain pointers, so an animated image has to leave it before it dies.
    ReleasePicture();
}

void Image::SetSource(const std::string& path)
{
    ReleasePicture();
    source_ = path;
    Load();
}

void Image::GetValue(SNData& out) const
{
    ApplyGetValueHandler(out, SNData(source_));
}

void Image::SetValue(const SNData& in)
{
    // A handler starts from the current path: one that fills nothing reloads the picture.
    SNData value(source_);
    ApplySetValueHandler(value, in);
    if (!value.IsString()) {
        const std::string message = std::string("[Image:SetValue]:can not convert '") +
                                    value.GetKindName() + "' to 'string'";
        ReportFromScript(message);
        return;
    }
    SetSource(value.ToString());
    Update();
}

bool Image::Draw(snGraphicCanvas* canvas, const SNRect& clip, uint8_t alpha)
{
    // Combines both opacities without loss at full strength: blend 255 with alpha 255 gives 255 *
    // 256 >> 8 = 255, with alpha 127 it gives 127.
    const int32_t a = (GetBlendValue() * (alpha + 1)) >> 8;
    const snGraphicRect area{clip.left, clip.top, clip.right, clip.bottom};
    snGraphicRect saved{};
    SetCanvasClip(canvas, &area, &saved);
    if (snGraphicTexture* texture = GetTexture()) {
        const snGraphicRect whole{0, 0, GetSize().cx, GetSize().cy};
        DrawTextureEx(canvas, &whole, texture, nullptr, a);
    }
    SetCanvasClip(canvas, &saved, nullptr);
    return true;
}

// Loading --------------------------------------------------------------------------------

void Image::Load()
{
    DecodedImageCache& cache = DecodedImageCache::Instance();
    DecodedImageCache::Lookup lookup = cache.Look(source_.c_str());
    if (lookup.found && !lookup.found->IsAnimated()) {
        picture_ = SharedImageTexture(std::move(lookup.found));
        return;
    }
    snGraphicTexture* texture = DecodeTexture(source_.c_str(), decoder_);
    NormalizeTexture(texture);
    // Without a texture there is nothing to show frames in: such a file is no animation.
    if (texture && IsAnimated()) {
        frames_ = texture;
        ImageAnimator::Instance().Add(this);
        Play();
        return;
    }
    // Also reached when no texture came out; zeroing the decoder makes IsAnimated false even if
    // the file reported several frames.
    CloseDecoder(decoder_);
    picture_ = SharedImageTexture(cache.Adopt(lookup, texture, false));
}

void Image::ReleasePicture()
{
    // Tested before the decoder is closed, because closing zeroes the fields that IsAnimated
    // reads.
    if (IsAnimated()) {
        ImageAnimator::Instance().Remove(this);
        CloseDecoder(decoder_);
    }
    DeleteTexture(frames_);
    frames_ = nullptr;
    picture_ = SharedImageTexture();
    currentFrame_ = -1;
    animationTime_ = 0;
    stepTick_ = 0;
    playing_ = false;
}

// Animation ------------------------------------------------------------------------------

void Image::Play()
{
    if (!IsAnimated())
        return;
    // Right after a load the texture holds frame 0; later it may show another one, which
    // must not pass for frame 0. A frame that fails to decode stays current.
    if (currentFrame_ > 0)
        ShowFrameAt(0);
    else
        currentFrame_ = 0;
    animationTime_ = 0;
    stepTick_ = Platform::TickCount();
    playing_ = true;
    ImageAnimator::Instance().Reschedule();
}

// With frame starts 0, 100, 250 and duration 400, time 120 gives frame 1, 300 gives frame 2, and
// 400 wraps to frame 0.
int32_t Image::FrameAt(uint32_t time) const
{
    const uint32_t count = decoder_.frameCount;
    if (time == 0 || count < 2 || decoder_.duration == 0 || !decoder_.frameTimes)
        return 0;
    // Animations always loop.
    time %= decoder_.duration;
    const uint32_t* start = decoder_.frameTimes;
    if (time <= start[0])
        return 0;
    if (time >= start[count - 1])
        return static_cast<int32_t>(count - 1);
    uint32_t i = 1;
    // Needs no bounds check: time is below the last start here, so the loop ends at count - 1 at
    // the latest.
    while (time >= start[i])
        ++i;
    return static_cast<int32_t>(i - 1);
}

bool Image::ShowFrameAt(uint32_t time)
{
    if (!IsAnimated())
        return false;
    const int32_t frame = FrameAt(time);
    if (frame == currentFrame_) {
        animationTime_ = time;
        stepTick_ = Platform::TickCount();
        return true;
    }
    snGraphicLock lock{};
    if (!LockTextureBits(frames_, &lock, nullptr))
        return false;
    decoder_.pixels = lock.bits;
    decoder_.pitch = lock.pitch;
    // Taken before decoding, so the time the decoding costs counts towards the next step. After a
    // failure time and tick stay unchanged, and the next step covers the whole gap.
    const uint32_t tick = Platform::TickCount();
    const bool decoded = snReadImageFrame(&decoder_, frame) != 0;
    if (decoded) {
        animationTime_ = time;
        stepTick_ = tick;
        currentFrame_ = frame;
    }
    UnlockTextureBits(frames_, nullptr);
    decoder_.pixels = nullptr;
    Update();
    return decoded;
}

uint32_t Image::AnimationTimeNow() const
{
    return animationTime_ + (Platform::TickCount() - stepTick_);
}

bool Image::Step()
{
    if (!IsAnimated() || !playing_)
        return false;
    return ShowFrameAt(AnimationTimeNow());
}

uint32_t Image::TimeToNextFrame() const
{
    if (!IsAnimated() || !playing_ || !decoder_.frameTimes)
        return kNoFrameDue;
    const uint32_t time = AnimationTimeNow() % decoder_.duration;
    // Start times grow with the frame; after the last frame the loop starts again.
    const uint32_t* start = decoder_.frameTimes;
    const uint32_t* end = start + decoder_.frameCount;
    const uint32_t* next = std::upper_bound(start + 1, end, time);
    return (next == end ? decoder_.duration : *next) - time;
}

} // namespace Sarnic
