#pragma once

// Helpers of the tests of the controls (buttons, check boxes, lists, combo boxes, scroll
// bars): their registrations, views read from markup, mouse input as a window delivers it,
// and a log of the custom events a view raises.

#include <string>

#include "ElementMarkup.h"
#include "HoverTrackerTestAccess.h"
#include "controllers/ButtonController.h"
#include "controllers/CheckBoxController.h"
#include "controllers/ComboBoxController.h"
#include "controllers/ControllerReader.h"
#include "controllers/ListViewController.h"
#include "controllers/ScrollBarController.h"
#include "core/RefPtr.h"
#include "elements/Text.h"
#include "elements/TextSerializer.h"
#include "elements/Texture.h"
#include "elements/TextureSerializer.h"
#include "markup/TemplateSerializer.h"
#include "markup/ViewSerializer.h"
#include "object/View.h"

namespace Sarnic::Test {

// The factory entries, script classes and view parts the controls need, once.
inline void PrepareControls()
{
    static const bool once = [] {
        RegisterViewClass();
        RegisterTextScript();
        RegisterListViewScript();
        RegisterCheckBoxScript();
        RegisterHorzScrollBarScript();
        RegisterVertScrollBarScript();
        RegisterComboBoxScript();
        ControllerNodeCreator<ButtonController>::RegisterNode();
        ControllerNodeCreator<CheckBoxController>::RegisterNode();
        ControllerNodeCreator<ListViewController>::RegisterNode();
        ControllerNodeCreator<ComboBoxController>::RegisterNode();
        ControllerNodeCreator<HScrollBarController>::RegisterNode();
        ControllerNodeCreator<VScrollBarController>::RegisterNode();
        RegisterVisualPartReader<TextSerializer>(ElementKind::TEXT);
        RegisterTextureReader();
        RegisterTemplateReader();
        RegisterControllerReader();
        return true;
    }();
    (void)once;
}

// A view read from markup text.
inline RefPtr<View> ReadView(const std::string& text)
{
    PrepareControls();
    ElementMarkup markup(text);
    return AdoptRef(ViewSerializer::CreateFromTag(markup.Name(), markup.Root()));
}

// The view's controller when it is a C.
template <typename C>
C* ControllerOf(const View& view)
{
    ViewController* controller = view.GetController();
    return controller && controller->CheckType(C::TypeName) ? static_cast<C*>(controller)
                                                            : nullptr;
}

// Mouse input at a point of the root, routed as the window container routes it: a press,
// a release and, after the release, the click where the pointer is.
class Mouse {
public:
    explicit Mouse(View& root) : root_(root) {}
    ~Mouse()
    {
        // The hover tracker holds the object the pointer entered last.
        HoverTrackerTestAccess::LetGo();
    }

    void Move(int32_t x, int32_t y)
    {
        bool handled = false;
        root_.DispatchMouseMove(SNPoint(x, y), handled);
    }
    void Press(int32_t x, int32_t y, unsigned button = 1)
    {
        Move(x, y);
        bool handled = false;
        root_.DispatchMouseDown(SNPoint(x, y), button, 0, handled);
    }
    void Release(int32_t x, int32_t y, unsigned button = 1)
    {
        Move(x, y);
        bool handled = false;
        root_.DispatchMouseUp(SNPoint(x, y), button, 0, handled);
        root_.DispatchClick(SNPoint(x, y), button, handled);
    }
    void Click(int32_t x, int32_t y, unsigned button = 1)
    {
        Press(x, y, button);
        Release(x, y, button);
    }
    void Leave() { root_.DispatchMouseLeave(); }

    // One step of input named in a table: move, press or release, prefixed with "r" for
    // the right button, and suffixed "-in" or "-out" for the two points; or "leave" (the
    // pointer leaves the window). False for an unknown step.
    bool Step(const std::string& step, const SNPoint& in, const SNPoint& out)
    {
        if (step == "leave") {
            Leave();
            return true;
        }
        const size_t dash = step.find('-');
        const bool right = step[0] == 'r' && step.compare(0, 2, "re") != 0;
        const std::string action = step.substr(right ? 1 : 0, dash - (right ? 1 : 0));
        const std::string where = dash == std::string::npos ? "" : step.substr(dash + 1);
        if (where != "in" && where != "out")
            return false;
        const SNPoint& p = where == "in" ? in : out;
        const unsigned button = right ? 2 : 1;
        if (action == "move")
            Move(p.x, p.y);
        else if (action == "press")
            Press(p.x, p.y, button);
        else if (action == "release")
            Release(p.x, p.y, button);
        else
            return false;
        return true;
    }

private:
    View& root_;
};

// The custom events a view raises, as "name value;" lines; a table value is written as
// its named entries "key=value" in key order.
class EventLog : public Subscriber {
public:
    explicit EventLog(View& view) : view_(&view)
    {
        view.OnEvent.Add(MakeDelegate(this, &EventLog::Raised));
    }
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    // The lines so far, and forget them.
    std::string Take()
    {
        std::string taken;
        taken.swap(text_);
        return taken;
    }

private:
    void Raised(const UIObject*, const char* name, const SNData& value)
    {
        text_ += name;
        for (const auto& [key, cell] : value.Named())
            text_ += " " + key + "=" + cell->ToString(cell->ToBoolean() ? "true" : "false");
        text_ += ";";
    }

    RefPtr<View> view_;
    std::string text_;
};

// The ids of the view's visible background textures among the ids, in the given order.
inline std::string VisibleSkins(const View& view, std::initializer_list<const char*> ids)
{
    std::string shown;
    for (const char* id : ids) {
        ViewTexture* texture = view.GetTexture(id);
        if (texture && texture->GetVisible())
            shown += shown.empty() ? id : std::string(" ") + id;
    }
    return shown;
}

} // namespace Sarnic::Test
