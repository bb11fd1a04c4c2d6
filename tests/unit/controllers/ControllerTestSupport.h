#pragma once

// Helpers of the controller tests: a controller that logs its hooks (with a script class
// of its own), a desktop window that records what the window controller asks of it,
// markup read into views, and the registrations the tests need.

#include <string>
#include <vector>

#include <lua.hpp>

#include "controllers/Controller.h"
#include "controllers/ControllerReader.h"
#include "controllers/ControllerScript.h"
#include "controllers/NativeWindow.h"
#include "controllers/WindowController.h"
#include "elements/TextureSerializer.h"
#include "controllers/ContainerHost.h"
#include "object/RootWindow.h"
#include "markup/ControllerFactory.h"
#include "markup/ViewSerializer.h"
#include "core/RefPtr.h"
#include "object/Creator.h"
#include "object/View.h"
#include "script/Registration.h"
#include "snOrvix.h"

namespace Sarnic::Test {

// Writes every hook call into a log that other handlers of the view may share.
class LogController : public Controller, public Creator<LogController> {
public:
    static constexpr char TypeName[] = "TestControl";

    std::string* log = &ownLog;
    std::string ownLog;
    SNData attributes;
    int loads = 0;

    void LoadAttributes(const SNData& table) override
    {
        attributes = table;
        ++loads;
    }

    using Controller::HasSkin;
    using Controller::Refresh;
    using Controller::ShowSkin;

    // "Poke": answers whether its self resolved to a controller of this class.
    static void RegisterMethods(int tableRef)
    {
        Object::RegisterMethods(tableRef);
        RegisterIntoTable(tableRef, DefLua("Poke", [](lua_State* state) {
                              lua_pushboolean(state, ResolveScriptSelf<LogController>(state) != nullptr);
                              return 1;
                          }));
    }

protected:
    void ViewMouseDown(const SNPoint& p, unsigned b, unsigned k) override
    {
        Line("down " + Pt(p) + " " + std::to_string(b) + " " + std::to_string(k));
    }
    void ViewMouseUp(const SNPoint& p, unsigned b, unsigned k) override
    {
        Line("up " + Pt(p) + " " + std::to_string(b) + " " + std::to_string(k));
    }
    void ViewMouseMove(const SNPoint& p) override { Line("move " + Pt(p)); }
    void ViewMouseHover() override { Line("hover"); }
    void ViewMouseEnter() override { Line("enter"); }
    void ViewMouseLeave() override { Line("leave"); }
    void ViewMoved(const SNPoint& o, const SNPoint& n) override { Line("moved " + Pt(o) + ">" + Pt(n)); }
    void ViewResized(const SNSize& o, const SNSize& n) override
    {
        Line("resized " + Pt(SNPoint(o.cx, o.cy)) + ">" + Pt(SNPoint(n.cx, n.cy)));
    }
    void Attached() override
    {
        Controller::Attached();
        Line("attached");
    }

private:
    friend class Creator<LogController>;
    LogController() : Controller(TypeName) {}

    void Line(const std::string& text) { *log += text + ";"; }
    static std::string Pt(const SNPoint& p) { return std::to_string(p.x) + "," + std::to_string(p.y); }
};

// A desktop window that only records: every call the window controller makes, in order,
// as "name args;" lines. Destroy ends it at once, as a window destroyed outside its own
// messages does.
class RecordingWindow final : public NativeWindow {
public:
    static inline std::string log;
    static inline int alive = 0;
    // Make answers null (a window that cannot be created) while set.
    static inline bool refuse = false;
    static inline SNRect workArea{0, 0, 1280, 1000};
    // While set, Destroy only records the destruction, and the window's end waits for
    // FinishDestroyed: as a window destroyed inside one of its own messages waits for the
    // end of that message.
    static inline bool deferEnd = false;
    static inline std::vector<RecordingWindow*> destroyed;

    static void FinishDestroyed()
    {
        const std::vector<RecordingWindow*> ending = std::move(destroyed);
        destroyed.clear();
        for (RecordingWindow* window : ending)
            window->host.OnWindowDestroyed();
    }

    static NativeWindow* Make(const char* caption, const SNRect& rect, ContainerHost& host)
    {
        log += "make '" + std::string(caption) + "' " + Rect(rect) + ";";
        return refuse ? nullptr : new RecordingWindow(host);
    }

    // Stands for the window container in the root-view registry.
    static RootWindow* Token()
    {
        struct TokenWindow final : RootWindow {
            void* GetNativeHandle() const override { return nullptr; }
        };
        static TokenWindow token;
        return &token;
    }

    ContainerHost& host;
    RefPtr<View> root;
    bool topMost = false;

    ~RecordingWindow() override
    {
        SetRootView(nullptr);
        --alive;
    }

    RootWindow* GetRootWindow() const override { return Token(); }
    bool GetWorkArea(SNRect& area) const override
    {
        area = workArea;
        return true;
    }
    void SetRootView(View* view) override
    {
        if (view)
            log += "root " + Rect(view->GetRect()) + ";";
        root = RefPtr<View>(view);
    }
    void Show() override { log += "show;"; }
    void Hide() override { log += "hide;"; }
    void Destroy() override
    {
        log += "destroy;";
        if (deferEnd)
            destroyed.push_back(this);
        else
            host.OnWindowDestroyed();
    }
    void SetForeground() override { log += "foreground;"; }
    bool IsTopMost() const override { return topMost; }
    void PlaceTopMost(bool value) override
    {
        topMost = value;
        log += std::string("topmost ") + (value ? "on" : "off") + ";";
    }
    void SetTitle(const char* text) override { log += "title '" + std::string(text) + "';"; }
    void MoveTo(const SNPoint& p) override
    {
        log += "moveto " + std::to_string(p.x) + "," + std::to_string(p.y) + ";";
    }
    void ResizeTo(const SNSize& s) override
    {
        log += "resizeto " + std::to_string(s.cx) + "," + std::to_string(s.cy) + ";";
    }

    static std::string Rect(const SNRect& r)
    {
        return std::to_string(r.left) + "," + std::to_string(r.top) + "," +
               std::to_string(r.right) + "," + std::to_string(r.bottom);
    }

private:
    explicit RecordingWindow(ContainerHost& owner) : host(owner) { ++alive; }
};

// Script classes, the factory entries and the view reader's parts the tests use, once.
inline void PrepareControllers()
{
    static const bool once = [] {
        RegisterViewClass();
        RegisterWindowScript();
        RegisterScriptClass(LogController::TypeName, &LogController::RegisterMethods);
        ControllerNodeCreator<WindowController>::RegisterNode();
        ControllerFactory::Instance().Register(LogController::TypeName,
                                               &BaseCreator<LogController, Controller>::CreateAsBase);
        RegisterTextureReader();
        RegisterControllerReader();
        return true;
    }();
    (void)once;
}

// A view read from markup text; the holder releases it.
class MarkupView {
public:
    explicit MarkupView(const std::string& text)
    {
        PrepareControllers();
        snOrvixParser* parser = snCreateOrvixParser();
        snParserOrvixBuffer(parser, text.data(), static_cast<int>(text.size()), 1);
        snOrvixTag* root = snGetParserOrvix(parser, 1);
        snDeleteOrvixParser(parser);
        view_ = AdoptRef(ViewSerializer::CreateFromTag(snGetOrvixTagName(root), root));
        snDeleteOrvixTag(root);
    }

    View* get() const { return view_.get(); }
    View* operator->() const { return view_.get(); }
    template <typename C>
    C* ControllerAs() const
    {
        ViewController* controller = view_ ? view_->GetController() : nullptr;
        return controller && controller->CheckType(C::TypeName) ? static_cast<C*>(controller)
                                                                : nullptr;
    }

private:
    RefPtr<View> view_;
};

} // namespace Sarnic::Test
