#pragma once

#include <cstdint>

#include "object/Object.h"
#include "script/Event.h"

namespace Sarnic {

// Multiplies x and y as signed 32-bit integers (the product keeps its low 32 bits), widens
// the product to 64 bits and divides it by z, truncating toward zero; the quotient keeps its
// low 32 bits. A divisor of 0 answers 0: the easing term's divisor is 0 for a single frame,
// where the term itself is 0.
int32_t MulDivTrunc(int32_t x, int32_t y, int32_t z);

// One component going from start to end at frame of frames, with the acceleration in
// percent (0 is linear; 100 starts slowly and finishes fast; above 100 it first moves
// backward). Arithmetic wraps in 32 bits. frames must not be 0.
int32_t InterpolateFrame(int32_t start, int32_t end, uint32_t frame, uint32_t frames,
                         uint8_t acceleration);

// The timing every animation shares: frames per pass, a start delay in ticks, an easing
// acceleration, an optional backward pass and a number of passes. The animation manager
// calls Step once per tick while the animation runs; the class of the kind applies each
// frame to its object (OnFrame).
//
// One pass shows frames 1 to F, one per tick, and frame F is the end value; the start value
// (frame 0) is never applied. With auto-reverse a pass is F forward frames and F backward
// ones. A frame count of 0 shows nothing and takes one tick per pass. In the tick of the
// last frame of the last pass OnEnd is raised once with (2, F) and the animation stays
// finished; started again it ends at its next tick with the second number one greater.
// The setters only store their value, so Stop and Start pause and resume.
class Animation : public Object {
public:
    using EndEvent = Event<void (EmptyType::*)(const Animation*, unsigned, unsigned)>;

    // Repeats for ever (-1 from a script).
    static constexpr uint32_t kEndless = 0xFFFFFFFFu;
    // The first number of the end event.
    static constexpr unsigned kEndCode = 2;

    EndEvent OnEnd;

    void SetFrames(uint32_t frames) { frames_ = frames; }
    void SetDelay(uint32_t ticks) { delay_ = ticks; }
    void SetAcceleration(uint8_t percent) { acceleration_ = percent; }
    void SetAutoReverse(bool autoReverse) { autoReverse_ = autoReverse; }
    void SetRepeats(uint32_t repeats) { repeats_ = repeats; }

    uint32_t GetFrames() const { return frames_; }
    uint32_t GetCurrentFrame() const { return currentFrame_; }
    uint32_t GetRepeatCount() const { return repeatCount_; }
    bool IsReversing() const { return reversing_; }

    // Queue the animation in the manager to run from its next tick, or to stop there.
    void Start();
    void Stop();

    // One tick of the timing model.
    void Step();
    bool IsFinished() const { return currentFrame_ > frames_; }

    // The script methods shared by every animation class: "SetFrames", "SetDelay",
    // "SetAcceleration", "SetAutoReverse", "SetRepeats", "Start", "Stop", after those of
    // "Object".
    static void RegisterMethods(int tableRef);

protected:
    explicit Animation(const char* typeName) : Object(typeName) {}
    ~Animation() override = default;

    // Applies the current frame (1 to the frame count) to the animated property.
    virtual void OnFrame() = 0;

    // The component's value at the current frame, the ends exchanged during the backward
    // pass. Only for frame counts above 0.
    int32_t Interpolate(int32_t start, int32_t end) const;

private:
    // After a frame beyond the pass: the backward pass, the next pass, or the end.
    void FinishPass();

    uint32_t currentFrame_ = 0;
    uint32_t frames_ = 0;
    uint8_t acceleration_ = 0;
    uint32_t delay_ = 0;
    bool autoReverse_ = false;
    bool reversing_ = false;
    uint32_t repeats_ = 1;
    uint32_t repeatCount_ = 0;
};

} // namespace Sarnic
