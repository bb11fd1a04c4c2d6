#pragma once

#include "object/Creator.h"
#include "object/Layout.h"

namespace Sarnic {

// Stacks the children from top to bottom at the full width of the view, each at its
// current height, hidden ones included, without spacing. List views use it.
class ListLayout final : public Layout, public Creator<ListLayout> {
public:
    static constexpr char TypeName[] = "ListLayout";

    void Arrange(View* view) override;

private:
    friend class Creator<ListLayout>;
    ListLayout() : Layout(TypeName) {}
};

} // namespace Sarnic
