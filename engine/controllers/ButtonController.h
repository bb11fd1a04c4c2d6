#pragma once

#include "controllers/Controller.h"
#include "markup/ControllerFactory.h"
#include "markup/SerializerLabel.h"
#include "object/Creator.h"

namespace Sarnic {

// A push button: the view's background textures "Normal", "MouseHover" and "MouseDown"
// are its state skins, and exactly one of those that exist is shown. A left press wins over
// hover; a missing skin falls back to the next state. Clicks themselves are the view's own
// OnClick, for scripts to handle. The button has no script class.
class ButtonController final : public Controller,
                               public BaseCreator<ButtonController, Controller>,
                               public ControllerNodeCreator<ButtonController>,
                               public SerializerLabel<ButtonController> {
public:
    static constexpr char TypeName[] = "Button";

protected:
    void ViewMouseDown(const SNPoint& point, unsigned button, unsigned keys) override;
    void ViewMouseUp(const SNPoint& point, unsigned button, unsigned keys) override;
    void ViewMouseEnter() override;
    void ViewMouseLeave() override;
    void Attached() override;

private:
    friend class Creator<ButtonController>;
    ButtonController() : Controller(TypeName) {}
    ~ButtonController() override = default;

    void ShowState();
};

} // namespace Sarnic
