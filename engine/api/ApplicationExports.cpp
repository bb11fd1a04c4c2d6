// The application group: the one application of the process.
#include "snEngine.h"

#include "elements/Application.h"
#include "object/ViewScopedRef.h"

using Sarnic::Application;

namespace {

// Set only by the two loads, cleared only by the end.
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
    Application* application = current;
    application->OnExit.Raise(application);
    current = nullptr;
    application->Release();
    return 1;
}

SNENGINE_API int32_t SNENGINE_CALL snOnCommand(const char* command)
{
    if (!current)
        return 0;
    // The handlers run with the application held, whatever they do.
    const Sarnic::ScopedRef<Application> hold(current);
    hold.get()->OnCommand.Raise(hold.get(), command);
    return 1;
}

} // extern "C"
