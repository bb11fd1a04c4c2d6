#pragma once

#include "elements/Image.h"
#include "elements/ImageAnimator.h"
#include "object/Timer.h"

namespace Sarnic {

// The images the animator steps and whether its timer runs, for tests. Link sn_elements.
struct ImageAnimatorTestAccess {
    static bool Contains(const Image* image)
    {
        return Animator().images_.count(const_cast<Image*>(image)) != 0;
    }
    static size_t Count() { return Animator().images_.size(); }
    static bool IsRunning() { return Animator().timer_->IsRunning(); }

private:
    static ImageAnimator& Animator() { return ImageAnimator::Instance(); }
};

} // namespace Sarnic
