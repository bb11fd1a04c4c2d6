#pragma once

#include <memory>
#include <string>
#include <vector>

#include "controllers/Controller.h"
#include "controllers/ContainerHost.h"
#include "core/RefPtr.h"
#include "markup/ControllerFactory.h"
#include "markup/SerializerLabel.h"
#include "object/Creator.h"

namespace Sarnic {

class NativeWindow;
class UIObject;

using Type::SNRect;

// Makes a root view a top-level desktop window. The window is created hidden on the first
// ShowWindow, laid out against the desktop's work area, registered as a root view, and kept
// in step with the view: scripts that move or size the view move or size the window, and
// the window's own moves and sizes come back to the view through its container. A child
// "CloseButton" closes the window; the system's close (Alt+F4) raises the view's custom
// event "OnClose" first. When the main window is gone the host's message loop is asked to
// end.
//
// While its window exists the controller holds one reference to itself and one to the view
// in the window, so both outlive every message of the window, including a close from a
// click inside it. A window that is closing (CloseWindow, or the system's close) is no
// longer the controller's window, even while it waits for the end of a message of its own:
// a ShowWindow after it, also from a handler of that message, opens a new window. A
// controller that leaves its view closes its window.
class WindowController final : public Controller,
                               public ContainerHost,
                               public BaseCreator<WindowController, Controller>,
                               public ControllerNodeCreator<WindowController>,
                               public SerializerLabel<WindowController> {
public:
    static constexpr char TypeName[] = "Window";

    // "caption", "border" (four widths), "maxsize", "minsize" (negative: no limit), "main".
    void LoadAttributes(const SNData& attributes) override;
    bool Detach(View* view) override;

    // The window; with create, a new one when there is none. Null when there is none or it
    // could not be created.
    NativeWindow* GetContainer(bool create);
    // Shows the window, creating it on first use.
    void ShowWindow();
    // The others do nothing while there is no window.
    void HideWindow();
    void CloseWindow();
    void SetForegroundWindow();
    bool IsTopMost() const;
    void SetTopMost(bool topMost);
    // Also the title of a window created later. Null does nothing.
    void SetCaption(const char* caption);

    bool IsMain() const { return main_; }
    const std::string& GetCaption() const { return caption_; }

    // ContainerHost: what the window asks its owner.
    void GetBorder(SNRect& border) override { border = border_; }
    void GetMaxSize(SNSize& size) override { size = maxSize_; }
    void GetMinSize(SNSize& size) override { size = minSize_; }
    // Raises "OnClose" on the view.
    void OnWindowClose() override;

    // Fills the class method table "Window": the methods of "Object", then the window's.
    static void RegisterMethods(int tableRef);

protected:
    void ViewMoved(const SNPoint& oldPos, const SNPoint& newPos) override;
    void ViewResized(const SNSize& oldSize, const SNSize& newSize) override;
    void Attached() override;

private:
    friend class Creator<WindowController>;
    WindowController();
    ~WindowController() override;

    // One window of this controller; tells the controller its own close and end.
    class OpenWindow;

    std::unique_ptr<OpenWindow> CreateWindowForView();
    // The window shown becomes a closing one; a ShowWindow from now on opens a new window.
    void StartClosing(OpenWindow& window);
    void WindowGone(OpenWindow& window);
    std::unique_ptr<OpenWindow> TakeWindow(OpenWindow& window);
    // A closing window gives up the view: it is neither shown in it nor its root any more.
    static void LetViewGo(OpenWindow& window);
    // The close handler of the "CloseButton" child: any button closes.
    void CloseClicked(const UIObject* sender, unsigned button);
    void ReleaseCloseButton();

    bool main_ = false;
    std::string caption_;
    // Widths of the resize bands: left, top, right, bottom.
    SNRect border_;
    SNSize maxSize_{-1, -1};
    SNSize minSize_{-1, -1};
    // The window shown; null when there is none.
    std::unique_ptr<OpenWindow> window_;
    // Windows destroyed inside one of their own messages, until their last message.
    std::vector<std::unique_ptr<OpenWindow>> closing_;
    // The child whose clicks close the window, with one reference while subscribed.
    RefPtr<UIObject> closeButton_;
};

// Registers the script class "Window" (the registrar of the library's load list).
void RegisterWindowScript();

} // namespace Sarnic
