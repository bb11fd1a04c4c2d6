#pragma once

#include <gtest/gtest.h>

#include "TickCounters.h"
#include "object/UIObject.h"

namespace Sarnic::Test {

// Counts the hover events of one visual object while it exists.
class HoverCount : public Subscriber {
public:
    explicit HoverCount(UIObject& object) : object_(object)
    {
        object.OnMouseHover.Add(MakeDelegate(this, &HoverCount::Hovered));
    }
    ~HoverCount() { object_.OnMouseHover.Remove(MakeDelegate(this, &HoverCount::Hovered)); }
    HoverCount(const HoverCount&) = delete;
    HoverCount& operator=(const HoverCount&) = delete;

    int hovers = 0;

private:
    void Hovered(const Object*) { ++hovers; }

    UIObject& object_;
};

// Enters the object and runs the loop until its hover comes; then far more than the delay
// passes without a second one. Leaves the object again.
inline void ExpectOneHoverAfterEnter(UIObject& object)
{
    HoverCount count(object);
    object.DispatchMouseEnter();
    ASSERT_TRUE(RunLoopUntil([&] { return count.hovers == 1; }));
    Metronome metronome;
    ASSERT_TRUE(metronome.RunBeats(40));
    EXPECT_EQ(count.hovers, 1);
    object.DispatchMouseLeave();
}

} // namespace Sarnic::Test
