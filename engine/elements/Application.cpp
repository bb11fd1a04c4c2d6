/*
 * Reads an application element into an Application and lets its children take effect one after
 * another. Read takes the attributes first, then looks up each child's name among those known
 * inside an application and acts on its kind. Children act in document order, so a script runs
 * after the resources written above it and before those below.
 */
#include "elements/Application.h"

#include "core/RefPtr.h"
#include "elements/Resource.h"
#include "markup/AttributeReaders.h"
#include "markup/ElementCheck.h"
#include "markup/ElementIndex.h"
#include "markup/EventElement.h"
#include "markup/ScriptElement.h"

namespace Sarnic {

bool applicationEventBindingDisabled = false;

ApplicationBinder* Application::GetBinder()
{
    // Until the first call PeekBinder answers null; later calls answer the same binder, which the
    // application owns.
    if (!binder_)
        binder_ = std::make_unique<ApplicationBinder>(*this, OnStartup, OnExit, OnCommand);
    return binder_.get();
}

namespace {

// What a child of the application element leaves behind is its effect only.
template <typename Reader, typename... Extra>
void ReadAndRelease(const snOrvixTag* child, Extra... extra)
{
    // AdoptRef takes over the reference that CreateFromTag hands out, and Reset drops it, so the
    // object goes at once unless something else holds it.
    AdoptRef(Reader::CreateFromTag(snGetOrvixTagName(child), child, extra...)).Reset();
}

} // namespace

void ApplicationSerializer::Read(const snOrvixTag* element, Application* application,
                                 const char* documentPath) const
{
    if (!application)
        return;
    ReportUnreadParts(element);
    ObjectSerializer::Read(element, application);
    application->company_ = GetAttrString("company", element, application->company_);

    const int count = snGetOrvixTagSubTagCount(element);
    for (int i = 0; i < count; ++i) {
        const snOrvixTag* child = snGetOrvixTagSubTag(element, i, 0);
        const ElementIndexEntry* entry = FindElement(snGetOrvixTagName(child), IN_APPLICATION);
        if (!entry)
            continue;
        switch (entry->kind) {
        case ElementKind::SCRIPT:
            ReadAndRelease<ScriptSerialiszer>(child);
            break;
        case ElementKind::RESOURCE:
            ReadAndRelease<ResourceSerializer>(child, documentPath);
            break;
        case ElementKind::EVENT_HANDLERS:
            // With binding off GetBinder is not called either, so no binder is created here.
            if (!applicationEventBindingDisabled)
                ReadEventHandlers(child, *application->GetBinder());
            break;
        default:
            break;
        }
    }
}

} // namespace Sarnic
