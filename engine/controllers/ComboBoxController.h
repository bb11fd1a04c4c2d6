#pragma once

#include <cstdint>

#include "controllers/StateController.h"
#include "core/RefPtr.h"
#include "object/View.h"
#include "markup/ControllerFactory.h"
#include "markup/SerializerLabel.h"
#include "object/Creator.h"

namespace Sarnic {

// A drop-down built from three child views: "DropDownButton", whose clicks open and close
// the list; "DropDownList", a view with a list-view controller that floats above
// everything and starts hidden; and "SelectItem", which receives the value of every item
// selected in the list. The list stays open after a selection: scripts close it when they
// want. A part that is missing only takes its behaviour away.
class ComboBoxController final : public StateController,
                                 public BaseCreator<ComboBoxController, Controller>,
                                 public ControllerNodeCreator<ComboBoxController>,
                                 public SerializerLabel<ComboBoxController> {
public:
    static constexpr char TypeName[] = "ComboBox";

    // Kept for scripts; it changes nothing else.
    int32_t GetStyle() const { return style_; }
    void SetStyle(int32_t style);

    // Fills the class method table "ComboBox": the methods of "Object", then the combo's.
    static void RegisterMethods(int tableRef);

protected:
    // The list floats, hidden; the button is subscribed to.
    void FindParts() override;
    void LetGoOfParts() override;

private:
    friend class Creator<ComboBoxController>;
    ComboBoxController() : StateController(TypeName) {}
    ~ComboBoxController() override = default;

    // A click of any button on the drop-down button shows or hides the list.
    void ToggleClicked(const UIObject* sender, unsigned button);
    // The list's custom events: a selection copies the item's value into "SelectItem".
    void ListEvent(const UIObject* sender, const char* name, const SNData& value);

    int32_t style_ = 0;
    // The parts subscribed to, held while subscribed.
    RefPtr<View> list_;
    RefPtr<View> button_;
};

// Registers the script class "ComboBox" (the registrar of the library's load list).
void RegisterComboBoxScript();

} // namespace Sarnic
