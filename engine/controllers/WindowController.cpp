#include "controllers/WindowController.h"

#include <cstring>
#include <utility>

#include "controllers/NativeWindow.h"
#include "core/RefPtr.h"
#include "core/TextForms.h"
#include "object/RootViewMgr.h"
#include "object/View.h"
#include "platform/MessageLoop.h"
#include "platform/Platform.h"
#include "script/ScriptPlace.h"

namespace Sarnic {

namespace {

const char* AttributeText(const SNData& attributes, const char* name)
{
    const SNData& value = attributes.IsTable() ? attributes.Find(name) : SNData::Nil();
    return value.IsString() ? value.GetString().c_str() : nullptr;
}

// Places the root view as its anchors and margins say for a parent of the work area's
// size. A stand-in parent of that size holds the view for a moment: linking applies the
// anchors (position and size written without notifications) and lays the view's children
// out for the new size; unlinking gives the view back as a root.
void PlaceOnWorkArea(View& view, const SNRect& area)
{
    const RefPtr<View> desktop = AdoptRef(View::CreateInstance());
    desktop->SetSize(area.Size(), false);
    if (desktop->LinkChild(&view))
        desktop->UnlinkChild(&view);
}

} // namespace

// The window and what it keeps alive while it exists: the controller and the view it shows.
// Each window has one, so that the close and the end of a window that is still closing are
// never taken for those of a window shown after it.
class WindowController::OpenWindow final : public ContainerHost {
public:
    explicit OpenWindow(WindowController& owner) : owner_(owner) {}

    void GetBorder(SNRect& border) override { owner_.GetBorder(border); }
    void GetMaxSize(SNSize& size) override { owner_.GetMaxSize(size); }
    void GetMinSize(SNSize& size) override { owner_.GetMinSize(size); }
    void OnWindowClose() override
    {
        owner_.StartClosing(*this);
        owner_.OnWindowClose();
    }
    // The owner deletes this record here.
    void OnWindowDestroyed() override { owner_.WindowGone(*this); }

    std::unique_ptr<NativeWindow> window;
    // Shown in the window and registered as a root view with it while set.
    RefPtr<View> view;
    RefPtr<WindowController> ownerHold;

private:
    WindowController& owner_;
};

WindowController::WindowController() : Controller(TypeName) {}

WindowController::~WindowController()
{
    // The window's own reference keeps the controller alive while the window exists.
    ReleaseCloseButton();
}

void WindowController::LoadAttributes(const SNData& attributes)
{
    const char* caption = AttributeText(attributes, "caption");
    caption_ = caption ? caption : "";
    if (const char* border = AttributeText(attributes, "border"))
        ReadRect(border, border_);
    if (const char* maxSize = AttributeText(attributes, "maxsize"))
        ReadSize(maxSize, maxSize_);
    if (const char* minSize = AttributeText(attributes, "minsize"))
        ReadSize(minSize, minSize_);
    const char* main = AttributeText(attributes, "main");
    if (main && std::strcmp(main, "true") == 0)
        main_ = true;
}

bool WindowController::Detach(View* view)
{
    if (!Controller::Detach(view))
        return false;
    ReleaseCloseButton();
    CloseWindow();
    return true;
}

// The window -------------------------------------------------------------------------------

NativeWindow* WindowController::GetContainer(bool create)
{
    if (!window_ && create)
        window_ = CreateWindowForView();
    return window_ ? window_->window.get() : nullptr;
}

std::unique_ptr<WindowController::OpenWindow> WindowController::CreateWindowForView()
{
    View* view = GetView();
    const SNRect rect = view ? view->GetRect() : SNRect();
    auto opened = std::make_unique<OpenWindow>(*this);
    opened->window.reset(MakeNativeWindow(caption_.c_str(), rect, *opened));
    if (!opened->window) {
        ReportFromScript("[Window:ShowWindow]:the window could not be created");
        return nullptr;
    }
    // Given back after the window's last message (WindowGone).
    opened->ownerHold = RefPtr<WindowController>(this);
    if (view) {
        opened->view = RefPtr<View>(view);
        // The view is in one window at a time: those still closing let it go now.
        for (const std::unique_ptr<OpenWindow>& closing : closing_)
            LetViewGo(*closing);
        SNRect area;
        if (opened->window->GetWorkArea(area))
            PlaceOnWorkArea(*view, area);
        opened->window->SetRootView(view);
        RootViewMgr::Instance().Register(view, opened->window->GetRootWindow());
    }
    return opened;
}

void WindowController::ShowWindow()
{
    if (NativeWindow* window = GetContainer(true))
        window->Show();
}

void WindowController::HideWindow()
{
    if (window_)
        window_->window->Hide();
}

void WindowController::CloseWindow()
{
    if (!window_)
        return;
    NativeWindow& window = *window_->window;
    StartClosing(*window_);
    // WindowGone may run inside and release this controller's last reference.
    window.Destroy();
}

void WindowController::SetForegroundWindow()
{
    if (window_)
        window_->window->SetForeground();
}

bool WindowController::IsTopMost() const
{
    return window_ && window_->window->IsTopMost();
}

void WindowController::SetTopMost(bool topMost)
{
    if (!window_ || IsTopMost() == topMost)
        return;
    if (topMost)
        SetForegroundWindow();
    window_->window->PlaceTopMost(topMost);
}

void WindowController::SetCaption(const char* caption)
{
    if (!caption)
        return;
    caption_ = caption;
    if (window_)
        window_->window->SetTitle(caption_.c_str());
}

// Hooks ------------------------------------------------------------------------------------

void WindowController::ViewMoved(const SNPoint& oldPos, const SNPoint& newPos)
{
    // The window's own move comes back here with the position it has: the loop ends.
    if (oldPos != newPos && window_)
        window_->window->MoveTo(newPos);
}

void WindowController::ViewResized(const SNSize& oldSize, const SNSize& newSize)
{
    if (oldSize != newSize && window_)
        window_->window->ResizeTo(newSize);
}

void WindowController::Attached()
{
    Controller::Attached();
    ReleaseCloseButton();
    if (UIObject* button = GetView()->GetChild("CloseButton")) {
        closeButton_ = RefPtr<UIObject>(button);
        button->OnClick.Add(MakeDelegate(this, &WindowController::CloseClicked));
    }
}

void WindowController::CloseClicked(const UIObject*, unsigned)
{
    CloseWindow();
}

void WindowController::ReleaseCloseButton()
{
    if (const RefPtr<UIObject> button = std::exchange(closeButton_, nullptr))
        button->OnClick.Remove(MakeDelegate(this, &WindowController::CloseClicked));
}

// ContainerHost ----------------------------------------------------------------------------

void WindowController::OnWindowClose()
{
    if (View* view = GetView())
        view->RaiseCustomEvent("OnClose", SNData());
}

void WindowController::StartClosing(OpenWindow& window)
{
    if (window_.get() == &window)
        closing_.push_back(std::move(window_));
}

std::unique_ptr<WindowController::OpenWindow> WindowController::TakeWindow(OpenWindow& window)
{
    if (window_.get() == &window)
        return std::move(window_);
    for (auto closing = closing_.begin(); closing != closing_.end(); ++closing) {
        if (closing->get() == &window) {
            std::unique_ptr<OpenWindow> taken = std::move(*closing);
            closing_.erase(closing);
            return taken;
        }
    }
    return nullptr;
}

void WindowController::LetViewGo(OpenWindow& window)
{
    if (!window.view)
        return;
    RootViewMgr::Instance().Unregister(window.view.get(), window.window->GetRootWindow());
    window.window->SetRootView(nullptr);
    window.view = nullptr;
}

void WindowController::WindowGone(OpenWindow& window)
{
    std::unique_ptr<OpenWindow> gone = TakeWindow(window);
    if (!gone)
        return;
    LetViewGo(*gone);
    gone->window.reset();
    // A main window shown again from a handler of its close keeps the loop going.
    if (main_ && !window_)
        Platform::QuitWhenIdle();
    // Last: the record holds the view and this controller, and either may be the last
    // reference; nothing of this controller is touched afterwards.
    gone.reset();
}

} // namespace Sarnic
