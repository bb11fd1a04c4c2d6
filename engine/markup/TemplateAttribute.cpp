#include "markup/TemplateAttribute.h"

#include <vector>

#include "core/MarkupPlace.h"
#include "core/OrvixDocument.h"
#include "markup/Template.h"
#include "markup/TemplateMgr.h"
#include "markup/ViewSerializer.h"
#include "object/View.h"
#include "platform/Platform.h"

namespace Sarnic {

namespace {

// The templates whose markup is being read, outermost first. Readings nest on the one
// user-interface thread only.
std::vector<const TemplateInUse*>& InUse()
{
    static std::vector<const TemplateInUse*> inUse;
    return inUse;
}

// Answers whether the use may go on; a cycle is reported and refused.
bool Admit(const TemplateInUse& use)
{
    if (!use.IsCycle())
        return true;
    const std::string message =
        "[View]:template cycle " + use.Chain() + ": the template is not applied again";
    Platform::DebugOutput(message.c_str());
    return false;
}

} // namespace

TemplateInUse::TemplateInUse(const Template& templ) : template_(&templ), name_(templ.GetID())
{
    for (const TemplateInUse* outer : InUse())
        cycle_ = cycle_ || outer->template_ == template_;
    InUse().push_back(this);
}

TemplateInUse::TemplateInUse(const std::string& file) : file_(file), name_(file)
{
    for (const TemplateInUse* outer : InUse())
        cycle_ = cycle_ || (!outer->template_ && outer->file_ == file_);
    InUse().push_back(this);
}

TemplateInUse::~TemplateInUse()
{
    // Scopes end in reverse order, so this one is the innermost.
    InUse().pop_back();
}

std::string TemplateInUse::Chain() const
{
    std::string chain;
    for (const TemplateInUse* use : InUse()) {
        if (!chain.empty())
            chain += " -> ";
        chain += use->name_;
    }
    return chain;
}

bool ApplyTemplateAttribute(const ViewSerializer& reader, const snOrvixTag* element, View& view)
{
    const char* name = snGetOrvixTagAttr(element, "template");
    if (!name)
        return false;
    if (Template* templ = TemplateMgr::Instance().Find(name)) {
        const snOrvixTag* markup = templ->GetTag();
        const TemplateInUse use(*templ);
        if (!markup || !Admit(use))
            return false;
        reader.Read(markup, &view, nullptr);
        return true;
    }
    const TemplateInUse use{std::string(name)};
    if (!Admit(use))
        return false;
    // The file's root is read as a view whatever its name: a <Template> saved to a file of
    // its own serves as well as a <View>.
    snOrvixTag* root = LoadOrvixDocument(name);
    if (!root) {
        ReportAtElement(element, "template=\"" + std::string(name) +
                                     "\" is neither a registered template nor a markup file");
        return false;
    }
    reader.Read(root, &view, nullptr);
    snDeleteOrvixTag(root);
    return true;
}

} // namespace Sarnic
