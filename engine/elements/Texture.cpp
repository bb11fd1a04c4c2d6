/*
 * Draws a view's background in two passes, the whole image first and the regions over it, and
 * handles loading, visibility and region ownership. Canvas clips are set through a scope object,
 * so the caller's clip is back in place after either pass. Draw does not look at visible_; that
 * choice is left to the caller.
 */
#include "elements/Texture.h"

#include "object/View.h"
#include "snGraphic.h"

namespace Sarnic {

namespace {

// Sets the canvas clip for a scope and puts the one before back.
class CanvasClipScope {
public:
    CanvasClipScope(snGraphicCanvas* canvas, const Type::SNRect& clip) : canvas_(canvas)
    {
        const snGraphicRect rect{clip.left, clip.top, clip.right, clip.bottom};
        // The clip in force is stored in saved_ for the destructor, so scopes must end in the
        // reverse order of their creation.
        SetCanvasClip(canvas_, &rect, &saved_);
    }
    ~CanvasClipScope() { SetCanvasClip(canvas_, &saved_, nullptr); }
    CanvasClipScope(const CanvasClipScope&) = delete;
    CanvasClipScope& operator=(const CanvasClipScope&) = delete;

private:
    snGraphicCanvas* canvas_;
    snGraphicRect saved_{};
};

} // namespace

void Texture::SetVisible(bool visible)
{
    // Setting the same state again returns early and costs no repaint.
    if (visible == visible_)
        return;
    visible_ = visible;
    if (owner_)
        owner_->Update();
}

void Texture::SetSource(const char* path)
{
    // The old image is let go before the new one loads, so the two are not held at once.
    texture_ = SharedImageTexture();
    source_ = path ? path : "";
    texture_ = LoadTexture(source_.c_str());
}

bool Texture::AddRegion(TextureRegion* region)
{
    if (!region)
        return false;
    regions_.emplace_back(region);
    return true;
}

bool Texture::Draw(snGraphicCanvas* canvas, const Type::SNRect& clip, const Type::SNSize& viewSize,
                   uint8_t alpha)
{
    const Type::SNRect whole(0, 0, viewSize.cx, viewSize.cy);
    if (snGraphicTexture* texture = texture_.GetHandle()) {
        // This scope ends with the block, so the clip is restored before the region pass sets its
        // own.
        CanvasClipScope clipped(canvas, clip);
        const snGraphicRect destination{whole.left, whole.top, whole.right, whole.bottom};
        DrawTextureEx(canvas, &destination, texture, nullptr, alpha);
    }
    Type::SNRect area;
    // A 100 x 50 view with clip (80,0,150,50) gives the area (80,0,100,50). Without an overlap the
    // answer is false, even if the whole image was handed to the canvas above.
    if (!area.Intersect(whole, clip))
        return false;
    CanvasClipScope clipped(canvas, area);
    for (const auto& region : regions_)
        region->Draw(canvas, area, viewSize, alpha);
    return true;
}

} // namespace Sarnic
