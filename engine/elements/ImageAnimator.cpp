#include "elements/ImageAnimator.h"

#include <algorithm>
#include <vector>

#include "elements/Image.h"
#include "object/Timer.h"

namespace Sarnic {

ImageAnimator& ImageAnimator::Instance()
{
    static ImageAnimator* const animator = new ImageAnimator();
    return *animator;
}

ImageAnimator::ImageAnimator() : timer_(Creator<Timer>::CreateInstance())
{
    timer_->SetInterval(kStepInterval);
    timer_->OnTick.Add(MakeDelegate(this, &ImageAnimator::OnTick));
}

void ImageAnimator::Add(Image* image)
{
    if (!image || !images_.insert(image).second)
        return;
    // A running timer keeps its period; one the system refused before gets another try.
    timer_->Start();
}

void ImageAnimator::Remove(Image* image)
{
    if (images_.erase(image) != 0 && images_.empty())
        timer_->Stop();
}

void ImageAnimator::OnTick(const Object*)
{
    // A step redraws, and what a redraw runs may load new pictures or destroy images: walk
    // a copy, and step only images that are still in the set when their turn comes.
    const std::vector<Image*> images(images_.begin(), images_.end());
    for (Image* image : images) {
        if (images_.count(image) != 0)
            image->Step();
    }
    Reschedule();
}

void ImageAnimator::Reschedule()
{
    uint32_t soonest = Image::kNoFrameDue;
    for (const Image* image : images_)
        soonest = std::min(soonest, image->TimeToNextFrame());
    // Nothing due (no image left, or none plays): the timer keeps the shortest period.
    if (soonest == Image::kNoFrameDue)
        soonest = kStepInterval;
    timer_->SetInterval(std::max(soonest, kStepInterval));
}

} // namespace Sarnic
