/*
 * Reads a resource element and registers its fonts or templates as a side effect, leaving only the
 * type and source text in the object. Read picks the content, either the element itself or the
 * root of another document, and Process hands it to the text renderer or to TemplateMgr by type.
 * The process-wide path set keeps a document from being loaded twice.
 */
#include "elements/Resource.h"

#include "core/MarkupPlace.h"
#include "core/OrvixDocument.h"
#include "core/RefPtr.h"
#include "markup/AttributeReaders.h"
#include "markup/ElementCheck.h"
#include "markup/ElementIndex.h"
#include "markup/TemplateMgr.h"
#include "markup/TemplateSerializer.h"
#include "snTextRender.h"

namespace Sarnic {

std::set<std::string>& LoadedResourcePaths()
{
    static std::set<std::string> paths;
    return paths;
}

namespace {

constexpr char kFontType[] = "font";
constexpr char kTemplateType[] = "template";

// The folder part of a path ("" for a bare file name): where relative font files of the
// document are looked for.
std::string FolderOf(const char* path)
{
    const std::string text = path ? path : "";
    // Both slash kinds count: "ui/fonts\\list.xml" gives "ui/fonts", and "list.xml" gives "".
    const size_t end = text.find_last_of("/\\");
    return end == std::string::npos ? std::string() : text.substr(0, end);
}

void RegisterFonts(const snOrvixTag* content, const char* documentPath)
{
    // The folder is a setting of the renderer, so it is set just for this registration and reset
    // afterwards.
    snSetFontFolder(FolderOf(documentPath).c_str());
    snRegisterFont(content);
    snSetFontFolder(nullptr);
}

void RegisterTemplates(const snOrvixTag* content)
{
    const int count = snGetOrvixTagSubTagCount(content);
    for (int i = 0; i < count; ++i) {
        const snOrvixTag* child = snGetOrvixTagSubTag(content, i, 0);
        // AdoptRef takes over the reference from creation, which is released at the end of each
        // turn.
        const RefPtr<Template> templ =
            AdoptRef(TemplateSerializer::CreateFromTag(snGetOrvixTagName(child), child));
        TemplateMgr::Instance().Register(templ.get());
    }
}

void Process(const std::string& type, const snOrvixTag* content, const char* documentPath)
{
    if (type == kFontType)
        RegisterFonts(content, documentPath);
    else if (type == kTemplateType) {
        ReportUnreadChildren(content, IN_RESOURCE);
        RegisterTemplates(content);
    }
}

} // namespace

void ResourceSerializer::Read(const snOrvixTag* element, Resource* resource,
                              const char* documentPath) const
{
    if (!resource)
        return;
    ReportUnreadAttributes(element);
    ObjectSerializer::Read(element, resource);
    resource->type_ = GetAttrString("type", element, resource->type_);
    resource->src_ = GetAttrString("src", element, resource->src_);
    if (resource->type_ != kFontType && resource->type_ != kTemplateType)
        ReportAtElement(element, "type=\"" + resource->type_ +
                                     "\" is neither \"font\" nor \"template\"; the resource "
                                     "does nothing");

    // Inline content is not entered in the path set, so it is processed on each read.
    if (resource->src_.empty()) {
        Process(resource->type_, element, documentPath);
        return;
    }
    // The type is not part of the key: a path already loaded as "font" is skipped when named again
    // as "template".
    if (!LoadedResourcePaths().insert(resource->src_).second)
        return;
    if (snOrvixTag* root = LoadOrvixDocument(resource->src_.c_str())) {
        Process(resource->type_, root, resource->src_.c_str());
        snDeleteOrvixTag(root);
    } else {
        ReportUnreadFile(element, "resource", resource->src_.c_str());
    }
}

} // namespace Sarnic
