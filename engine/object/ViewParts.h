#pragma once

#include <cstdint>

#include "core/Geometry.h"
#include "object/Object.h"

struct snGraphicCanvas;

namespace Sarnic {

class View;

// The parts a view holds whose classes live in the layers above this one: a view draws its
// background textures (elements/Texture) and attaches its controller (controllers/
// Controller) through these interfaces only, so this layer never links those.

// A background skin of a view, drawn under its children.
class ViewTexture : public Object {
public:
    // Invisible textures are skipped.
    virtual bool GetVisible() const = 0;
    // The view that holds the texture; it repaints that view when the texture's look
    // changes. Null detaches it.
    virtual void SetOwner(View* owner) = 0;
    // Draws the texture for a view of the given size, confined to clip (view
    // coordinates); answers whether the texture's region pass ran.
    virtual bool Draw(snGraphicCanvas* canvas, const Type::SNRect& clip,
                      const Type::SNSize& viewSize, uint8_t alpha) = 0;

protected:
    using Object::Object;
};

// The behaviour attached to a view. The view calls Attach once it holds its reference to
// the controller, and Detach before it lets the controller go, also when the view itself is
// destroyed (a script may still hold the controller).
class ViewController : public Object {
public:
    // Both answer false when the view is null (Attach) or not the attached one (Detach).
    virtual bool Attach(View* view) = 0;
    virtual bool Detach(View* view) = 0;

protected:
    using Object::Object;
};

} // namespace Sarnic
