#pragma once

#include "controllers/StateController.h"
#include "markup/ControllerFactory.h"
#include "markup/SerializerLabel.h"
#include "object/Creator.h"

namespace Sarnic {

// A push button: the view's background textures "Normal", "MouseHover" and "MouseDown"
// are its state skins, and exactly one of those that exist is shown. A left press wins over
// hover; a missing skin falls back to the next state. Clicks themselves are the view's own
// OnClick, for scripts to handle. The button has no script class.
class ButtonController final : public StateController,
                               public BaseCreator<ButtonController, Controller>,
                               public ControllerNodeCreator<ButtonController>,
                               public SerializerLabel<ButtonController> {
public:
    static constexpr char TypeName[] = "Button";

protected:
    void ShowState() override;

private:
    friend class Creator<ButtonController>;
    ButtonController() : StateController(TypeName) {}
    ~ButtonController() override = default;
};

} // namespace Sarnic
