#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/RefPtr.h"
#include "object/Creator.h"
#include "object/UIObject.h"
#include "object/ViewHitIndex.h"

namespace Sarnic {

class Layout;
class ViewController;
class ViewSerializer;
class ViewTexture;

// The container of the visual tree: an ordered list of children (first is bottom), the
// background textures drawn under them, at most one controller and one layout, and the
// templates declared inside it. A view draws its textures and then its children, routes
// mouse input to the child under the pointer, and turns the changes of its children into
// invalidations of its own area, batched while its updates are locked. A view without a
// parent is a root view.
//
// A floating view stays its parent's child for ownership, ids, layout and values, but the
// root draws and hit-tests it above everything else, at its position in root coordinates,
// clipped only by the root. The root keeps every floating view of its tree in its floating
// list, in document (pre-order) order.
//
// Everything the view holds it holds with one reference: children, controller, layout,
// textures, templates, floating-list entries, and the captured and hover child.
class View : public UIObject, public Creator<View> {
public:
    // The very constant GetRoot compares with.
    static constexpr const char* TypeName = ViewTypeName;

    // Deepest a tree may be, in views from the root down. Drawing, hit testing and reading
    // recurse once per level; markup or scripts that would build deeper trees are refused
    // with a message instead of exhausting the stack.
    static constexpr int kMaxTreeDepth = 256;

    // Virtual operations ------------------------------------------------------------------

    // The first child comes next in the walk.
    UIObject* GetNextObject() const override;
    // Textures, then children, then (at the root) the floating views.
    bool Draw(snGraphicCanvas* canvas, const SNRect& clip, uint8_t alpha) override;
    // A floating view is hit only through the root's floating list.
    bool HitTest(const SNPoint& point) const override;
    // Also repaints the floating views below, which lie outside this view's area.
    void Update() override;
    // A table keyed by child id (or what an "OnGetValue" handler makes of it).
    void GetValue(SNData& out) const override;
    // A table's entries go to the children with those ids (unless an "OnSetValue" handler
    // takes over).
    void SetValue(const SNData& in) override;

    bool HandleClick(const SNPoint& point, unsigned button, bool& handled) override;
    bool HandleDblClick(const SNPoint& point, unsigned button, bool& handled) override;
    bool HandleMouseDown(const SNPoint& point, unsigned button, unsigned keys,
                         bool& handled) override;
    bool HandleMouseUp(const SNPoint& point, unsigned button, unsigned keys,
                       bool& handled) override;
    bool HandleMouseMove(const SNPoint& point, bool& handled) override;
    void HandleMouseLeave() override;

    void OnInvalidate(const SNRect& rect) override;
    void OnPosChanged(const SNPoint& oldPos, const SNPoint& newPos) override;
    void OnSizeChanged(const SNSize& oldSize, const SNSize& newSize) override;

    // Children ----------------------------------------------------------------------------

    // LinkChild, the layout when the view has one, then the repaint of the new area. False
    // for null and for objects LinkChild refuses.
    bool AddChild(UIObject* object);
    // Removes a child of this view (false for anything else), lays out and repaints.
    bool DeleteChild(UIObject* object);
    // Appends the object with a reference and places it (anchors, or its own layout when it
    // is a view); nothing is repainted. Refused (false): null, an object that has a parent,
    // this view or one of its ancestors, and a view that would make the tree deeper than
    // kMaxTreeDepth.
    bool LinkChild(UIObject* object);
    // Takes a child out of the list and releases it; other objects are left alone.
    void UnlinkChild(UIObject* object);

    UIObject* GetFirstChild() const { return first_.get(); }
    UIObject* GetLastChild() const { return last_; }
    // The object's next sibling when the object is a child of this view, else null.
    UIObject* GetNextChild(const UIObject* object) const;
    // The first direct child with the id (byte comparison); null for a null id.
    UIObject* GetChild(const char* id) const;
    // The same among the children that are views.
    View* GetChildView(const char* id) const;

    // Controller, layout, textures, templates ----------------------------------------------

    // Detaches and releases the old controller, then references and attaches the new one
    // (null leaves none). False when it is the controller already.
    bool SetController(ViewController* controller);
    ViewController* GetController() const { return controller_.get(); }
    // Releases the old layout, keeps the new one and lays the view out. False when unchanged.
    bool SetLayout(Layout* layout);
    Layout* GetLayout() const { return layout_.get(); }
    // Arranges the children with the layout, or with a temporary NormalLayout.
    void Relayout();

    // Appends a background texture and becomes its owner. False for null.
    bool AddTexture(ViewTexture* texture);
    // The first texture with the id; controllers pick state skins by id.
    ViewTexture* GetTexture(const char* id) const;

    // Templates declared inside the view (markup/Template objects). False for null.
    bool AddTemplate(Object* templ);
    Object* GetTemplate(const char* id) const;

    // Updates -----------------------------------------------------------------------------

    // While locked, the changes of children collect in one dirty rectangle; the outermost
    // UnlockUpdate(true) invalidates it once, UnlockUpdate(false) drops it. Locks nest; an
    // unlock without a lock does nothing.
    void LockUpdate();
    void UnlockUpdate(bool flush);

    // Floating ----------------------------------------------------------------------------

    bool GetFloating() const { return floating_; }
    // On a change: repaints the old area, stores the flag, refreshes the root's floating
    // list and repaints the new area.
    void SetFloating(bool floating);
    // The floating views of this view's tree, bottom to top; only a root's list is used.
    const std::vector<RefPtr<View>>& GetFloatingList() const { return floatingList_; }
    // Rebuilds the floating list from the tree below this view.
    void RebuildFloating();
    // After this view was read from markup: the floating views among its children, and the
    // lists its child views gathered, move to the end of this view's list.
    void GatherFloating();
    // Whether any view below is floating; the root rectangles of the visible ones are added
    // to out. Trees without floating views are skipped, so a view without any costs nothing.
    bool CollectFloatingRects(SNRect& out) const;
    // The root repaints the root rectangle of every floating view below.
    void InvalidateFloatingDescendants();

    // Dragging ----------------------------------------------------------------------------

    // Draws the view into a transparent canvas of its size and drags that picture out of
    // the engine, the point (x, y) of the picture under the pointer, offering the text (null
    // for none) to the drop target. Returns when the drag ended; without drag and drop on
    // the system nothing happens after the drawing.
    void DragOut(int32_t x, int32_t y, const char* text);

    // Hit testing (points in this view's coordinates) --------------------------------------

    // The topmost visible child under the point; at the root, floating views come first.
    // Among many children the answer comes from an index of their rectangles (the same
    // answer as a walk from the top: a child's hit test is never true outside its
    // rectangle).
    UIObject* ChildFromPoint(const SNPoint& point) const;
    // The point in the child's coordinates (a floating child: from its root rectangle).
    SNPoint ConvertPointToChild(const SNPoint& point, const UIObject* child) const;
    // The deepest object under the point that is not transparent, or null; never this view.
    UIObject* DeepHitTest(const SNPoint& point) const;

    // The root's side of the change protocol for floating views of its tree ----------------

    void FloatingChildInvalidated(View* floating, const SNRect& rect);
    void FloatingChildMoved(View* floating, const SNPoint& oldPos, const SNPoint& newPos);
    void FloatingChildResized(View* floating, const SNSize& oldSize, const SNSize& newSize);

    // Fills the class method table "View": the methods of visual objects, the view's own,
    // and an "__index" that also reaches the methods of the view's controller.
    static void RegisterMethods(int tableRef);

protected:
    friend class Creator<View>;
    View();
    ~View() override;

    void ChildInvalidated(UIObject* child, const SNRect& rect) override;
    void ChildMoved(UIObject* child, const SNPoint& oldPos, const SNPoint& newPos) override;
    void ChildResized(UIObject* child, const SNSize& oldSize, const SNSize& newSize) override;
    void ChildPlaced(UIObject* child) override;

private:
    friend class ViewSerializer; // markup writes the floating flag without repainting
    friend struct ViewTestAccess;

    SNRect Bounds() const { return SNRect(0, 0, GetSize().cx, GetSize().cy); }
    // Into the dirty rectangle while locked, else Invalidate.
    void Commit(const SNRect& rect);
    // LockUpdate, Relayout, UnlockUpdate(true).
    void LayOut();
    // The repaint after a child came or went: c is its rectangle here; hadFloating and
    // floatingArea come from CollectFloatingRects.
    void RepaintChildArea(const SNRect& c, bool hadFloating, const SNRect& floatingArea);
    // The root view above (this view when it has no parent), or null.
    View* RootView() const;
    // Views from the root down to this one, the root counting 1.
    int Depth() const;
    // Removes the child from the sibling chain and clears its links; answers the chain's
    // reference to it.
    [[nodiscard]] RefPtr<UIObject> TakeOutOfChain(UIObject& child);

    // For a view of many children: the index to ask for the child under a point, or null
    // (walk the chain).
    const ViewHitIndex* ReadyHitIndex() const;
    // The children's order, membership or rectangles changed.
    void ChildrenChanged();

    // Mouse routing: the hit child's dispatcher with the point converted to it.
    template <typename Dispatch>
    bool RouteToChild(UIObject* hit, const SNPoint& point, Dispatch dispatch);
    // Leave for the old hover child, enter for the new one.
    void ChangeHover(UIObject* hit);
    void SetCaptured(UIObject* child);

    void DrawChild(UIObject& child, const SNRect& rect, snGraphicCanvas* canvas,
                   const SNRect& clip, uint8_t alpha);
    void DrawFloating(snGraphicCanvas* canvas, const SNRect& clip, uint8_t alpha);
    void ReleaseFloatingList();
    // Appends with a reference unless the view is in the list already.
    void AddFloating(View* view);
    // Stores the flag and counts it in the views above; nothing is repainted.
    void StoreFloating(bool floating);
    // The child's tree came (added) or went: its floating views join or leave the count of
    // this view and of the views above.
    void CountFloatingOf(const UIObject& child, bool added);
    // Adds (or takes) count to floatingBelow_ here and up through the views above.
    void CountFloatingBelow(size_t count, bool added);

    // The chain owns the children: this link the first, each child its next sibling.
    RefPtr<UIObject> first_;
    UIObject* last_ = nullptr;
    size_t childCount_ = 0;
    // Made for views with many children, at their first hit test.
    mutable std::unique_ptr<ViewHitIndex> hitIndex_;
    RefPtr<UIObject> captured_;
    RefPtr<UIObject> hover_;
    RefPtr<ViewController> controller_;
    RefPtr<Layout> layout_;
    std::vector<RefPtr<ViewTexture>> textures_;
    std::vector<RefPtr<Object>> templates_;
    std::vector<RefPtr<View>> floatingList_;
    bool floating_ = false;
    // Floating views strictly below, those the walks for floating views would find: the
    // walks skip the trees where it is 0.
    size_t floatingBelow_ = 0;
    int32_t lockCount_ = 0;
    SNRect dirty_;
};

// The object as a view when its class is View (identity type test), else null.
View* AsView(UIObject* object);
const View* AsView(const UIObject* object);

// Registers the script class "View" (the registrar of the library's load list).
void RegisterViewClass();

} // namespace Sarnic
