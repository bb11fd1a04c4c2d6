#pragma once

#include "markup/PropertyTable.h"
#include "markup/Serializer.h"
#include "markup/SerializerLabel.h"

namespace Sarnic {

// Reads a "Controller" element into a controller: "id", then the property table, handed
// to the controller's LoadAttributes. Read is a template so that it is compiled where the
// controller classes are known (they live above the markup layer).
class ControllerSerializer : public ObjectSerializer,
                             public SerializerLabel<ControllerSerializer> {
public:
    template <typename C>
    void Read(const snOrvixTag* element, C* controller) const
    {
        ObjectSerializer::Read(element, controller);
        controller->LoadAttributes(ReadPropertyTable(element));
    }
};

} // namespace Sarnic
