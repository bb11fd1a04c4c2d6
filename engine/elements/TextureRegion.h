#pragma once

#include <cstdint>
#include <string>

#include "core/Geometry.h"
#include "elements/SharedImageTexture.h"

struct snGraphicCanvas;
struct snGraphicTexture;

namespace Sarnic {

class TextureRegionSerializer;

// A piece of an image pinned to a view's edges by anchors and margins, part of one texture
// and destroyed with it. It has a texture of its own with the source rectangle as the one
// slice, over the pixels of the image file that every user of the file shares. Not an
// engine object: no reference count, id or type name.
class TextureRegion {
public:
    TextureRegion() = default;
    TextureRegion(const TextureRegion&) = delete;
    TextureRegion& operator=(const TextureRegion&) = delete;
    // Deletes the region's texture.
    virtual ~TextureRegion() = default;

    // Loads the image (null only deletes the texture). When it loads, the source rectangle
    // becomes the texture's one slice.
    void SetSource(const char* path);
    const std::string& GetSource() const { return source_; }
    snGraphicTexture* GetHandle() const { return texture_.GetHandle(); }

    // Bit 1 left, 2 top, 4 right, 8 bottom. Without markup for them a region covers the
    // whole view: anchors 15, margins 0.
    uint8_t GetAnchors() const { return anchors_; }
    void SetAnchors(uint8_t anchors) { anchors_ = anchors; }
    // Left, top, right, bottom distances.
    const Type::SNRect& GetMargin() const { return margin_; }
    void SetMargin(const Type::SNRect& margin) { margin_ = margin; }
    // The part of the image shown; (0,0,0,0) until markup sets it. Takes effect at the
    // next SetSource.
    const Type::SNRect& GetSourceRect() const { return sourceRect_; }
    void SetSourceRect(const Type::SNRect& rect) { sourceRect_ = rect; }

    // Where the region lands in a view of the given size. An anchored edge keeps its margin
    // from that edge of the view; an edge that is not anchored sits at its margin from the
    // opposite edge.
    Type::SNRect GetDestination(const Type::SNSize& viewSize) const;
    // Draws the region when it has a texture and its destination meets the area; answers
    // whether it drew.
    bool Draw(snGraphicCanvas* canvas, const Type::SNRect& area, const Type::SNSize& viewSize,
              uint8_t alpha) const;

private:
    uint8_t anchors_ = 15;
    Type::SNRect margin_;
    Type::SNRect sourceRect_;
    std::string source_;
    SharedImageTexture texture_;
};

} // namespace Sarnic
