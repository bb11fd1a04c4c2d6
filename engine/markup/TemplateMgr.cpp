#include "markup/TemplateMgr.h"

#include "markup/Template.h"

namespace Sarnic {

TemplateMgr::~TemplateMgr()
{
    for (auto& entry : templates_)
        entry.second->Release();
}

bool TemplateMgr::Register(Template* templ)
{
    if (!templ)
        return false;
    templ->AddRef();
    Template*& slot = templates_[templ->GetID()];
    // The new one is referenced first, so registering a template again keeps it alive.
    if (slot)
        slot->Release();
    slot = templ;
    return true;
}

Template* TemplateMgr::Find(const char* name) const
{
    if (!name)
        return nullptr;
    auto found = templates_.find(name);
    return found == templates_.end() ? nullptr : found->second;
}

} // namespace Sarnic
