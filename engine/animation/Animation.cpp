#include "animation/Animation.h"

#include "animation/AnimationManager.h"
#include "core/RefPtr.h"
#include "object/ScriptObject.h"
#include "script/FunctionRegistration.h"

namespace Sarnic {

int32_t MulDivTrunc(int32_t x, int32_t y, int32_t z)
{
    if (z == 0)
        return 0;
    const auto product =
        static_cast<int32_t>(static_cast<uint32_t>(x) * static_cast<uint32_t>(y));
    // INT32_MIN / -1 is 2^31, which only fits the wide quotient.
    const int64_t quotient = static_cast<int64_t>(product) / z;
    return static_cast<int32_t>(static_cast<uint32_t>(quotient));
}

int32_t InterpolateFrame(int32_t start, int32_t end, uint32_t frame, uint32_t frames,
                         uint8_t acceleration)
{
    const auto wrap = [](uint32_t v) { return static_cast<int32_t>(v); };
    const int32_t c = wrap(frame);
    const int32_t f = wrap(frames);
    const int32_t delta = wrap(static_cast<uint32_t>(end) - static_cast<uint32_t>(start));
    uint32_t value = static_cast<uint32_t>(start) + static_cast<uint32_t>(MulDivTrunc(c, delta, f));
    if (acceleration != 0) {
        const int32_t curve = MulDivTrunc(delta, wrap((frames - frame) * frame),
                                          wrap((frames - 1) * frames));
        value -= static_cast<uint32_t>(MulDivTrunc(curve, acceleration, 100));
    }
    return wrap(value);
}

void Animation::Start()
{
    AnimationManager::Instance().Start(this);
}

void Animation::Stop()
{
    AnimationManager::Instance().Stop(this);
}

int32_t Animation::Interpolate(int32_t start, int32_t end) const
{
    if (reversing_)
        return InterpolateFrame(end, start, currentFrame_, frames_, acceleration_);
    return InterpolateFrame(start, end, currentFrame_, frames_, acceleration_);
}

void Animation::Step()
{
    if (delay_ > 0) {
        --delay_;
        return;
    }
    ++currentFrame_;
    if (currentFrame_ <= frames_)
        OnFrame();
    // A pass is over in the tick that shows its last frame, so passes follow each other
    // without an empty tick and the end event comes with the end value.
    if (currentFrame_ >= frames_)
        FinishPass();
}

void Animation::FinishPass()
{
    if (autoReverse_ && !reversing_) {
        currentFrame_ = 0;
        reversing_ = true;
        return;
    }
    if (repeats_ == kEndless) {
        currentFrame_ = 0;
        reversing_ = false;
        return;
    }
    ++repeatCount_;
    if (repeatCount_ < repeats_) {
        currentFrame_ = 0;
        reversing_ = false;
        return;
    }
    // Finished from now on; an animation started again after its end ends at its next
    // tick, one frame further.
    if (currentFrame_ == frames_)
        ++currentFrame_;
    // The handlers may drop every other owner; the event finishes on a live animation.
    const RefPtr<Animation> alive(this);
    OnEnd.Raise(this, kEndCode, currentFrame_ - 1);
}

void Animation::RegisterMethods(int tableRef)
{
    Object::RegisterMethods(tableRef);
    RegisterIntoTable(tableRef, (Def("SetFrames", &Animation::SetFrames),
                                 Def("SetDelay", &Animation::SetDelay),
                                 Def("SetAcceleration", &Animation::SetAcceleration),
                                 Def("SetAutoReverse", &Animation::SetAutoReverse),
                                 Def("SetRepeats", &Animation::SetRepeats),
                                 Def("Start", &Animation::Start),
                                 Def("Stop", &Animation::Stop)));
}

} // namespace Sarnic
