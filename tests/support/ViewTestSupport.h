#pragma once

// Helpers of the view tests: owned objects, views placed by margins, markup the test parses
// itself, and probes that record how the view draws them.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ElementMarkup.h"
#include "HoverTrackerTestAccess.h"
#include "VisualTestObjects.h"
#include "core/RefPtr.h"
#include "object/View.h"
#include "object/ViewParts.h"
#include "snGraphic.h"
#include "snOrvix.h"

namespace Sarnic::Test {

// A new view of the size with the margins (anchors left and top): added to a parent it
// lands at (margin left, margin top). The caller owns the one reference.
inline View* NewView(int32_t width, int32_t height, int32_t x = 0, int32_t y = 0)
{
    View* view = View::CreateInstance();
    view->SetSize(SNSize(width, height), false);
    view->SetMargin(SNRect(x, y, 0, 0));
    return view;
}

// Adds a new child to the parent and hands it back; the parent holds the only reference.
template <typename T>
T* AddNew(View& parent, T* child)
{
    const RefPtr<T> created = AdoptRef(child);
    parent.AddChild(child);
    return child;
}

// A parsed markup tree the test owns, as a host would make it.
class Markup : public ElementMarkup {
public:
    using ElementMarkup::ElementMarkup;
    // The child element at the index path (each step one child index).
    const snOrvixTag* At(std::initializer_list<int> path) const
    {
        const snOrvixTag* tag = Root();
        for (int i : path)
            tag = snGetOrvixTagSubTag(tag, i, 0);
        return tag;
    }
};

// What a probe saw when it was drawn.
struct DrawCall {
    std::string name;
    SNRect clip;
    uint8_t alpha;
    snGraphicPoint origin;
};

// A visual object that records its draws (with the canvas origin at that moment) into a
// shared list.
class DrawProbe : public TestObject {
public:
    static constexpr char TypeName[] = "DrawProbe";

    static DrawProbe* Make(std::vector<DrawCall>& log, const std::string& name, SNRect rect)
    {
        auto* probe = new DrawProbe(log, name);
        probe->SetSize(rect.Size(), false);
        probe->SetMargin(SNRect(rect.left, rect.top, 0, 0));
        return probe;
    }

    bool Draw(snGraphicCanvas* canvas, const SNRect& clip, uint8_t alpha) override
    {
        snGraphicPoint origin{0, 0};
        GetWindowOrg(canvas, &origin);
        log_.push_back(DrawCall{name_, clip, alpha, origin});
        return true;
    }

private:
    DrawProbe(std::vector<DrawCall>& log, std::string name)
        : TestObject(TypeName), log_(log), name_(std::move(name)) {}

    std::vector<DrawCall>& log_;
    std::string name_;
};

// A background texture that records its draws.
class TextureProbe : public ViewTexture {
public:
    static TextureProbe* Make(std::vector<DrawCall>& log, const std::string& name)
    {
        return new TextureProbe(log, name);
    }

    bool visible = true;
    View* owner = nullptr;
    SNSize lastViewSize;

    bool GetVisible() const override { return visible; }
    void SetOwner(View* view) override { owner = view; }
    bool Draw(snGraphicCanvas*, const SNRect& clip, const SNSize& viewSize,
              uint8_t alpha) override
    {
        lastViewSize = viewSize;
        log_.push_back(DrawCall{name_, clip, alpha, {0, 0}});
        return true;
    }

private:
    TextureProbe(std::vector<DrawCall>& log, std::string name)
        : ViewTexture("TextureProbe"), log_(log), name_(std::move(name)) {}

    std::vector<DrawCall>& log_;
    std::string name_;
};

// A controller that logs how the view attaches and detaches it.
class ControllerProbe : public ViewController {
public:
    static constexpr char TypeName[] = "ControllerProbe";
    static ControllerProbe* Make(std::string& log, const std::string& name)
    {
        return new ControllerProbe(log, name);
    }

    View* view = nullptr;

    bool Attach(View* v) override
    {
        log_ += "attach " + name_ + ";";
        view = v;
        return v != nullptr;
    }
    bool Detach(View* v) override
    {
        log_ += "detach " + name_ + ";";
        if (v != view)
            return false;
        view = nullptr;
        return true;
    }

protected:
    ControllerProbe(std::string& log, std::string name)
        : ViewController(TypeName), log_(log), name_(std::move(name)) {}
    ~ControllerProbe() override { log_ += "destroy " + name_ + ";"; }

private:
    std::string& log_;
    std::string name_;
};

// Base fixture: the hover tracker lets go of whatever a test left it holding, so that the
// live-object check sees every object released.
class ViewTestBase : public testing::Test {
protected:
    void TearDown() override
    {
        HoverTrackerTestAccess::LetGo();
    }
};

inline std::string RectText(const SNRect& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) +
           "," + std::to_string(r.bottom);
}

} // namespace Sarnic::Test
