#pragma once

#include "object/Creator.h"
#include "object/Layout.h"

namespace Sarnic {

// The anchor layout: each child is placed by its anchors and margins, as ApplyAnchors does,
// except that a left (top) anchored child keeps its current position. Markup cannot name
// it; views without a layout use a temporary one.
class NormalLayout final : public Layout, public Creator<NormalLayout> {
public:
    static constexpr char TypeName[] = "NormalLayout";

    void Arrange(View* view) override;

private:
    friend class Creator<NormalLayout>;
    NormalLayout() : Layout(TypeName) {}
};

} // namespace Sarnic
