#pragma once

#include <map>
#include <string>

#include "core/RefPtr.h"
#include "core/Singleton.h"

namespace Sarnic {

class Template;

// The templates of the process by name, registered by resources of type "template". It
// holds one reference to each; they stay until the library is unloaded, across
// applications. A view's own templates are not here.
class TemplateMgr : public Framework::Singleton<TemplateMgr> {
public:
    // Stores the template under its id (exact comparison), replacing and releasing an
    // earlier one of that id, and takes a reference. False only for null.
    bool Register(Template* templ);
    // The template stored under exactly that name, or null; no reference is added.
    Template* Find(const char* name) const;

private:
    friend class Framework::Singleton<TemplateMgr>;
    // Tests empty the registry between cases (tests/support/TemplateMgrTestAccess.h).
    friend struct TemplateMgrTestAccess;

    TemplateMgr() = default;
    ~TemplateMgr() override;

    std::map<std::string, RefPtr<Template>> templates_;
};

} // namespace Sarnic
