#include "markup/ElementIndex.h"

#include <cstring>

namespace Sarnic {

namespace {

// Every element name the engine reads, and where. Each class that markup builds adds its
// row here when it comes into being.
constexpr ElementIndexEntry kElementIndex[] = {
    {"Event", ElementKind::EVENT_HANDLERS, IN_APPLICATION | IN_VISUAL},
    {"Controller", ElementKind::CONTROLLER, IN_VIEW},
    {"Layout", ElementKind::LAYOUT, IN_VIEW},
    {"View", ElementKind::VIEW, IN_VIEW},
    {"Image", ElementKind::IMAGE, IN_VIEW},
    {"Text", ElementKind::TEXT, IN_VIEW},
    {"Texture", ElementKind::TEXTURE, IN_VIEW},
    {"Region", ElementKind::REGION, IN_TEXTURE},
    {"Template", ElementKind::TEMPLATE, IN_VIEW | IN_RESOURCE},
    {"Script", ElementKind::SCRIPT, IN_APPLICATION | IN_VIEW},
    {"Resource", ElementKind::RESOURCE, IN_APPLICATION},
    {"Application", ElementKind::APPLICATION, IN_DOCUMENT},
};

} // namespace

const ElementIndexEntry* FindElement(const char* name, unsigned places)
{
    if (!name)
        return nullptr;
    for (const ElementIndexEntry& entry : kElementIndex) {
        if ((entry.places & places) && std::strcmp(entry.name, name) == 0)
            return &entry;
    }
    return nullptr;
}

} // namespace Sarnic
