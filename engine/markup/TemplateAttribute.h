#pragma once

#include <string>

#include "snOrvix.h"

namespace Sarnic {

class Template;
class View;
class ViewSerializer;

// The "template" attribute of a view element, applied before the view's own markup: the
// markup of the template registered under the attribute's text (TemplateMgr), or else the
// root of the markup file at that path when it is a "View" element, read into the view
// with the reader and without callback (template parts are not reported). Answers whether
// markup was read into the view.
//
// A template that names itself, through a view inside its own markup whose "template"
// leads back to it (directly, or through other templates and files), would be read without
// end. Such a use is refused with one message on the debug output, and the view is read as
// if it named no template.
bool ApplyTemplateAttribute(const ViewSerializer& reader, const snOrvixTag* element, View& view);

// A template (or a template file) whose markup is being read, for the life of this object:
// while it exists, a "template" attribute that leads back to it is refused. Templates
// enter when their markup is applied and when views are made from them.
class TemplateInUse {
public:
    // The template's identity is the object, a file's its path.
    explicit TemplateInUse(const Template& templ);
    explicit TemplateInUse(const std::string& file);
    ~TemplateInUse();
    TemplateInUse(const TemplateInUse&) = delete;
    TemplateInUse& operator=(const TemplateInUse&) = delete;

    // Whether it is in use already, further out: using it again here is a cycle.
    bool IsCycle() const { return cycle_; }
    // "a -> b -> a": the names in use from the outermost, ending with this one.
    std::string Chain() const;

private:

    const Template* template_ = nullptr;
    std::string file_;
    // The name a message shows: the template's id or the file's path.
    std::string name_;
    bool cycle_ = false;
};

} // namespace Sarnic
