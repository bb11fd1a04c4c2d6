#include "elements/GlobalFunctions.h"

#include <cstring>
#include <string>

#include "core/OrvixDocument.h"
#include "elements/DecodedImageCache.h"
#include "markup/Template.h"
#include "markup/TemplateAttribute.h"
#include "markup/TemplateMgr.h"
#include "markup/TemplateScriptValues.h"
#include "markup/ViewSerializer.h"
#include "object/RootViewMgr.h"
#include "object/View.h"
#include "platform/MessageLoop.h"
#include "script/FunctionRegistration.h"
#include "script/ScriptEngine.h"
#include "script/ScriptModule.h"
#include "script/ScriptPlace.h"

namespace Sarnic {

View* CreateViewFromElement(const snOrvixTag* element)
{
    const char* name = snGetOrvixTagName(element);
    if (!name || std::strcmp(name, View::TypeName) != 0)
        return nullptr;
    return ViewSerializer::CreateFromTag(name, element, CreateViewCallback(nullptr));
}

View* CreateViewByName(const char* name)
{
    // The image files of one view are looked at once each.
    const DecodedImageCache::SameFilesScope sameFiles;
    if (Template* templ = TemplateMgr::Instance().Find(name)) {
        const snOrvixTag* markup = templ->GetTag();
        // In use while its markup is read, as when the template makes a view itself.
        const TemplateInUse use(*templ);
        return CreateViewFromElement(markup);
    }
    snOrvixTag* root = LoadOrvixDocument(name);
    View* view = CreateViewFromElement(root);
    if (!root)
        ReportFromScript("[CreateView]:\"" + std::string(name ? name : "") +
                         "\" is neither a template nor a markup file that can be read");
    else if (!view)
        ReportFromScript("[CreateView]:the root element of \"" + std::string(name) + "\" is <" +
                         snGetOrvixTagName(root) + ">, not <View>");
    snDeleteOrvixTag(root);
    return view;
}

namespace {

// The script object becomes the new view's owner: a view the script drops dies with it
// unless something else (a parent, a window) holds it. Null arrives as nil.
RefPtr<View> CreateViewForScript(const char* name)
{
    return AdoptRef(CreateViewByName(name));
}

Template* GetTemplateForScript(const char* name)
{
    return TemplateMgr::Instance().Find(name);
}

View* GetRootViewForScript(const char* id)
{
    return RootViewMgr::Instance().FindById(id);
}

} // namespace

void RegisterGlobalFunctions()
{
    ScriptModule(ScriptEngine::Instance().GetState(), nullptr)
        .Register((Def("ExitProgram", &Platform::PostQuit),
                   Def("CreateView", &CreateViewForScript),
                   Def("GetRootView", &GetRootViewForScript),
                   Def("GetTemplate", &GetTemplateForScript)));
}

} // namespace Sarnic
