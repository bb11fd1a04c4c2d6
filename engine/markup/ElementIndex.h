#pragma once

#include <string>
#include <vector>

namespace Sarnic {

// The element that holds an element: a child of "Application", "View", ...
enum ElementPlace : unsigned {
    IN_APPLICATION = 1u << 0,
    IN_VIEW = 1u << 1,
    IN_IMAGE = 1u << 2,
    IN_TEXT = 1u << 3,
    IN_EDIT = 1u << 4,
    IN_TEXTURE = 1u << 5,
    // The content of a resource: the "Resource" element or the root of its "src" document.
    IN_RESOURCE = 1u << 6,
    // The root of a document.
    IN_DOCUMENT = 1u << 7,
    // Any visual element.
    IN_VISUAL = IN_VIEW | IN_IMAGE | IN_TEXT | IN_EDIT,
};

// What an element makes or does where it stands.
enum class ElementKind {
    // "Event": script handlers for the events of the element's object; each child is one
    // handler named by its element name.
    EVENT_HANDLERS,
    // "Controller": a controller made by ControllerFactory for the "type" attribute.
    CONTROLLER,
    // "Layout": a layout made by LayoutFactory for the "type" attribute.
    LAYOUT,
    // "View": a child view.
    VIEW,
    // "Image", "Text", "Edit": child objects of those classes.
    IMAGE,
    TEXT,
    EDIT,
    // "Texture": a background texture of the view.
    TEXTURE,
    // "Region": a piece of an image pinned to the view's edges, part of a texture.
    REGION,
    // "Template": view markup kept for reuse, in a view or a template resource.
    TEMPLATE,
    // "Script": script code run where it stands, then discarded.
    SCRIPT,
    // "Resource": fonts or templates of an application, registered, then discarded.
    RESOURCE,
    // "Application": the root of an application document.
    APPLICATION,
};

struct ElementIndexEntry {
    const char* name;
    ElementKind kind;
    unsigned places; // ElementPlace bits
    // The attributes its reader reads, ending with null; null for elements whose attributes
    // are all read (the property tables of controllers and layouts).
    const char* const* attributes;
    // Where its child elements stand (ElementPlace bits); 0 when its reader does not look
    // at them by name.
    unsigned childPlaces;
};

// The entry of the element name when it may stand in one of the places (ElementPlace
// bits), or null: the engine ignores elements it does not read where they stand. Names are
// compared exactly, case included; a null name has no entry.
const ElementIndexEntry* FindElement(const char* name, unsigned places);

// The entry of the element name wherever it stands, or null.
const ElementIndexEntry* FindElementAnywhere(const char* name);

// The names that may stand in one of the places.
std::vector<std::string> ElementNamesIn(unsigned places);

// Every entry, in the index's order.
const std::vector<ElementIndexEntry>& ElementIndexEntries();

} // namespace Sarnic
