#include "controllers/WindowController.h"

#include <cstring>
#include <utility>

#include "controllers/NativeWindow.h"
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
    View* desktop = View::CreateInstance();
    desktop->SetSize(area.Size(), false);
    if (desktop->LinkChild(&view))
        desktop->UnlinkChild(&view);
    desktop->Release();
}

} // namespace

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
    return window_;
}

NativeWindow* WindowController::CreateWindowForView()
{
    View* view = GetView();
    const SNRect rect = view ? view->GetRect() : SNRect();
    NativeWindow* window = MakeNativeWindow(caption_.c_str(), rect, *this);
    if (!window) {
        ReportFromScript("[Window:ShowWindow]:the window could not be created");
        return nullptr;
    }
    // Released after the window's last message (OnWindowDestroyed).
    AddRef();
    if (view) {
        SNRect area;
        if (window->GetWorkArea(area))
            PlaceOnWorkArea(*view, area);
        view->AddRef();
        windowView_ = view;
        window->SetRootView(view);
        RootViewMgr::Instance().Register(view, window->GetRootWindow());
    }
    return window;
}

void WindowController::ShowWindow()
{
    if (NativeWindow* window = GetContainer(true))
        window->Show();
}

void WindowController::HideWindow()
{
    if (window_)
        window_->Hide();
}

void WindowController::CloseWindow()
{
    // OnWindowDestroyed may run inside and release this controller's last reference.
    if (window_)
        window_->Destroy();
}

void WindowController::SetForegroundWindow()
{
    if (window_)
        window_->SetForeground();
}

bool WindowController::IsTopMost() const
{
    return window_ && window_->IsTopMost();
}

void WindowController::SetTopMost(bool topMost)
{
    if (!window_ || IsTopMost() == topMost)
        return;
    if (topMost)
        SetForegroundWindow();
    window_->PlaceTopMost(topMost);
}

void WindowController::SetCaption(const char* caption)
{
    if (!caption)
        return;
    caption_ = caption;
    if (window_)
        window_->SetTitle(caption_.c_str());
}

// Hooks ------------------------------------------------------------------------------------

void WindowController::ViewMoved(const SNPoint& oldPos, const SNPoint& newPos)
{
    // The window's own move comes back here with the position it has: the loop ends.
    if (oldPos != newPos && window_)
        window_->MoveTo(newPos);
}

void WindowController::ViewResized(const SNSize& oldSize, const SNSize& newSize)
{
    if (oldSize != newSize && window_)
        window_->ResizeTo(newSize);
}

void WindowController::Attached()
{
    Controller::Attached();
    ReleaseCloseButton();
    if (UIObject* button = GetView()->GetChild("CloseButton")) {
        button->AddRef();
        closeButton_ = button;
        button->OnClick.Add(MakeDelegate(this, &WindowController::CloseClicked));
    }
}

void WindowController::CloseClicked(const UIObject*, unsigned)
{
    CloseWindow();
}

void WindowController::ReleaseCloseButton()
{
    if (UIObject* button = std::exchange(closeButton_, nullptr)) {
        button->OnClick.Remove(MakeDelegate(this, &WindowController::CloseClicked));
        button->Release();
    }
}

// ContainerHost ----------------------------------------------------------------------------

void WindowController::OnWindowClose()
{
    if (View* view = GetView())
        view->RaiseCustomEvent("OnClose", SNData());
}

void WindowController::OnWindowDestroyed()
{
    NativeWindow* window = std::exchange(window_, nullptr);
    if (!window)
        return;
    View* view = std::exchange(windowView_, nullptr);
    if (view)
        RootViewMgr::Instance().Unregister(view);
    window->SetRootView(nullptr);
    delete window;
    if (main_)
        Platform::QuitWhenIdle();
    // Either release may end this controller: nothing of it is touched afterwards.
    if (view)
        view->Release();
    Release();
}

} // namespace Sarnic
