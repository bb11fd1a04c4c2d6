/*
 * Loads a region's image, works out where it lands from anchors and margins, and draws it there.
 * The source rectangle is written into the texture at load time, while the destination is computed
 * afresh at each draw and so follows the view's size.
 */
#include "elements/TextureRegion.h"

#include "snGraphic.h"

namespace Sarnic {

namespace {

using Type::Detail::WrapSub;

snGraphicRect ToGraphic(const Type::SNRect& r)
{
    return snGraphicRect{r.left, r.top, r.right, r.bottom};
}

} // namespace

void TextureRegion::SetSource(const char* path)
{
    texture_ = SharedImageTexture();
    if (!path)
        return;
    source_ = path;
    texture_ = LoadTexture(path);
    if (snGraphicTexture* texture = texture_.GetHandle()) {
        // sourceRect_ is read here and not at draw time, so it has to be set before the image is
        // loaded.
        const snGraphicRect slice = ToGraphic(sourceRect_);
        SetTextureSlice(texture, 1, &slice);
        SetTextureCurSlice(texture, 0);
    }
}

Type::SNRect TextureRegion::GetDestination(const Type::SNSize& viewSize) const
{
    const int32_t w = viewSize.cx;
    const int32_t h = viewSize.cy;
    // In a view 200 wide with margins left 60 and right 10, anchor 4 alone gives left 200 - 60 =
    // 140 and right 200 - 10 = 190: 50 wide, pinned to the right. With anchors 1 and 4 the left
    // edge is 60 instead, and the region stretches with the view.
    return Type::SNRect(anchors_ & 1 ? margin_.left : WrapSub(w, margin_.left),
                        anchors_ & 2 ? margin_.top : WrapSub(h, margin_.top),
                        anchors_ & 4 ? WrapSub(w, margin_.right) : margin_.right,
                        anchors_ & 8 ? WrapSub(h, margin_.bottom) : margin_.bottom);
}

bool TextureRegion::Draw(snGraphicCanvas* canvas, const Type::SNRect& area,
                         const Type::SNSize& viewSize, uint8_t alpha) const
{
    snGraphicTexture* texture = texture_.GetHandle();
    if (!texture)
        return false;
    const Type::SNRect destination = GetDestination(viewSize);
    Type::SNRect meets;
    // The overlap just decides whether to draw. The full destination is passed on, since a trimmed
    // one would squeeze the picture; the clip set by Texture::Draw cuts off the rest.
    if (!meets.Intersect(destination, area))
        return false;
    const snGraphicRect rect = ToGraphic(destination);
    DrawTextureEx(canvas, &rect, texture, nullptr, alpha);
    return true;
}

} // namespace Sarnic
