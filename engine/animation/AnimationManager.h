#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/RefPtr.h"
#include "core/Singleton.h"
#include "script/Subscriber.h"

namespace Sarnic {

class Animation;
class Object;
class Timer;

// Drives every running animation from one 10 ms timer, which runs only while there is
// work. Start and Stop only queue the change; each tick first applies the stop queue, then
// the start queue, so that a frame (or a script called by one) that starts or stops
// animations never changes the sequence being stepped. Stop followed by Start within one
// tick therefore resumes where the animation was.
//
// The manager holds one reference per queued and per running entry: an animation that
// nobody else holds runs to its end and is destroyed when the manager drops it. Starting an
// animation twice runs it twice per tick.
class AnimationManager : public Framework::Singleton<AnimationManager>, public Subscriber {
public:
    // The tick period: 100 frames a second.
    static constexpr uint32_t kTickInterval = 10;

    // Null does nothing.
    void Start(Animation* animation);
    // Takes the first queued start of the animation back; otherwise removes it from the
    // running list at the next tick. Null does nothing.
    void Stop(Animation* animation);

    // One tick: apply the queues, step every running animation once, drop the finished.
    // The timer stops as soon as nothing is queued or running.
    void OnTick(const Object* sender);

private:
    friend class Framework::Singleton<AnimationManager>;
    friend struct AnimationManagerTestAccess;
    AnimationManager();
    ~AnimationManager() override;

    void ApplyQueues();
    void StepRunning();
    void DropFinished();
    void StopTicking();

    std::vector<RefPtr<Animation>> running_;
    std::vector<RefPtr<Animation>> startQueue_;
    // Only compared with the running entries, never dereferenced: no reference needed.
    std::vector<const Animation*> stopQueue_;
    bool ticking_ = false;
    // Made with the manager so that it lives as long as the manager does; it runs only
    // while ticking.
    RefPtr<Timer> timer_;
};

} // namespace Sarnic
