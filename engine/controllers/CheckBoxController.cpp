/*
 * Keeps the checked flag and maps it, together with the pressed and hover flags, to one skin out
 * of two sets of three.
 */
#include "controllers/CheckBoxController.h"

#include "object/UIObject.h"

namespace Sarnic {

namespace {

// The three skins of one check state.
struct SkinTrio {
    const char* normal;
    const char* hover;
    const char* down;
};

constexpr SkinTrio kChecked{"CheckedNormal", "CheckedMouseHover", "CheckedMouseDown"};
constexpr SkinTrio kUnchecked{"UncheckedNormal", "UncheckedMouseHover", "UncheckedMouseDown"};

} // namespace

void CheckBoxController::SetChecked(bool checked)
{
    if (checked == checked_)
        return;
    checked_ = checked;
    ShowState();
}

void CheckBoxController::ViewMouseUp(const SNPoint&, unsigned button, unsigned)
{
    // Flipped here rather than through SetChecked, so the new flag and the end of the press reach
    // the skins in one ShowState.
    checked_ = !checked_;
    if (button == UIObject::kLeftButton)
        pressed_ = false;
    ShowState();
}

void CheckBoxController::ShowState()
{
    Refresh([this] {
        const SkinTrio& current = checked_ ? kChecked : kUnchecked;
        const char* shown = current.normal;
        if (pressed_ && HasSkin(current.down))
            shown = current.down;
        else if (hover_ && HasSkin(current.hover))
            shown = current.hover;
        // Walks both sets, so the skins of the check state just left are hidden too. The match is
        // by address.
        for (const SkinTrio* trio : {&kChecked, &kUnchecked}) {
            for (const char* id : {trio->normal, trio->hover, trio->down})
                ShowSkin(id, id == shown);
        }
    });
}

} // namespace Sarnic
