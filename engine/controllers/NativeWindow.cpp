#include "controllers/NativeWindow.h"

#include "controllers/ContainerHost.h"
#include "core/RefPtr.h"
#include "object/View.h"
#include "script/ScriptPlace.h"

namespace Sarnic {

namespace {

// A window of a program without a desktop: it holds its view like a container and is gone
// when it is destroyed; everything else has nothing to act on.
class HeadlessWindow final : public NativeWindow {
public:
    explicit HeadlessWindow(ContainerHost& host) : host_(host) {}
    ~HeadlessWindow() override { SetRootView(nullptr); }

    RootWindow* GetRootWindow() const override { return nullptr; }
    bool GetWorkArea(Type::SNRect&) const override { return false; }
    void SetRootView(View* view) override { view_ = RefPtr<View>(view); }

    void Show() override {}
    void Hide() override {}
    // The owner deletes this window here, so nothing of it is touched afterwards.
    void Destroy() override { host_.OnWindowDestroyed(); }
    void SetForeground() override {}
    bool IsTopMost() const override { return false; }
    void PlaceTopMost(bool) override {}
    void SetTitle(const char*) override {}
    void MoveTo(const Type::SNPoint&) override {}
    void ResizeTo(const Type::SNSize&) override {}

private:
    ContainerHost& host_;
    RefPtr<View> view_;
};

NativeWindowMaker installedMaker = nullptr;

} // namespace

void SetNativeWindowMaker(NativeWindowMaker maker)
{
    installedMaker = maker;
}

NativeWindow* MakeNativeWindow(const char* caption, const Type::SNRect& rect, ContainerHost& host)
{
    if (installedMaker)
        return installedMaker(caption, rect, host);
    ReportFromScript("[Window:ShowWindow]:no desktop windows in this program; the view is a "
                     "root view without a window until the window is closed");
    return new HeadlessWindow(host);
}

} // namespace Sarnic
