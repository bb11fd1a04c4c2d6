#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "controllers/StateController.h"
#include "core/RefPtr.h"
#include "object/View.h"
#include "markup/ControllerFactory.h"
#include "markup/SerializerLabel.h"
#include "markup/Template.h"
#include "object/Creator.h"

namespace Sarnic {

// A single-selection list. Its items are views made from the view's template "ListItem",
// stacked by a list layout in an item container that the controller adds to the view and
// that always fills it. Scripts add, read and delete items ("AddItem", "GetItem",
// "DeleteItem", "ClearItems"); a click of any button on an item selects it, and every
// change of selection is raised on the view as the custom event "OnSelectItem" with the
// table {Index = i, Selected = b}, in list order. How a selected item looks is up to its
// markup and scripts.
//
// The controller owns the selection: it is the only one that sets the items' selected
// flags, so it knows the selected item without walking the list, and a click costs the
// same with ten items as with ten thousand.
class ListViewController final : public StateController,
                                 public BaseCreator<ListViewController, Controller>,
                                 public ControllerNodeCreator<ListViewController>,
                                 public SerializerLabel<ListViewController> {
public:
    static constexpr char TypeName[] = "ListView";
    // The name of the custom event; the combo box recognises it by this very address.
    static constexpr char kSelectItemEvent[] = "OnSelectItem";

    // A new item from the template, appended. A table value's named entries go to the
    // item's direct children with those ids (SetValue); other entries are ignored. Nothing
    // without a "ListItem" template.
    void AddItem(const SNData& value);
    // The item at the index, or null outside 0 .. count - 1.
    View* GetItem(int32_t index) const;
    // Takes the item out of the list and out of the container: it is no longer shown.
    // Invalid indexes do nothing.
    void DeleteItem(int32_t index);
    void ClearItems();
    int32_t GetItemCount() const { return static_cast<int32_t>(items_.size()); }

    // Fills the class method table "ListView": the methods of "Object", then the list's.
    static void RegisterMethods(int tableRef);

protected:
    // The list is hovered once the pointer rests on it, not when it enters.
    void ViewMouseEnter() override {}
    void ViewMouseHover() override;
    // The template and a new item container.
    void FindParts() override;
    // Also lets go of the items: they stay in the old view, but their clicks no longer
    // reach the controller.
    void LetGoOfParts() override;

private:
    friend class Creator<ListViewController>;
    friend struct ListViewControllerTestAccess;
    ListViewController() : StateController(TypeName) {}
    ~ListViewController() override = default;

    // The container: a new view filling the list view, laid out by a list layout.
    void CreateContainer();
    // Links the item into the container and places it below the last one.
    bool PlaceItem(View& item);
    // The selection handler, subscribed to every item's OnClick.
    void ItemClicked(const UIObject* sender, unsigned button);
    // Selects or deselects the item when it is still listed and its flag differs, then
    // raises "OnSelectItem" for it.
    void ChangeSelection(View& item, bool selected);
    void RaiseSelectItem(size_t index, bool selected);
    // Unsubscribes every item and empties the list.
    void ForgetItems();
    void StopListening(View& item);
    void IndexFrom(size_t first);

    RefPtr<Template> itemTemplate_;
    RefPtr<View> container_;
    std::vector<RefPtr<View>> items_;
    // Each listed item's index in items_.
    std::unordered_map<const UIObject*, size_t> indexOf_;
    // The selected item (one of items_), or null.
    View* selected_ = nullptr;
};

// Registers the script class "ListView" (the registrar of the library's load list).
void RegisterListViewScript();

} // namespace Sarnic
