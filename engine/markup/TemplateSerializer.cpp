/*
 * Fills a template from its element and gives templates declared inside a view to that view. Each
 * reading leaves the template with either a document path to load later or a copy of markup.
 */
#include "markup/TemplateSerializer.h"

#include "markup/AttributeReaders.h"
#include "markup/ElementCheck.h"
#include "markup/ViewSerializer.h"
#include "object/View.h"

namespace Sarnic {

void TemplateSerializer::Read(const snOrvixTag* element, Template* templ) const
{
    if (!templ)
        return;
    ReportUnreadAttributes(element);
    ObjectSerializer::Read(element, templ);
    templ->src_ = GetAttrString("src", element, templ->src_);
    // An existing copy is kept, so reading a template twice neither leaks nor replaces it.
    if (templ->src_.empty() && !templ->markup_)
        templ->markup_ = snCloneOrvixTag(element);
}

void RegisterTemplateReader()
{
    RegisterViewPartReader(ElementKind::TEMPLATE,
                           {[](const snOrvixTag* element, ViewReading& reading) {
                                // Holds the creation reference until the lambda ends, so the
                                // template survives only through what the view keeps.
                                const RefPtr<Template> templ =
                                    AdoptRef(TemplateSerializer::CreateFromTag(
                                        snGetOrvixTagName(element), element));
                                reading.GetView().AddTemplate(templ.get());
                            },
                            nullptr});
}

} // namespace Sarnic
