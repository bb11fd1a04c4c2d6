#pragma once

#include <cstdint>
#include <string>

#include <snImage.h>

#include "elements/ImageDecoding.h"
#include "elements/SharedImageTexture.h"
#include "object/Creator.h"
#include "object/UIObject.h"

struct snGraphicTexture;

namespace Sarnic {

// A visual object that shows one image file stretched to its size; the picture never sets
// the size. Its value is the file's path, so setting the value changes the picture. A file
// with several timed frames plays by itself in a loop from the moment it is loaded, stepped
// by the shared ImageAnimator. Images let mouse input pass to their view unless markup
// says otherwise.
class Image : public UIObject, public Creator<Image> {
public:
    static constexpr char TypeName[] = "Image";

    // Replaces the picture by the file's (markup's way in: no redraw). A file that cannot
    // be opened or decoded leaves no picture; nothing is reported.
    void SetSource(const std::string& path);
    const std::string& GetSource() const { return source_; }

    // Draws the picture over the whole object, confined to clip.
    bool Draw(snGraphicCanvas* canvas, const SNRect& clip, uint8_t alpha) override;
    // The path, or what an "OnGetValue" handler makes of it.
    void GetValue(SNData& out) const override;
    // A string or a number (or what an "OnSetValue" handler makes of the current path and
    // the value) becomes the path: the file is loaded again, even when it is the same one,
    // and the object redrawn. Anything else is reported and changes nothing.
    void SetValue(const SNData& in) override;

    // Animation ---------------------------------------------------------------------------

    // At least two frames and a total duration above 0.
    bool IsAnimated() const { return IsAnimation(decoder_); }
    bool IsPlaying() const { return playing_; }
    // The frame in the texture; -1 without an animation.
    int32_t GetCurrentFrame() const { return currentFrame_; }
    uint32_t GetAnimationTime() const { return animationTime_; }
    // The frame shown at the animation time (which wraps at the total duration).
    int32_t FrameAt(uint32_t time) const;
    // Shows the frame of the time, decoding it when it is not the current one. False when
    // not animated or when the frame could not be decoded (the previous one stays).
    bool ShowFrameAt(uint32_t time);
    // Moves the animation on by the time that passed since the last step.
    bool Step();
    // Milliseconds from now until the next frame starts (the loop's first frame after the
    // last one); kNoFrameDue when the image does not play.
    static constexpr uint32_t kNoFrameDue = 0xFFFFFFFFu;
    uint32_t TimeToNextFrame() const;
    // Restarts the animation at frame 0 (decoding it when another frame is shown).
    void Play();

    // The decoded picture (its current frame), or null.
    snGraphicTexture* GetTexture() const { return frames_ ? frames_ : picture_.GetHandle(); }

    // Fills a class method table with the script methods of "Image", after those of
    // "Object" and the visual objects.
    static void RegisterMethods(int tableRef);

private:
    friend class Creator<Image>;

    Image();
    ~Image() override;

    // The animation time the clock has reached since the last step.
    uint32_t AnimationTimeNow() const;

    // Shows the source: a still picture shares the pixels every user of the file holds, an
    // animation decodes into a texture of its own and keeps its decoder and stream open
    // and joins the animator.
    void Load();
    // Deletes the texture and, for an animation, leaves the animator and closes the decoder
    // and its stream.
    void ReleasePicture();

    std::string source_;
    SharedImageTexture picture_;
    // The frames of an animation, decoded one after the other; null for a still picture.
    snGraphicTexture* frames_ = nullptr;
    int32_t currentFrame_ = -1;
    uint32_t animationTime_ = 0;
    // The tick count (milliseconds) of the last step.
    uint32_t stepTick_ = 0;
    // Open (with its stream) only while the picture is an animation; zeroed otherwise.
    snImageDecoder decoder_{};
    bool playing_ = false;
};

// Registers the script class "Image"; part of the library's fixed registration order
// (api/ScriptClasses.h).
void RegisterImageScript();

} // namespace Sarnic
