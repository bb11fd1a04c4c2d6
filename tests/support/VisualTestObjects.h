#pragma once

// Visual objects for the tests of the object and markup layers: a plain object that counts
// its hooks, and a container that holds children and passes their changes on as a view
// does (it carries the view's type name, so GetRoot takes it for a view).

#include <string>

#include "object/Creator.h"
#include "object/UIObject.h"

namespace Sarnic::Test {

class TestObject : public UIObject, public Creator<TestObject> {
public:
    static constexpr char TypeName[] = "TestObject";

    // Counts of hook calls, and whether the button and move hooks report that something
    // inside took the input.
    int inputHooks = 0;
    int notifyHooks = 0;
    bool takeInput = false;

    bool Draw(snGraphicCanvas*, const SNRect&, uint8_t) override { return true; }

    bool HandleClick(const SNPoint& p, unsigned b, bool& handled) override
    {
        return Hook(UIObject::HandleClick(p, b, handled));
    }
    bool HandleDblClick(const SNPoint& p, unsigned b, bool& handled) override
    {
        return Hook(UIObject::HandleDblClick(p, b, handled));
    }
    bool HandleMouseDown(const SNPoint& p, unsigned b, unsigned k, bool& handled) override
    {
        return Hook(UIObject::HandleMouseDown(p, b, k, handled));
    }
    bool HandleMouseUp(const SNPoint& p, unsigned b, unsigned k, bool& handled) override
    {
        return Hook(UIObject::HandleMouseUp(p, b, k, handled));
    }
    bool HandleMouseMove(const SNPoint& p, bool& handled) override
    {
        return Hook(UIObject::HandleMouseMove(p, handled));
    }
    void HandleMouseHover() override { ++notifyHooks; }
    void HandleMouseEnter() override { ++notifyHooks; }
    void HandleMouseLeave() override { ++notifyHooks; }

    // The value operations as a text element would use them: the handlers convert.
    SNData value;
    void SetValue(const SNData& in) override { ApplySetValueHandler(value, in); }
    void GetValue(SNData& out) const override { ApplyGetValueHandler(out, value); }

protected:
    friend class Creator<TestObject>;
    TestObject() : UIObject(TypeName) {}
    explicit TestObject(const char* typeName) : UIObject(typeName) {}

private:
    bool Hook(bool) { return ++inputHooks, takeInput; }
};

// Holds its children with one reference each, places them by their anchors when they are
// appended, and turns their changes into invalidations of its own area, as a view does.
class TestContainer : public TestObject, public Creator<TestContainer> {
public:
    static constexpr const char* TypeName = ViewTypeName;
    using Creator<TestContainer>::CreateInstance;

    void Append(UIObject* child)
    {
        AppendToChain(*this, first_, GetLastChild(), *child);
        child->ApplyAnchors();
    }

    UIObject* GetFirstChild() const { return first_.get(); }
    UIObject* GetLastChild() const
    {
        UIObject* c = first_.get();
        while (c && c->GetNextSibling())
            c = c->GetNextSibling();
        return c;
    }

    // As a view: the first child comes next in the walk.
    UIObject* GetNextObject() const override
    {
        return first_ ? first_.get() : UIObject::GetNextObject();
    }

protected:
    friend class Creator<TestContainer>;
    TestContainer() : TestObject(ViewTypeName) {}
    ~TestContainer() override { ReleaseChain(first_); }

    void ChildInvalidated(UIObject* child, const SNRect& rect) override
    {
        Commit(rect.OffsetCopy(child->GetPos().x, child->GetPos().y));
    }
    void ChildMoved(UIObject* child, const SNPoint& oldPos, const SNPoint& newPos) override
    {
        const SNSize& s = child->GetSize();
        SNRect area;
        area.Union(SNRect(oldPos.x, oldPos.y, oldPos.x + s.cx, oldPos.y + s.cy),
                   SNRect(newPos.x, newPos.y, newPos.x + s.cx, newPos.y + s.cy));
        Commit(area);
    }
    void ChildResized(UIObject* child, const SNSize& oldSize, const SNSize& newSize) override
    {
        const SNPoint& p = child->GetPos();
        SNRect area;
        area.Union(SNRect(p.x, p.y, p.x + oldSize.cx, p.y + oldSize.cy),
                   SNRect(p.x, p.y, p.x + newSize.cx, p.y + newSize.cy));
        Commit(area);
    }

private:
    void Commit(const SNRect& rect)
    {
        SNRect clipped;
        clipped.Intersect(rect, SNRect(0, 0, GetSize().cx, GetSize().cy));
        Invalidate(clipped);
    }

    RefPtr<UIObject> first_;
};

// Writes every engine-side event of an object as one line, in the order they come.
class EventLog : public Subscriber {
public:
    explicit EventLog(UIObject& object) : object_(object)
    {
        object.OnClick.Add(MakeDelegate(this, &EventLog::Click));
        object.OnDblClick.Add(MakeDelegate(this, &EventLog::DblClick));
        object.OnMouseDown.Add(MakeDelegate(this, &EventLog::Down));
        object.OnMouseUp.Add(MakeDelegate(this, &EventLog::Up));
        object.OnMouseMove.Add(MakeDelegate(this, &EventLog::Move));
        object.OnMouseHover.Add(MakeDelegate(this, &EventLog::Hover));
        object.OnMouseEnter.Add(MakeDelegate(this, &EventLog::Enter));
        object.OnMouseLeave.Add(MakeDelegate(this, &EventLog::Leave));
        object.InvalidateEvent.Add(MakeDelegate(this, &EventLog::Invalidated));
        object.PosChangedEvent.Add(MakeDelegate(this, &EventLog::Moved));
        object.SizeChangedEvent.Add(MakeDelegate(this, &EventLog::Resized));
        object.OnEvent.Add(MakeDelegate(this, &EventLog::Custom));
    }

    // The lines so far, each followed by ";", and forgets them.
    std::string Take()
    {
        std::string text;
        text.swap(text_);
        return text;
    }

private:
    void Line(const std::string& line) { text_ += line + ";"; }
    static std::string Pt(const SNPoint& p) { return std::to_string(p.x) + "," + std::to_string(p.y); }
    static std::string Sz(const SNSize& s) { return std::to_string(s.cx) + "," + std::to_string(s.cy); }

    void Click(const UIObject*, unsigned b) { Line("click " + std::to_string(b)); }
    void DblClick(const UIObject*, unsigned b) { Line("dblclick " + std::to_string(b)); }
    void Down(const UIObject*, const SNPoint& p, unsigned b, unsigned k)
    {
        Line("down " + Pt(p) + " " + std::to_string(b) + " " + std::to_string(k));
    }
    void Up(const UIObject*, const SNPoint& p, unsigned b, unsigned k)
    {
        Line("up " + Pt(p) + " " + std::to_string(b) + " " + std::to_string(k));
    }
    void Move(const UIObject*, const SNPoint& p) { Line("move " + Pt(p)); }
    void Hover(const Object*) { Line("hover"); }
    void Enter(const Object*) { Line("enter"); }
    void Leave(const Object*) { Line("leave"); }
    void Invalidated(const UIObject*, const SNRect& r)
    {
        Line("inv " + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
             std::to_string(r.right) + "," + std::to_string(r.bottom));
    }
    void Moved(const UIObject*, const SNPoint& o, const SNPoint& n) { Line("pos " + Pt(o) + ">" + Pt(n)); }
    void Resized(const UIObject*, const SNSize& o, const SNSize& n) { Line("size " + Sz(o) + ">" + Sz(n)); }
    void Custom(const UIObject*, const char* name, const SNData& v)
    {
        Line(std::string("event ") + name + " " + v.ToString());
    }

    UIObject& object_;
    std::string text_;
};

} // namespace Sarnic::Test
