#include "markup/UIObjectSerializer.h"

#include "markup/AttributeReaders.h"
#include "markup/ElementCheck.h"
#include "markup/ElementIndex.h"
#include "markup/EventElement.h"
#include "object/UIObject.h"

namespace Sarnic {

void UIObjectSerializer::Read(const snOrvixTag* element, UIObject* object) const
{
    if (!object)
        return;
    ReportUnreadParts(element);
    ObjectSerializer::Read(element, object);
    UIObject& o = *object;
    o.StoreSize(GetAttrSize("size", element, o.size_));
    o.margin_ = GetAttrRect("margin", element, o.margin_);
    // Both keep the low 8 bits of the number.
    o.anchors_ = static_cast<uint8_t>(GetAttrInt("anchors", element, o.anchors_));
    o.blendValue_ = static_cast<uint8_t>(GetAttrInt("blendValue", element, o.blendValue_));
    o.visible_ = GetAttrBool("visible", element, o.visible_);
    o.StoreEnable(GetAttrBool("enable", element, o.enable_));
    o.transparent_ = GetAttrBool("transparent", element, o.transparent_);

    const int count = snGetOrvixTagSubTagCount(element);
    for (int i = 0; i < count; ++i) {
        const snOrvixTag* child = snGetOrvixTagSubTag(element, i, 0);
        const ElementIndexEntry* entry = FindElement(snGetOrvixTagName(child), IN_VISUAL);
        if (entry && entry->kind == ElementKind::EVENT_HANDLERS)
            ReadObjectEventElement(child, o);
    }
}

} // namespace Sarnic
