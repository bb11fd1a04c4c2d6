#pragma once

#include "markup/Serializer.h"

namespace Sarnic {

class UIObject;

// Reads what every visual element has, before the class's own attributes: "id", "size",
// "margin", "anchors", "blendValue", "visible", "enable", "transparent", then the "Event"
// child elements in document order. Fields are written directly, without notifications or
// redraws; the position is never read (it follows from the margins when the object is
// placed in a view).
class UIObjectSerializer : public ObjectSerializer {
public:
    void Read(const snOrvixTag* element, UIObject* object) const;
};

} // namespace Sarnic
