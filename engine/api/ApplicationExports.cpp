// The application group: the one application of the process.
#include "snEngine.h"

namespace {

// Set only by the two loads, cleared only by the end.
struct ApplicationSlot {
    void* current = nullptr;
};
ApplicationSlot application;

int32_t LoadCurrentApplication(const char* path, bool loadOnly)
{
    (void)path;
    (void)loadOnly;
    if (application.current)
        return 0;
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
    return application.current ? 1 : 0;
}

SNENGINE_API int32_t SNENGINE_CALL snOnCommand(const char* command)
{
    (void)command;
    return application.current ? 1 : 0;
}

} // extern "C"
