#pragma once

namespace Sarnic {

// Hands the view reader the reader of its "Controller" elements, once while the library
// loads (api/ViewSerializerParts.h): the factory makes the controller for the element's
// "type" (an element without "type" or with an unknown one is skipped), the element's
// property table goes to its LoadAttributes, and the view takes the last one read after its
// last child element.
void RegisterControllerReader();

} // namespace Sarnic
