/*
 * Takes an application document from its path to a started application: the root is loaded,
 * checked, read into a new instance and deleted, and only then is OnStartup raised.
 */
#include "elements/Application.h"

#include "core/OrvixDocument.h"
#include "markup/ElementIndex.h"
#include "markup/EventElement.h"
#include "script/ScriptEngine.h"

namespace Sarnic {

namespace {

// The three switches of load-only mode go on together and never off again.
void EnterLoadOnlyMode()
{
    ScriptEngine::Instance().SetLoadOnly(true);
    objectEventBindingDisabled = true;
    applicationEventBindingDisabled = true;
}

bool IsApplicationElement(const snOrvixTag* root)
{
    const ElementIndexEntry* entry = FindElement(snGetOrvixTagName(root), IN_DOCUMENT);
    return entry && entry->kind == ElementKind::APPLICATION;
}

} // namespace

Application* LoadApplication(const char* path, bool loadOnly)
{
    snOrvixTag* root = LoadOrvixDocument(path);
    if (!root)
        return nullptr;
    // Comes after the load, so an unreadable document leaves the mode alone, and before the
    // reading, so this document's own scripts and handlers already fall under it. A readable
    // document with another root still switches the mode on.
    if (loadOnly)
        EnterLoadOnlyMode();
    Application* application = nullptr;
    if (IsApplicationElement(root)) {
        application = Creator<Application>::CreateInstance();
        ApplicationSerializer().Read(root, application, path);
    }
    snDeleteOrvixTag(root);
    if (application)
        application->OnStartup.Raise(application);
    return application;
}

} // namespace Sarnic
