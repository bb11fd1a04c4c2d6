#pragma once

#include "markup/Serializer.h"
#include "markup/SerializerLabel.h"
#include "markup/Template.h"

namespace Sarnic {

// Reads a "Template" element: "id" (the template's name), then "src". With a "src" that is
// not empty the markup is that document's root, loaded on first use, and the element's
// other content is not kept; otherwise the markup is a deep copy of the element itself,
// attributes and children included, to be read like a "View" element.
class TemplateSerializer : public ObjectSerializer, public SerializerLabel<TemplateSerializer> {
public:
    using ObjectType = Template;

    void Read(const snOrvixTag* element, Template* templ) const;
};

// Hands the view reader the reader of "Template" elements inside views, which the view
// keeps with AddTemplate (a list the library loads: api/ViewSerializerParts.h).
void RegisterTemplateReader();

} // namespace Sarnic
