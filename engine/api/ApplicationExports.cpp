// The application group: the one application of the process.
#include "snEngine.h"

#include <utility>

#include "core/RefPtr.h"
#include "elements/Application.h"

using Sarnic::Application;

namespace {

// Set only by the two loads, cleared only by the end, which takes its reference over. Not a
// RefPtr: a host that never ends the application must not have it destroyed while the
// library unloads, after the parts it needs are gone.
Application* current = nullptr;

int32_t LoadCurrentApplication(const char* path, bool loadOnly)
{
    if (current)
        return 0;
    current = Sarnic::LoadApplication(path, loadOnly);
    return 1;
}

} // namespace

extern "C" {

SNENGINE_API int32_t SNENGINE_CALL snLoadApplication(const char* path)
{
    return LoadCurrentApplication(path, true);
}

SNENGINE_API int32_t SNENGINE_CALL snRunApplication(const char* path)
{
    return LoadCurrentApplication(path, false);
}

SNENGINE_API int32_t SNENGINE_CALL snEndApplication(void)
{
    if (!current)
        return 0;
    // The handlers run with the application held; one of them may have ended it already.
    const Sarnic::RefPtr<Application> hold(current);
    hold->OnExit.Raise(hold.get());
    if (current == hold.get())
        Sarnic::AdoptRef(std::exchange(current, nullptr)).Reset();
    return 1;
}

SNENGINE_API int32_t SNENGINE_CALL snOnCommand(const char* command)
{
    if (!current)
        return 0;
    // The handlers run with the application held, whatever they do.
    const Sarnic::RefPtr<Application> hold(current);
    hold->OnCommand.Raise(hold.get(), command);
    return 1;
}

} // extern "C"
