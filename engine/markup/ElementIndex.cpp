/*
 * Holds the table of element names, with the places each may stand in, the attributes it takes and
 * the places its children stand in. Lookups walk the table in order and match a place mask
 * together with the exact name. The element checks and their suggestions rest on these rows, so a
 * reader that gains an attribute needs it added to its list here too, or the checks will report it
 * as unread.
 */
#include "markup/ElementIndex.h"

#include <cstring>

namespace Sarnic {

namespace {

// The attributes of every visual object, then each class's own.
#define SN_VISUAL_ATTRIBUTES \
    "id", "size", "margin", "anchors", "blendValue", "visible", "enable", "transparent"
// The closing null is the only mark of the end; loops over these lists run until they meet it.
constexpr const char* kViewAttributes[] = {SN_VISUAL_ATTRIBUTES, "template", "floating", nullptr};
constexpr const char* kImageAttributes[] = {SN_VISUAL_ATTRIBUTES, "value", nullptr};
constexpr const char* kTextAttributes[] = {SN_VISUAL_ATTRIBUTES, "value", "font", "color",
                                           "align", nullptr};
constexpr const char* kEditAttributes[] = {
    SN_VISUAL_ATTRIBUTES, "bgcolor",   "fontcolor", "fontsize",  "fontface",  "fonteffects",
    "readonly",           "scrollbar", "multiline", "urldetect", "limit",     "plaintext",
    "value",              nullptr};
// A template's markup is read as a view's.
constexpr const char* kTemplateAttributes[] = {SN_VISUAL_ATTRIBUTES, "template", "floating",
                                               "src", nullptr};
#undef SN_VISUAL_ATTRIBUTES
// Textures and the lists below do not take the shared visual attributes, so "size" on a "Texture"
// counts as unread.
constexpr const char* kTextureAttributes[] = {"id", "visible", "value", nullptr};
constexpr const char* kRegionAttributes[] = {"anchors", "source", "margin", "value", nullptr};
constexpr const char* kScriptAttributes[] = {"id", "src", nullptr};
constexpr const char* kResourceAttributes[] = {"id", "type", "src", nullptr};
constexpr const char* kApplicationAttributes[] = {"id", "company", nullptr};
// An empty list says that no attribute is read, so each one present is reported. A null pointer in
// a row says the opposite: all are read and none is reported.
constexpr const char* kNoAttributes[] = {nullptr};

// Every element name the engine reads, and where. Each class that markup builds adds its
// row here when it comes into being.
std::vector<ElementIndexEntry>& Index()
{
    // Built on the first call, so the table is ready even for a caller that runs during static
    // initialisation.
    static std::vector<ElementIndexEntry> index = {
        {"Event", ElementKind::EVENT_HANDLERS, IN_APPLICATION | IN_VISUAL, kNoAttributes, 0},
        {"Controller", ElementKind::CONTROLLER, IN_VIEW, nullptr, 0},
        {"Layout", ElementKind::LAYOUT, IN_VIEW, nullptr, 0},
        {"View", ElementKind::VIEW, IN_VIEW, kViewAttributes, IN_VIEW},
        {"Image", ElementKind::IMAGE, IN_VIEW, kImageAttributes, IN_IMAGE},
        {"Text", ElementKind::TEXT, IN_VIEW, kTextAttributes, IN_TEXT},
        {"Edit", ElementKind::EDIT, IN_VIEW, kEditAttributes, IN_EDIT},
        {"Texture", ElementKind::TEXTURE, IN_VIEW, kTextureAttributes, IN_TEXTURE},
        {"Region", ElementKind::REGION, IN_TEXTURE, kRegionAttributes, 0},
        {"Template", ElementKind::TEMPLATE, IN_VIEW | IN_RESOURCE, kTemplateAttributes, IN_VIEW},
        {"Script", ElementKind::SCRIPT, IN_APPLICATION | IN_VIEW, kScriptAttributes, 0},
        {"Resource", ElementKind::RESOURCE, IN_APPLICATION, kResourceAttributes, 0},
        {"Application", ElementKind::APPLICATION, IN_DOCUMENT, kApplicationAttributes,
         IN_APPLICATION},
    };
    return index;
}

} // namespace

const ElementIndexEntry* FindElement(const char* name, unsigned places)
{
    if (!name)
        return nullptr;
    for (const ElementIndexEntry& entry : Index()) {
        // One shared bit is enough. "Event" has the places 1 + 30 = 31, so a search in IN_TEXT (8)
        // finds it, while a search in IN_TEXTURE (32) does not.
        if ((entry.places & places) && std::strcmp(entry.name, name) == 0)
            return &entry;
    }
    return nullptr;
}

const ElementIndexEntry* FindElementAnywhere(const char* name)
{
    // With all bits set, the mask test passes for each row that has at least one place.
    return FindElement(name, ~0u);
}

// Keeps the table's order. IN_TEXTURE, for instance, yields just "Region", and IN_DOCUMENT just
// "Application".
std::vector<std::string> ElementNamesIn(unsigned places)
{
    std::vector<std::string> names;
    for (const ElementIndexEntry& entry : Index()) {
        if (entry.places & places)
            names.push_back(entry.name);
    }
    return names;
}

// The reference stays valid after the call, because the table is a static object and not a copy.
const std::vector<ElementIndexEntry>& ElementIndexEntries()
{
    return Index();
}

} // namespace Sarnic
