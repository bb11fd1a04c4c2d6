#pragma once

namespace Sarnic {

// The element that holds an element.
enum ElementPlace : unsigned {
    // A child of "Application".
    IN_APPLICATION = 1u << 0,
    // A child of any visual element: "View", "Image", "Text", "Edit".
    IN_VISUAL = 1u << 1,
    // A child of "View".
    IN_VIEW = 1u << 2,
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
};

struct ElementIndexEntry {
    const char* name;
    ElementKind kind;
    unsigned places; // ElementPlace bits
};

// The entry of the element name where it stands, or null: the engine ignores elements it
// does not read there. Names are compared exactly, case included; a null name has none.
const ElementIndexEntry* FindElement(const char* name, ElementPlace place);

} // namespace Sarnic
