#pragma once

// Visual objects for the host tests: a box that fills itself with one colour, and a
// stand-in for the root view that holds boxes, draws them, routes the mouse to the box
// under the pointer (capturing it from press to release) and answers the deep hit test,
// as the view class does for the window container.

#include <cstdint>
#include <vector>

#include <snGraphic.h>

#include "object/Creator.h"
#include "object/UIObject.h"

namespace Sarnic::Test {

class ColorBox : public UIObject, public Creator<ColorBox> {
public:
    static constexpr char TypeName[] = "ColorBox";

    // Straight alpha, 0xAARRGGBB; 0 draws nothing.
    uint32_t color = 0;
    // The clip of every Draw, in the box's coordinates.
    std::vector<SNRect> drawn;

    bool Draw(snGraphicCanvas* canvas, const SNRect& clip, uint8_t alpha) override;

protected:
    friend class Creator<ColorBox>;
    ColorBox() : UIObject(TypeName) {}
    explicit ColorBox(const char* typeName) : UIObject(typeName) {}
};

class StandInView : public ColorBox, public Creator<StandInView> {
public:
    using Creator<StandInView>::CreateInstance;

    // Appends the child with one reference, at rect (this view's coordinates).
    void Add(UIObject* child, const SNRect& rect);
    // The topmost non-transparent child under the point, or null.
    UIObject* DeepHitTest(const SNPoint& point) const;

    bool Draw(snGraphicCanvas* canvas, const SNRect& clip, uint8_t alpha) override;
    bool HandleClick(const SNPoint& p, unsigned button, bool& handled) override;
    bool HandleMouseDown(const SNPoint& p, unsigned button, unsigned keys,
                         bool& handled) override;
    bool HandleMouseUp(const SNPoint& p, unsigned button, unsigned keys, bool& handled) override;

protected:
    friend class Creator<StandInView>;
    StandInView() : ColorBox(ViewTypeName) {}
    ~StandInView() override;

    void ChildInvalidated(UIObject* child, const SNRect& rect) override;

private:
    UIObject* ChildAt(const SNPoint& point) const;

    std::vector<UIObject*> children_;
    UIObject* captured_ = nullptr;
};

} // namespace Sarnic::Test
