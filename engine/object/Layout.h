#pragma once

#include "core/SNData.h"
#include "object/Object.h"

namespace Sarnic {

class View;

// Arranges the children of one view. A view runs its layout when the layout is set, after
// the view was read from markup, after AddChild and DeleteChild, whenever the view's own
// size changes and when the view is linked into a parent. A view without a layout of its
// own is arranged by a temporary NormalLayout.
class Layout : public Object {
public:
    // Places the view's children, each with SetRect (update margin false), so that every
    // child that moved or changed size notifies and repaints. A null view does nothing.
    virtual void Arrange(View* view) = 0;
    // The attributes of the layout's markup element (name -> string); ignored unless a
    // layout has settings.
    virtual void SetProperties(const SNData& properties);

protected:
    explicit Layout(const char* typeName) : Object(typeName) {}
};

} // namespace Sarnic
