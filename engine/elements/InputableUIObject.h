#pragma once

#include <cstdint>

#include "object/UIObject.h"

namespace Sarnic {

// A visual object that can hold the keyboard focus of the window that shows its root view.
// The window hands it its keyboard and input-method messages (message, wParam, lParam as
// the window received them) while it holds the focus (InputFocus).
class InputableUIObject : public UIObject {
public:
    // One keyboard or input-method message of the window.
    virtual bool HandleInput(uint32_t message, uintptr_t wParam, intptr_t lParam,
                             bool& handled) = 0;
    // Takes (true) or gives up (false) the window's keyboard focus.
    virtual bool SetFocus(bool focus) = 0;

protected:
    explicit InputableUIObject(const char* typeName) : UIObject(typeName) {}
};

} // namespace Sarnic
