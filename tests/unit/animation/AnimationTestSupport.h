#pragma once

#include <string>

#include "AnimationManagerTestAccess.h"
#include "References.h"
#include "animation/Animation.h"
#include "animation/AnimationManager.h"
#include "object/Creator.h"

namespace Sarnic::Test {

// Lets the animation manager tick n times: natively the manual clock moves by n periods,
// under Windows the manager's tick handler runs n times (the test pumps no messages, so
// its timer adds none).
void TickManager(int n = 1);

// An animation that writes what each tick did: "3" for frame 3, "r3" for frame 3 of the
// backward pass, "E<n>" for the end event with second number n, "-" when a tick showed
// nothing. Ticks are separated by spaces.
class RecordingAnimation final : public Animation,
                                 public Creator<RecordingAnimation>,
                                 public Subscriber {
public:
    static constexpr char TypeName[] = "RecordingAnimation";

    // Marks the start of a tick in the log (called before each tick by the test).
    void BeginTick()
    {
        if (!log.empty())
            log += ' ';
        tickStart_ = log.size();
    }
    // "-" for a tick that wrote nothing.
    void EndTick()
    {
        if (log.size() == tickStart_)
            log += '-';
    }

    std::string log;
    int ends = 0;

private:
    friend class Creator<RecordingAnimation>;
    RecordingAnimation() : Animation(TypeName)
    {
        OnEnd.Add(MakeDelegate(this, &RecordingAnimation::Ended));
    }

    void OnFrame() override
    {
        log += (IsReversing() ? "r" : "") + std::to_string(GetCurrentFrame());
    }
    void Ended(const Animation* sender, unsigned code, unsigned frame)
    {
        ++ends;
        log += (sender == this && code == kEndCode ? "E" : "?") + std::to_string(frame);
    }

    size_t tickStart_ = 0;
};

} // namespace Sarnic::Test
