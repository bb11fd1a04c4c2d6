/*
 * Stacks a view's children by a running top edge: each child's bottom becomes the next one's top.
 */
#include "object/ListLayout.h"

#include "object/View.h"

namespace Sarnic {

void ListLayout::Arrange(View* view)
{
    if (!view)
        return;
    const int32_t width = view->GetSize().cx;
    int32_t top = 0;
    UIObject* child = view->GetFirstChild();
    while (child) {
        // Keeps the child alive through SetRect, because GetNextChild still needs it afterwards.
        const RefPtr<UIObject> hold(child);
        const int32_t bottom = Type::Detail::WrapAdd(top, child->GetSize().cy);
        child->SetRect(SNRect(0, top, width, bottom), false);
        top = bottom;
        child = view->GetNextChild(child);
    }
}

} // namespace Sarnic
