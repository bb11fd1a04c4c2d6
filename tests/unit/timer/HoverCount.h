#pragma once

#include "object/UIObject.h"

namespace Sarnic::Test {

// Counts the hover events of one visual object while it exists.
class HoverCount {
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

} // namespace Sarnic::Test
