#include "controllers/ButtonController.h"

#include "object/UIObject.h"

namespace Sarnic {

namespace {
constexpr char kNormal[] = "Normal";
constexpr char kHover[] = "MouseHover";
constexpr char kDown[] = "MouseDown";
} // namespace

void ButtonController::ViewMouseDown(const SNPoint&, unsigned button, unsigned)
{
    if (button != UIObject::kLeftButton)
        return;
    pressed_ = true;
    ShowState();
}

void ButtonController::ViewMouseUp(const SNPoint&, unsigned button, unsigned)
{
    if (button != UIObject::kLeftButton)
        return;
    pressed_ = false;
    ShowState();
}

void ButtonController::ViewMouseEnter()
{
    hover_ = true;
    ShowState();
}

void ButtonController::ViewMouseLeave()
{
    hover_ = false;
    ShowState();
}

void ButtonController::Attached()
{
    Controller::Attached();
    ShowState();
}

void ButtonController::ShowState()
{
    Refresh([this] {
        const char* shown = kNormal;
        if (pressed_ && HasSkin(kDown))
            shown = kDown;
        else if (hover_ && HasSkin(kHover))
            shown = kHover;
        for (const char* id : {kNormal, kHover, kDown})
            ShowSkin(id, id == shown);
    });
}

} // namespace Sarnic
