/*
 * Keeps templates in a map from id to counted reference.
 */
#include "markup/TemplateMgr.h"

#include "markup/Template.h"

namespace Sarnic {

TemplateMgr::~TemplateMgr() = default;

bool TemplateMgr::Register(Template* templ)
{
    if (!templ)
        return false;
    // The key is a copy of the id at this moment; changing the id later does not move the entry.
    templates_[templ->GetID()] = RefPtr<Template>(templ);
    return true;
}

Template* TemplateMgr::Find(const char* name) const
{
    if (!name)
        return nullptr;
    auto found = templates_.find(name);
    return found == templates_.end() ? nullptr : found->second.get();
}

} // namespace Sarnic
