/*
 * Turns the pressed and hover flags into one visible skin and hides the other two within the same
 * refresh.
 */
#include "controllers/ButtonController.h"

namespace Sarnic {

namespace {
constexpr char kNormal[] = "Normal";
constexpr char kHover[] = "MouseHover";
constexpr char kDown[] = "MouseDown";
} // namespace

void ButtonController::ShowState()
{
    Refresh([this] {
        const char* shown = kNormal;
        if (pressed_ && HasSkin(kDown))
            shown = kDown;
        else if (hover_ && HasSkin(kHover))
            shown = kHover;
        // Compares addresses, not text: shown points at one of these same arrays.
        for (const char* id : {kNormal, kHover, kDown})
            ShowSkin(id, id == shown);
    });
}

} // namespace Sarnic
