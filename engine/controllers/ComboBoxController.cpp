/*
 * Wires a list, its toggle button and a display view into a drop-down. FindParts subscribes to the
 * first two and keeps references, which LetGoOfParts needs to unsubscribe from those same views. A
 * click flips the list's visibility, while a selection event leads through the list's controller
 * to the item whose value is copied into the display view.
 */
#include "controllers/ComboBoxController.h"

#include "controllers/ListViewController.h"
#include "object/View.h"

namespace Sarnic {

namespace {
constexpr char kList[] = "DropDownList";
constexpr char kButton[] = "DropDownButton";
constexpr char kSelectItem[] = "SelectItem";
} // namespace

void ComboBoxController::SetStyle(int32_t style)
{
    if (style == style_)
        return;
    style_ = style;
    ShowState();
}

void ComboBoxController::FindParts()
{
    View* view = GetView();
    if (View* list = view->GetChildView(kList)) {
        list_ = RefPtr<View>(list);
        list->OnEvent.Add(MakeDelegate(this, &ComboBoxController::ListEvent));
        list->SetFloating(true);
        list->SetVisible(false);
    }
    if (View* button = view->GetChildView(kButton)) {
        button_ = RefPtr<View>(button);
        button->OnClick.Add(MakeDelegate(this, &ComboBoxController::ToggleClicked));
    }
}

void ComboBoxController::LetGoOfParts()
{
    // Uses the held references instead of looking the children up again: a part that has since
    // left the view is still unsubscribed.
    if (list_)
        list_->OnEvent.Remove(MakeDelegate(this, &ComboBoxController::ListEvent));
    if (button_)
        button_->OnClick.Remove(MakeDelegate(this, &ComboBoxController::ToggleClicked));
    list_ = nullptr;
    button_ = nullptr;
}

void ComboBoxController::ToggleClicked(const UIObject*, unsigned)
{
    View* view = GetView();
    if (View* list = view ? view->GetChildView(kList) : nullptr)
        list->SetVisible(!list->GetVisible());
}

void ComboBoxController::ListEvent(const UIObject* sender, const char* name, const SNData& value)
{
    View* view = GetView();
    // The list view's own event, by the address of its name.
    if (!view || !sender || name != ListViewController::kSelectItemEvent)
        return;
    View* target = view->GetChildView(kSelectItem);
    const View* list = AsView(sender);
    ViewController* controller = list ? list->GetController() : nullptr;
    // The exact type check is what permits the cast to ListViewController below.
    if (!target || !controller || !controller->CheckType(ListViewController::TypeName))
        return;
    const SNData& index = value.Find("Index");
    const SNData& selected = value.Find("Selected");
    // Only a gained selection passes. Moving from item 5 to item 2 raises Index 2 with true, then
    // Index 5 with false; letting the second through would overwrite the target with the old
    // item's value.
    if (!index.IsNumber() || !selected.IsBoolean() || !selected.ToBoolean())
        return;
    // The item's and the target's value handlers run scripts, which may change the tree.
    RefPtr<View> item(static_cast<ListViewController*>(controller)->GetItem(index.ToInteger()));
    // GetItem answers null for an index outside the list.
    if (!item)
        return;
    RefPtr<View> hold(target);
    SNData itemValue;
    item->GetValue(itemValue);
    target->SetValue(itemValue);
}

} // namespace Sarnic
