/*
 * Keeps the pressed and hover flags in step with the view's mouse events, and ties finding and
 * releasing parts to attaching and detaching.
 */
#include "controllers/StateController.h"

#include "object/UIObject.h"

namespace Sarnic {

bool StateController::Detach(View* view)
{
    if (!view || view != GetView())
        return false;
    // Runs before the base detaches, while GetView still returns the view.
    LetGoOfParts();
    return Controller::Detach(view);
}

void StateController::ViewMouseDown(const SNPoint&, unsigned button, unsigned)
{
    if (button != UIObject::kLeftButton)
        return;
    pressed_ = true;
    ShowState();
}

void StateController::ViewMouseUp(const SNPoint&, unsigned button, unsigned)
{
    if (button != UIObject::kLeftButton)
        return;
    pressed_ = false;
    ShowState();
}

void StateController::ViewMouseEnter()
{
    hover_ = true;
    ShowState();
}

void StateController::ViewMouseLeave()
{
    hover_ = false;
    ShowState();
}

void StateController::Attached()
{
    Controller::Attached();
    // Overrides of FindParts, such as the scroll bar's, use GetView unchecked.
    if (!GetView())
        return;
    FindParts();
    ShowState();
}

void StateController::ShowState()
{
    Refresh([] {});
}

} // namespace Sarnic
