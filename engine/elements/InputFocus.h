#pragma once

#include <cstdint>
#include <vector>

namespace Sarnic {

class InputableUIObject;
class RootWindow;

// Which input object of each window container (RootWindow) gets the window's keyboard input. Objects
// enter themselves when they take the focus; the container hands them its keyboard and
// input-method messages. The registry holds one reference to each focused object, so an
// object that leaves the view tree while focused stays valid until the focus moves or the
// window's next key finds it gone from the tree.
// Process-wide, user-interface thread only.
namespace InputFocus {

// False for a null container. The container's previous object, if it is another one,
// loses its focus (SetFocus (false)) after the new one is stored. True.
//
// While that previous object is being told, its own request to give up the focus (a null
// object for the same container) is answered true and changes nothing: the focus has
// already moved to the new object and must stay there. A container without an object has
// no entry, so a container that clears its object as it goes leaves nothing behind.
bool SetFocusObject(RootWindow* container, InputableUIObject* object);
// The container's focused object, or null.
InputableUIObject* GetFocusObject(const RootWindow* container);
// Hands the message to the container's focused object and answers its result; true when
// there is none. Nothing for a null container. An object that has left the view tree it
// was in when it took the focus is forgotten instead (and loses its focus): keys never
// reach an object that the window no longer shows.
bool DispatchInput(RootWindow* container, uint32_t message, uintptr_t wParam,
                   intptr_t lParam, bool& handled);

} // namespace InputFocus

} // namespace Sarnic
