#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "elements/SharedImageTexture.h"
#include "elements/TextureRegion.h"
#include "object/Creator.h"
#include "object/ViewParts.h"

struct snGraphicTexture;

namespace Sarnic {

class View;

// The background skin of a view: an image file stretched over the whole view and/or
// regions, pieces of image files pinned to the view's edges. A view draws its textures, in
// markup order, before its children; controllers switch a view's look by showing one
// texture and hiding another, found by id (View::GetTexture answers a ViewTexture, which is
// always a Texture). No script class.
class Texture : public ViewTexture, public Creator<Texture> {
public:
    static constexpr char TypeName[] = "Texture";

    bool GetVisible() const override { return visible_; }
    // On a change, the owner view repaints.
    void SetVisible(bool visible);
    View* GetOwner() const { return owner_; }
    void SetOwner(View* owner) override { owner_ = owner; }

    // Loads the whole image (null: the empty path, which loads nothing). A file that
    // cannot be opened or decoded leaves no image; nothing is reported.
    void SetSource(const char* path);
    const std::string& GetSource() const { return source_; }
    snGraphicTexture* GetHandle() const { return texture_.GetHandle(); }

    // The texture owns the region from now on. False for null.
    bool AddRegion(TextureRegion* region);
    const std::vector<std::unique_ptr<TextureRegion>>& GetRegions() const { return regions_; }

    // The whole image over the view, then the regions, each confined to clip; answers
    // whether the region pass ran (clip meets the view).
    bool Draw(snGraphicCanvas* canvas, const Type::SNRect& clip, const Type::SNSize& viewSize,
              uint8_t alpha) override;

private:
    friend class Creator<Texture>;
    Texture() : ViewTexture(TypeName) {}
    ~Texture() override = default;

    bool visible_ = true;
    View* owner_ = nullptr;
    std::vector<std::unique_ptr<TextureRegion>> regions_;
    std::string source_;
    SharedImageTexture texture_;
};

} // namespace Sarnic
