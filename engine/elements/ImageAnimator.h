#pragma once

#include <cstddef>
#include <cstdint>
#include <set>

#include "script/Subscriber.h"

namespace Sarnic {

class Image;
class Object;
class Timer;

// The process-wide stepper of animated images: one timer for all of them, running only
// while at least one image plays. Every tick steps each image once, in address order. The
// timer wakes when the soonest next frame of any image is due, never sooner than
// kStepInterval after the last step: a GIF of 80 ms frames wakes the process 12 times a
// second, not 100 (each wake costs round trips to the Wine server under Wine).
// Images join when they load an animation and leave when they drop it or die; the
// animator does not own them.
//
// Made on first use and never destroyed: images owned by process-wide objects may leave it
// while the process ends, after function-local statics (the loop that carries the timer
// among them) are gone.
class ImageAnimator : public Subscriber {
public:
    static ImageAnimator& Instance();

    ImageAnimator(const ImageAnimator&) = delete;
    ImageAnimator& operator=(const ImageAnimator&) = delete;

    // The shortest time between two steps: finer than the shortest frame delays of
    // animated files.
    static constexpr uint32_t kStepInterval = 10;

    // Both are safe to call while a tick steps the images.
    void Add(Image* image);
    void Remove(Image* image);

    // Sets the timer to the soonest next frame of the images; for a change of an image's
    // animation clock (a restart) outside a tick.
    void Reschedule();

private:
    friend struct ImageAnimatorTestAccess;

    ImageAnimator();
    ~ImageAnimator() = delete;

    void OnTick(const Object* sender);

    std::set<Image*> images_;
    Timer* timer_;
};

} // namespace Sarnic
