/*
 * Passes questions about a container's screen position to the one installed query; a missing query
 * or null container answers false.
 */
#include "elements/ContainerOrigin.h"

namespace Sarnic {

namespace {
ContainerOriginQuery installedQuery = nullptr;
}

void SetContainerOriginQuery(ContainerOriginQuery query)
{
    installedQuery = query;
}

bool GetContainerOrigin(const WinContainer* container, Type::SNPoint& topLeft)
{
    return installedQuery && container && installedQuery(container, topLeft);
}

} // namespace Sarnic
