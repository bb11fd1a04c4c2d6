/*
 * Fills an Image from its markup element and detects a failed load by the missing texture, since
 * SetSource itself returns no result.
 */
#include "elements/ImageSerializer.h"

#include "elements/Image.h"
#include "markup/ElementCheck.h"
#include "snOrvix.h"

namespace Sarnic {

void ImageSerializer::Read(const snOrvixTag* element, Image* image) const
{
    if (!image)
        return;
    UIObjectSerializer::Read(element, image);
    if (const char* path = snGetOrvixTagAttr(element, "value")) {
        image->SetSource(path);
        if (!image->GetTexture())
            ReportUnreadFile(element, "image", path);
    }
}

} // namespace Sarnic
