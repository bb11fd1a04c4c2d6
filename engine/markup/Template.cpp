#include "markup/Template.h"

#include "core/OrvixDocument.h"
#include "markup/TemplateAttribute.h"
#include "markup/ViewSerializer.h"
#include "object/View.h"

namespace Sarnic {

Template::Template() : Object(TypeName) {}

Template::~Template()
{
    snDeleteOrvixTag(markup_);
}

const snOrvixTag* Template::GetTag()
{
    if (!markup_ && !src_.empty())
        markup_ = LoadOrvixDocument(src_.c_str());
    return markup_;
}

View* Template::CreateView(const char* name)
{
    const snOrvixTag* markup = GetTag();
    if (!markup)
        return nullptr;
    View* view = Creator<View>::CreateInstance();
    {
        // A view inside the markup that names this template again is a cycle. A view made
        // while the template is in use further out (a script of its markup making another
        // instance) is not: scripts decide how deep they go.
        const TemplateInUse use(*this);
        ViewSerializer().Read(markup, view, nullptr);
    }
    view->SetID(name);
    return view;
}

} // namespace Sarnic
