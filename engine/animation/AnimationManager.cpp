#include "animation/AnimationManager.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "animation/Animation.h"
#include "object/Timer.h"

namespace Sarnic {

AnimationManager::AnimationManager() : timer_(AdoptRef(Creator<Timer>::CreateInstance()))
{
    timer_->SetInterval(kTickInterval);
}

AnimationManager::~AnimationManager()
{
    running_.clear();
    startQueue_.clear();
    stopQueue_.clear();
    StopTicking();
    timer_ = nullptr;
}

void AnimationManager::Start(Animation* animation)
{
    if (!animation)
        return;
    startQueue_.emplace_back(animation);
    if (ticking_)
        return;
    timer_->SetInterval(kTickInterval);
    timer_->OnTick.Add(MakeDelegate(this, &AnimationManager::OnTick));
    timer_->Start();
    ticking_ = true;
}

void AnimationManager::Stop(Animation* animation)
{
    if (!animation)
        return;
    auto queued = std::find(startQueue_.begin(), startQueue_.end(), animation);
    if (queued != startQueue_.end()) {
        // Out of the queue before the release: the release may run the destructor.
        const RefPtr<Animation> taken = std::move(*queued);
        startQueue_.erase(queued);
        return;
    }
    // Without ticks nothing runs that the removal could find.
    if (ticking_)
        stopQueue_.push_back(animation);
}

void AnimationManager::OnTick(const Object*)
{
    ApplyQueues();
    if (running_.empty()) {
        StopTicking();
        return;
    }
    StepRunning();
    DropFinished();
    // The tick that dropped the last animation is the last one.
    if (running_.empty() && startQueue_.empty())
        StopTicking();
}

void AnimationManager::ApplyQueues()
{
    // Entries leave the lists before their references go: a release may destroy an
    // animation, whose target's destructor may run scripts that call Start or Stop.
    std::vector<RefPtr<Animation>> removed;
    for (const Animation* stopped : std::exchange(stopQueue_, {})) {
        auto keep = std::stable_partition(running_.begin(), running_.end(),
                                          [stopped](const RefPtr<Animation>& entry) {
                                              return entry.get() != stopped;
                                          });
        std::move(keep, running_.end(), std::back_inserter(removed));
        running_.erase(keep, running_.end());
    }
    for (RefPtr<Animation>& started : std::exchange(startQueue_, {}))
        running_.push_back(std::move(started));
}

void AnimationManager::StepRunning()
{
    // Start and Stop only queue, so the list keeps its length while its entries step.
    for (size_t i = 0; i < running_.size() && ticking_; ++i) {
        const RefPtr<Animation> animation = running_[i];
        animation->Step();
    }
}

void AnimationManager::DropFinished()
{
    std::vector<RefPtr<Animation>> finished;
    auto keep = std::stable_partition(running_.begin(), running_.end(),
                                      [](const RefPtr<Animation>& entry) {
                                          return !entry->IsFinished();
                                      });
    std::move(keep, running_.end(), std::back_inserter(finished));
    running_.erase(keep, running_.end());
}

void AnimationManager::StopTicking()
{
    stopQueue_.clear();
    if (timer_)
        timer_->Stop();
    ticking_ = false;
}

} // namespace Sarnic
