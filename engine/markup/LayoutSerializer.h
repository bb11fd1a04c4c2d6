#pragma once

#include "markup/PropertyTable.h"
#include "markup/Serializer.h"
#include "markup/SerializerLabel.h"

namespace Sarnic {

// Reads a "Layout" element into a layout: "id", then the property table, handed to the
// layout's SetProperties. A template like ControllerSerializer::Read, for the same reason.
class LayoutSerializer : public ObjectSerializer, public SerializerLabel<LayoutSerializer> {
public:
    template <typename L>
    void Read(const snOrvixTag* element, L* layout) const
    {
        ObjectSerializer::Read(element, layout);
        layout->SetProperties(ReadPropertyTable(element));
    }
};

} // namespace Sarnic
