#pragma once

#include <string>

#include "object/Creator.h"
#include "object/Object.h"
#include "snOrvix.h"

namespace Sarnic {

class TemplateSerializer;
class View;

// A piece of view markup kept for reuse: views are made from it (CreateView), and view
// elements name it with their "template" attribute so that its markup is read before
// their own. The markup is either a copy of the "Template" element itself (written like a
// "View" element) or the root of the document "src" names, loaded on first use.
//
// Templates registered by resources live in TemplateMgr for the process; a template
// declared inside a view lives as long as that view holds it.
class Template : public Object, public Creator<Template> {
public:
    static constexpr char TypeName[] = "Template";

    // The markup; a "src" template loads its document on the first call and keeps it. A
    // load that fails leaves no markup, so the next call tries again.
    const snOrvixTag* GetTag();
    // A new view with one reference, read from the markup whatever its element name, whose
    // id is then the name (empty for null). Null when there is no markup.
    View* CreateView(const char* name);

    const std::string& GetSrc() const { return src_; }

    // The script class "Template": the "Object" methods and "CreateView".
    static void RegisterMethods(int tableRef);

private:
    friend class Creator<Template>;
    friend class TemplateSerializer;

    Template();
    ~Template() override;

    // Owned; freed with the template.
    snOrvixTag* markup_ = nullptr;
    std::string src_;
};

// Registers the script class "Template"; part of the library's fixed registration order
// (api/ScriptClasses.h).
void RegisterTemplateScript();

} // namespace Sarnic
