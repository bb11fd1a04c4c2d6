#pragma once

#include "controllers/Controller.h"

namespace Sarnic {

// A controller whose look follows the pressed and hover flags: a press of the left button
// on the view sets pressed and its release clears it, entering and leaving the view set and
// clear hover, and every change shows the new state (ShowState). Once attached it finds the
// view's parts it works on (FindParts) and shows its state; when it leaves the view it lets
// go of them (LetGoOfParts), so that no part calls a controller that has gone.
class StateController : public Controller {
public:
    bool Detach(View* view) override;

protected:
    explicit StateController(const char* typeName) : Controller(typeName) {}
    ~StateController() override = default;

    void ViewMouseDown(const SNPoint& point, unsigned button, unsigned keys) override;
    void ViewMouseUp(const SNPoint& point, unsigned button, unsigned keys) override;
    void ViewMouseEnter() override;
    void ViewMouseLeave() override;
    void Attached() override;

    // Called with the view attached, before the first ShowState.
    virtual void FindParts() {}
    virtual void LetGoOfParts() {}
    // Applies the flags to the view's parts, as one refresh; the base has no parts to
    // change and only takes and releases the view's update lock.
    virtual void ShowState();
};

} // namespace Sarnic
