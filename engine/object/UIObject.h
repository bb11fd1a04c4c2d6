#pragma once

#include <cstdint>
#include <memory>

#include "core/Geometry.h"
#include "core/LuaObj.h"
#include "core/RefPtr.h"
#include "core/SNData.h"
#include "object/Object.h"
#include "script/Event.h"

// A canvas of the graphics library; visual objects draw on it.
struct snGraphicCanvas;

namespace Sarnic {

class UIObjectBinder;
class UIObjectSerializer;

using Type::SNPoint;
using Type::SNRect;
using Type::SNSize;

// The edges of the parent that an object holds its distance to.
enum AnchorBits : uint8_t {
    ANCHOR_LEFT = 1,
    ANCHOR_TOP = 2,
    ANCHOR_RIGHT = 4,
    ANCHOR_BOTTOM = 8,
};

// The type name of View. It sits with the base class because GetRoot asks for it; View
// passes this very constant to the object constructor.
inline constexpr char ViewTypeName[] = "View";

// The base of everything that has a place on screen: geometry relative to the parent view,
// margins that anchors turn into position and size, flags, the links in the view tree, the
// mouse protocol, and the change protocol that carries every change of area up to the root.
//
// The parent is always a view. This class reaches it as the visual object it is, through
// the container hooks (ChildInvalidated, ChildMoved, ChildResized) that View overrides.
class UIObject : public Object {
public:
    using ButtonEvent = Event<void (EmptyType::*)(const UIObject*, unsigned)>;
    using MouseButtonEvent =
        Event<void (EmptyType::*)(const UIObject*, const SNPoint&, unsigned, unsigned)>;
    using MouseMoveEvent = Event<void (EmptyType::*)(const UIObject*, const SNPoint&)>;
    using MouseNotifyEvent = Event<void (EmptyType::*)(const Object*)>;
    using RectEvent = Event<void (EmptyType::*)(const UIObject*, const SNRect&)>;
    using MoveEvent = Event<void (EmptyType::*)(const UIObject*, const SNPoint&, const SNPoint&)>;
    using ResizeEvent = Event<void (EmptyType::*)(const UIObject*, const SNSize&, const SNSize&)>;
    using ValueEvent = Event<void (EmptyType::*)(const UIObject*, SNData&, const SNData&)>;
    using CustomEvent = Event<void (EmptyType::*)(const UIObject*, const char*, const SNData&)>;

    // The button argument of the mouse events.
    static constexpr unsigned kLeftButton = 1;
    static constexpr unsigned kRightButton = 2;

    // Events: every handler is called in attachment order ----------------------------------

    ButtonEvent OnClick;
    ButtonEvent OnDblClick;
    MouseButtonEvent OnMouseDown;
    MouseButtonEvent OnMouseUp;
    MouseMoveEvent OnMouseMove;
    MouseNotifyEvent OnMouseHover;
    MouseNotifyEvent OnMouseEnter;
    MouseNotifyEvent OnMouseLeave;
    // Every area of the object that must be redrawn, in the object's coordinates.
    RectEvent InvalidateEvent;
    MoveEvent PosChangedEvent;
    ResizeEvent SizeChangedEvent;
    // (object, out, in): a script handler converts the value a subclass stores or answers.
    ValueEvent OnGetValue;
    ValueEvent OnSetValue;
    // Named events of controllers.
    CustomEvent OnEvent;

    // Virtual operations ------------------------------------------------------------------

    // The binder that connects the events to script handlers, created on first need.
    virtual UIObjectBinder* GetBinder();
    virtual UIObjectBinder* PeekBinder() const;
    // The next object of a depth-first, pre-order walk of the tree.
    virtual UIObject* GetNextObject() const;
    // Draws the object; the clip is in the object's coordinates and the object confines its
    // drawing to it. False when nothing was drawn.
    virtual bool Draw(snGraphicCanvas* canvas, const SNRect& clip, uint8_t alpha) = 0;
    // The point is in the parent's coordinates.
    virtual bool HitTest(const SNPoint& point) const;
    // Redraws the whole object.
    virtual void Update();
    // Binds the script function (nil: unbinds) to the event of that name.
    virtual void SetEvent(const char* name, LuaRef function);
    virtual void GetValue(SNData& out) const;
    virtual void SetValue(const SNData& in);

    // Mouse hooks. A hook returns true when something inside the object (a child) took the
    // input; the object's own event is then not raised. Points are in the object's own
    // coordinates.
    virtual bool HandleClick(const SNPoint& point, unsigned button, bool& handled);
    virtual bool HandleDblClick(const SNPoint& point, unsigned button, bool& handled);
    virtual bool HandleMouseDown(const SNPoint& point, unsigned button, unsigned keys,
                                 bool& handled);
    virtual bool HandleMouseUp(const SNPoint& point, unsigned button, unsigned keys,
                               bool& handled);
    virtual bool HandleMouseMove(const SNPoint& point, bool& handled);
    virtual void HandleMouseHover();
    virtual void HandleMouseEnter();
    virtual void HandleMouseLeave();

    // Where a change goes before the object raises its own event: to the parent.
    virtual void OnInvalidate(const SNRect& rect);
    virtual void OnPosChanged(const SNPoint& oldPos, const SNPoint& newPos);
    virtual void OnSizeChanged(const SNSize& oldSize, const SNSize& newSize);

    // Geometry ----------------------------------------------------------------------------

    const SNPoint& GetPos() const { return pos_; }
    const SNSize& GetSize() const { return size_; }
    // Left, top, right and bottom distances from the parent's edges.
    const SNRect& GetMargin() const { return margin_; }
    uint8_t GetAnchors() const { return anchors_; }
    // In the parent's coordinates.
    SNRect GetRect() const;
    // In the coordinates of the topmost ancestor.
    SNRect GetRootRect() const;

    void SetSize(const SNSize& size, bool updateMargin);
    void SetPos(const SNPoint& pos, bool updateMargin);
    // The size first, then the position; each notifies when it changed.
    void SetRect(const SNRect& rect, bool updateMargin);
    void SetMargin(const SNRect& margin);
    void SetAnchors(uint8_t anchors);
    // Position and size from margins, anchors and the parent's size, written without
    // notification.
    void ApplyAnchors();
    // Margins from position, size and the parent's size.
    void RecomputeMargin();

    // Flags -------------------------------------------------------------------------------

    bool GetVisible() const { return visible_; }
    bool GetEnable() const { return enable_; }
    uint8_t GetBlendValue() const { return blendValue_; }
    bool GetSelected() const { return selected_; }
    bool GetTransparent() const { return transparent_; }
    void SetVisible(bool visible);
    void SetEnable(bool enable);
    void SetBlendValue(uint8_t blendValue);
    void SetSelected(bool selected);
    // Transparency only changes where input goes: nothing is redrawn.
    void SetTransparent(bool transparent) { transparent_ = transparent; }
    bool IsVisibleInTree() const;
    // Remembered until the next change of any enable flag or parent, so that a dispatch
    // through a deep tree asks each level in constant time.
    bool IsEnabledInTree() const;

    // Tree --------------------------------------------------------------------------------

    // The parent view, or null.
    UIObject* GetParent() const { return parent_; }
    UIObject* GetNextSibling() const { return next_.get(); }
    UIObject* GetPrevSibling() const { return prev_; }
    // The topmost ancestor (this object when it has no parent) when it is a view, else null.
    UIObject* GetRoot() const;

    // Change protocol: the hook of the change first, then the object's event ---------------

    void Invalidate(const SNRect& rect);
    void NotifyPosChanged(const SNPoint& oldPos, const SNPoint& newPos);
    void NotifySizeChanged(const SNSize& oldSize, const SNSize& newSize);

    // Mouse dispatch: a disabled object (or one under a disabled ancestor) takes no input,
    // and a transparent one leaves it to its parent (handled false) -------------------------

    void DispatchClick(const SNPoint& point, unsigned button, bool& handled);
    void DispatchDblClick(const SNPoint& point, unsigned button, bool& handled);
    void DispatchMouseDown(const SNPoint& point, unsigned button, unsigned keys, bool& handled);
    void DispatchMouseUp(const SNPoint& point, unsigned button, unsigned keys, bool& handled);
    void DispatchMouseMove(const SNPoint& point, bool& handled);
    void DispatchMouseHover();
    void DispatchMouseEnter();
    void DispatchMouseLeave();

    // Values ------------------------------------------------------------------------------

    // With a script "OnSetValue" handler bound, raises OnSetValue so that the handler fills
    // out; otherwise out = in. Subclasses call it inside SetValue.
    void ApplySetValueHandler(SNData& out, const SNData& in);
    // The same with "OnGetValue", inside GetValue (a const operation: answering a value
    // does not change the object, although its handlers may).
    void ApplyGetValueHandler(SNData& out, const SNData& in) const;
    void RaiseCustomEvent(const char* name, const SNData& value);

    // Fills a class method table with the script methods of visual objects, after those of
    // "Object". Every visual class's RegisterMethods calls it first.
    static void RegisterMethods(int tableRef);

protected:
    explicit UIObject(const char* typeName);
    ~UIObject() override;

    // The container side of the change protocol: a view turns the changes of its children
    // (rectangles in the child's coordinates, positions in the view's) into invalidations of
    // its own area. An object that holds no children never receives them.
    virtual void ChildInvalidated(UIObject* child, const SNRect& rect);
    virtual void ChildMoved(UIObject* child, const SNPoint& oldPos, const SNPoint& newPos);
    virtual void ChildResized(UIObject* child, const SNSize& oldSize, const SNSize& newSize);
    // The child's position or size was written, notified or not (anchors, markup), before
    // any handler runs.
    virtual void ChildPlaced(UIObject* child);

    // The sibling chain of a container: the container keeps the reference to its first
    // child, every child keeps the one to its next sibling, and the links back (parent,
    // previous sibling) are plain. These keep the three links of every object consistent.

    // Appends the child, which has no parent, after last (null when the chain is empty: then
    // first takes it); the chain takes one reference.
    static void AppendToChain(UIObject& parent, RefPtr<UIObject>& first, UIObject* last,
                              UIObject& child);
    // Takes the child out of the chain that first starts and clears its links; answers the
    // chain's reference to it.
    [[nodiscard]] static RefPtr<UIObject> TakeFromChain(RefPtr<UIObject>& first, UIObject& child);
    // Unlinks and releases the children one at a time from the first, so that destroying a
    // long chain never recurses along it.
    static void ReleaseChain(RefPtr<UIObject>& first);

private:
    friend class UIObjectSerializer; // markup writes the fields directly, without notifying

    // The mouse dispatch shared by the five button and move dispatchers: the hook when the
    // object takes input, then the event unless the hook passed the input on.
    template <typename Hook, typename RaiseEvent>
    void DispatchInput(bool& handled, Hook hook, RaiseEvent raise);
    // Hover, enter and leave: the hook always, the event only for enabled, opaque objects.
    void RaiseMouseNotify(MouseNotifyEvent& event);
    void ApplyValueHandler(const char* eventName, ValueEvent& event, SNData& out,
                           const SNData& in);
    // Stores the flag without repainting (markup reading) and forgets every remembered
    // IsEnabledInTree answer.
    void StoreEnable(bool enable);
    // Sets the parent link; a change forgets every remembered IsEnabledInTree answer.
    void StoreParent(UIObject* parent);
    // Writes the size without notifying (markup reading); the parent hears of it.
    void StoreSize(const SNSize& size);
    // Tells the parent that the position or size was written.
    void Placed();

    SNPoint pos_;
    SNSize size_;
    SNRect margin_;
    uint8_t anchors_ = ANCHOR_LEFT | ANCHOR_TOP;
    uint8_t blendValue_ = 255;
    bool visible_ = true;
    bool enable_ = true;
    bool selected_ = false;
    bool transparent_ = false;
    UIObject* parent_ = nullptr;
    // Owns the next sibling (see AppendToChain); the link back is plain.
    RefPtr<UIObject> next_;
    UIObject* prev_ = nullptr;
    // IsEnabledInTree's answer and the count of tree changes it was found at.
    mutable uint64_t enabledFoundAt_ = 0;
    mutable bool enabledInTree_ = false;
    // Declared last so that it goes first: the binder detaches from the events above.
    std::unique_ptr<UIObjectBinder> binder_;
};

} // namespace Sarnic
