#pragma once

#include <cstdint>
#include <set>

#include "core/Singleton.h"

namespace Sarnic {

class Image;
class Object;
class Timer;

// The process-wide stepper of animated images: one timer for all of them, running only
// while at least one image plays. Every tick steps each image once, in address order.
// Images join when they load an animation and leave when they drop it or die; the
// animator does not own them.
class ImageAnimator : public Framework::Singleton<ImageAnimator> {
public:
    // The step period: fine enough for the shortest frame delays of animated files.
    static constexpr uint32_t kStepInterval = 10;

    // Both are safe to call while a tick steps the images.
    void Add(Image* image);
    void Remove(Image* image);

    bool Contains(const Image* image) const;
    size_t Count() const { return images_.size(); }
    bool IsRunning() const;

private:
    friend class Framework::Singleton<ImageAnimator>;
    ImageAnimator();
    ~ImageAnimator() override;

    void OnTick(const Object* sender);

    std::set<Image*> images_;
    Timer* timer_;
};

} // namespace Sarnic
