/*
 * Builds background textures from markup and attaches them to the view being read. A texture reads
 * its own attributes and image first, then its region children, because a region without an image
 * falls back to the texture's path. RegisterTextureReader installs the function that creates the
 * texture and adds it to the view.
 */
#include "elements/TextureSerializer.h"

#include "core/RefPtr.h"
#include "elements/Texture.h"
#include "markup/AttributeReaders.h"
#include "markup/ElementCheck.h"
#include "markup/ElementIndex.h"
#include "markup/ViewSerializer.h"
#include "object/View.h"

namespace Sarnic {

void TextureSerializer::Read(const snOrvixTag* element, Texture* texture) const
{
    if (!texture)
        return;
    ReportUnreadParts(element);
    ObjectSerializer::Read(element, texture);
    texture->SetVisible(GetAttrBool("visible", element, texture->GetVisible()));
    const char* path = snGetOrvixTagAttr(element, "value");
    if (path) {
        texture->SetSource(path);
        if (!texture->GetHandle())
            ReportUnreadFile(element, "image", path);
    }

    const int count = snGetOrvixTagSubTagCount(element);
    for (int i = 0; i < count; ++i) {
        const snOrvixTag* child = snGetOrvixTagSubTag(element, i, 0);
        const ElementIndexEntry* entry = FindElement(snGetOrvixTagName(child), IN_TEXTURE);
        // Unknown children and those of another kind are skipped without creating a region.
        if (!entry || entry->kind != ElementKind::REGION)
            continue;
        auto* region = new TextureRegion();
        TextureRegionSerializer().Read(child, region);
        // Runs after the region's own attributes are read, so its source rectangle is ready for
        // this load. It covers both a region with no "value" and one whose own image failed to
        // load. The region still gets its own handle and slice.
        if (!region->GetHandle() && path)
            region->SetSource(path);
        // Ownership passes to the texture here; until then the region is a bare pointer.
        texture->AddRegion(region);
    }
}

void TextureRegionSerializer::Read(const snOrvixTag* element, TextureRegion* region) const
{
    if (!region)
        return;
    ReportUnreadAttributes(element);
    region->SetAnchors(
        static_cast<uint8_t>(GetAttrInt("anchors", element, region->GetAnchors())));
    // Must come before "value" below: SetSource copies the source rectangle into the texture as
    // its slice.
    region->SetSourceRect(GetAttrRect("source", element, region->GetSourceRect()));
    region->SetMargin(GetAttrRect("margin", element, region->GetMargin()));
    if (const char* path = snGetOrvixTagAttr(element, "value")) {
        region->SetSource(path);
        if (!region->GetHandle())
            ReportUnreadFile(element, "image", path);
    }
}

void RegisterTextureReader()
{
    ViewPartReader reader{
        [](const snOrvixTag* element, ViewReading& reading) {
            // AdoptRef takes over the reference the creation handed out and drops it when the if
            // statement ends. When no texture was created, nothing is added to the view.
            if (const RefPtr<Texture> texture = AdoptRef(
                    TextureSerializer::CreateFromTag(snGetOrvixTagName(element), element)))
                reading.GetView().AddTexture(texture.get());
        },
        nullptr};
    RegisterViewPartReader(ElementKind::TEXTURE, reader);
}

} // namespace Sarnic
