#pragma once

#include "controllers/StateController.h"
#include "markup/ControllerFactory.h"
#include "markup/SerializerLabel.h"
#include "object/Creator.h"

namespace Sarnic {

// A check box: every mouse release on the view (any button) flips the checked flag, and
// the view's background textures show the state. The skins are "CheckedNormal",
// "CheckedMouseHover", "CheckedMouseDown" while checked and the same with "Unchecked"
// otherwise; exactly one of the six is shown. A left press shows the down skin until the
// release, as on a button. A check box always starts unchecked; scripts read and set the
// flag ("GetChecked", "SetChecked") without an event.
class CheckBoxController final : public StateController,
                                 public BaseCreator<CheckBoxController, Controller>,
                                 public ControllerNodeCreator<CheckBoxController>,
                                 public SerializerLabel<CheckBoxController> {
public:
    static constexpr char TypeName[] = "CheckBox";

    bool GetChecked() const { return checked_; }
    // Refreshes the skin when the flag changes; raises nothing.
    void SetChecked(bool checked);

    // Fills the class method table "CheckBox": the methods of "Object", then the check
    // box's.
    static void RegisterMethods(int tableRef);

protected:
    // Any button flips the flag; the left one also ends the press.
    void ViewMouseUp(const SNPoint& point, unsigned button, unsigned keys) override;
    void ShowState() override;

private:
    friend class Creator<CheckBoxController>;
    CheckBoxController() : StateController(TypeName) {}
    ~CheckBoxController() override = default;

    bool checked_ = false;
};

// Registers the script class "CheckBox" (the registrar of the library's load list).
void RegisterCheckBoxScript();

} // namespace Sarnic
