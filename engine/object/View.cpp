#include "object/View.h"

#include <cstring>
#include <string>
#include <utility>

#include "object/Layout.h"
#include "object/NormalLayout.h"
#include "object/UIObjectBinder.h"
#include "object/ViewParts.h"
#include "script/ScriptPlace.h"

namespace Sarnic {

namespace {

bool SameId(const Object* object, const char* id)
{
    return std::strcmp(object->GetID(), id) == 0;
}

// Levels of views in the subtree of the object, the object counting 1 (0 for a non-view).
// Iterative, so that it is safe on any tree.
int SubtreeHeight(const UIObject* top)
{
    if (!AsView(top))
        return 0;
    int height = 1;
    int depth = 1;
    const UIObject* o = top;
    for (;;) {
        const View* v = AsView(o);
        if (v && v->GetFirstChild()) {
            o = v->GetFirstChild();
            ++depth;
        } else {
            while (o != top && !o->GetNextSibling()) {
                o = o->GetParent();
                --depth;
            }
            if (o == top)
                return height;
            o = o->GetNextSibling();
        }
        if (AsView(o) && depth > height)
            height = depth;
    }
}

} // namespace

View* AsView(UIObject* object)
{
    return object && object->CheckType(ViewTypeName) ? static_cast<View*>(object) : nullptr;
}

const View* AsView(const UIObject* object)
{
    return AsView(const_cast<UIObject*>(object));
}

View::View() : UIObject(TypeName) {}

View::~View()
{
    captured_ = nullptr;
    hover_ = nullptr;
    // A parent holds a reference, so a view dies in its parent's list only when an owner
    // released once too often: take it out of the chain and drop the chain's reference to
    // this dying view without releasing it again.
    if (View* parent = AsView(GetParent()))
        static_cast<void>(parent->TakeOutOfChain(*this).LeakRef());
    ReleaseChain(first_);
    last_ = nullptr;
    if (RefPtr<ViewController> controller = std::move(controller_)) {
        // A script may still hold the controller: it must not keep this view.
        controller->Detach(this);
    }
    layout_ = nullptr;
    for (const RefPtr<ViewTexture>& texture : textures_)
        texture->SetOwner(nullptr);
    textures_.clear();
    templates_.clear();
    ReleaseFloatingList();
}

UIObject* View::GetNextObject() const
{
    return first_ ? first_.get() : UIObject::GetNextObject();
}

bool View::HitTest(const SNPoint& point) const
{
    return !floating_ && UIObject::HitTest(point);
}

void View::Update()
{
    UIObject::Update();
    InvalidateFloatingDescendants();
}

// Children ------------------------------------------------------------------------------

bool View::AddChild(UIObject* object)
{
    if (!LinkChild(object))
        return false;
    const RefPtr<UIObject> hold(object);
    // The new root keeps the floating views of the added tree from now on.
    if (View* view = AsView(object))
        view->ReleaseFloatingList();
    if (layout_)
        LayOut();
    SNRect floatingArea;
    const bool hasFloating = CollectFloatingRects(floatingArea);
    RepaintChildArea(object->GetRect(), hasFloating, floatingArea);
    return true;
}

bool View::DeleteChild(UIObject* object)
{
    if (!object || object->GetParent() != this)
        return false;
    const RefPtr<UIObject> hold(object);
    const SNRect area = object->GetRect();
    SNRect floatingArea;
    const bool hadFloating = CollectFloatingRects(floatingArea);
    UnlinkChild(object);
    // The removed tree is a root of its own now, with its own floating views.
    if (View* view = AsView(object))
        view->RebuildFloating();
    if (layout_)
        LayOut();
    RepaintChildArea(area, hadFloating, floatingArea);
    return true;
}

bool View::LinkChild(UIObject* object)
{
    if (!object || object->GetParent())
        return false;
    for (const UIObject* o = this; o; o = o->GetParent()) {
        if (o == object)
            return false;
    }
    if (Depth() + SubtreeHeight(object) > kMaxTreeDepth) {
        ReportFromScript("[View:AddChild]: a view tree may be at most " +
                         std::to_string(kMaxTreeDepth) + " views deep");
        return false;
    }
    AppendToChain(*this, first_, last_, *object);
    last_ = object;
    ++childCount_;
    CountFloatingOf(*object, true);
    ChildrenChanged();
    if (!layout_)
        object->ApplyAnchors();
    // ApplyAnchors writes the size without notifying, so a child view lays itself out here.
    if (View* view = AsView(object))
        view->LayOut();
    return true;
}

RefPtr<UIObject> View::TakeOutOfChain(UIObject& object)
{
    if (last_ == &object)
        last_ = object.GetPrevSibling();
    --childCount_;
    ChildrenChanged();
    CountFloatingOf(object, false);
    return TakeFromChain(first_, object);
}

void View::UnlinkChild(UIObject* object)
{
    if (!object || object->GetParent() != this)
        return;
    // Released at the end, after the input state let go of it.
    const RefPtr<UIObject> held = TakeOutOfChain(*object);
    // Input state must not point at an object this view no longer holds.
    if (captured_.get() == object)
        captured_ = nullptr;
    if (hover_.get() == object)
        hover_ = nullptr;
}

UIObject* View::GetNextChild(const UIObject* object) const
{
    return object && object->GetParent() == this ? object->GetNextSibling() : nullptr;
}

UIObject* View::GetChild(const char* id) const
{
    if (!id)
        return nullptr;
    for (UIObject* child = first_.get(); child; child = child->GetNextSibling()) {
        if (SameId(child, id))
            return child;
    }
    return nullptr;
}

View* View::GetChildView(const char* id) const
{
    if (!id)
        return nullptr;
    for (UIObject* child = first_.get(); child; child = child->GetNextSibling()) {
        View* view = AsView(child);
        if (view && SameId(view, id))
            return view;
    }
    return nullptr;
}

View* View::RootView() const
{
    return AsView(GetRoot());
}

int View::Depth() const
{
    int depth = 1;
    for (const UIObject* o = GetParent(); o; o = o->GetParent())
        ++depth;
    return depth;
}

// Controller, layout, textures, templates -----------------------------------------------

bool View::SetController(ViewController* controller)
{
    if (controller == controller_)
        return false;
    if (RefPtr<ViewController> old = std::move(controller_))
        old->Detach(this);
    if (controller) {
        controller_ = RefPtr<ViewController>(controller);
        controller->Attach(this);
    }
    return true;
}

bool View::SetLayout(Layout* layout)
{
    if (layout == layout_)
        return false;
    layout_ = RefPtr<Layout>(layout);
    LayOut();
    return true;
}

void View::Relayout()
{
    if (layout_) {
        const RefPtr<Layout> hold = layout_;
        hold->Arrange(this);
        return;
    }
    AdoptRef(NormalLayout::CreateInstance())->Arrange(this);
}

void View::LayOut()
{
    LockUpdate();
    Relayout();
    UnlockUpdate(true);
}

bool View::AddTexture(ViewTexture* texture)
{
    if (!texture)
        return false;
    texture->SetOwner(this);
    textures_.emplace_back(texture);
    return true;
}

ViewTexture* View::GetTexture(const char* id) const
{
    if (!id)
        return nullptr;
    for (const RefPtr<ViewTexture>& texture : textures_) {
        if (SameId(texture.get(), id))
            return texture.get();
    }
    return nullptr;
}

bool View::AddTemplate(Object* templ)
{
    if (!templ)
        return false;
    templates_.emplace_back(templ);
    return true;
}

Object* View::GetTemplate(const char* id) const
{
    if (!id)
        return nullptr;
    for (const RefPtr<Object>& templ : templates_) {
        if (SameId(templ.get(), id))
            return templ.get();
    }
    return nullptr;
}

// Values --------------------------------------------------------------------------------

void View::GetValue(SNData& out) const
{
    const UIObjectBinder* binder = PeekBinder();
    if (binder && binder->HasHandler("OnGetValue")) {
        const_cast<View*>(this)->ApplyGetValueHandler(out, SNData());
        return;
    }
    // Handlers may take children, or this view, out of the tree meanwhile.
    const RefPtr<View> self(const_cast<View*>(this));
    UIObject* child = first_.get();
    while (child) {
        const RefPtr<UIObject> hold(child);
        if (*child->GetID())
            child->GetValue(out[child->GetID()]);
        child = child->GetNextSibling();
    }
}

void View::SetValue(const SNData& in)
{
    const UIObjectBinder* binder = PeekBinder();
    if (binder && binder->HasHandler("OnSetValue")) {
        SNData scratch;
        ApplySetValueHandler(scratch, in);
        return;
    }
    // Ids are texts: only the named entries can name children. A copy keeps the entries
    // alive while the children's handlers run.
    const SNData table = in;
    const RefPtr<View> self(this);
    for (const auto& [key, cell] : table.Named()) {
        UIObject* child = GetChild(key.c_str());
        if (!child)
            continue;
        const RefPtr<UIObject> hold(child);
        if (cell)
            child->SetValue(*cell);
    }
}

} // namespace Sarnic
