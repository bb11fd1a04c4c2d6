#pragma once

#include "core/Geometry.h"

namespace Sarnic {

class WinContainer;

// Where the window of a window container stands on the screen. The containers live in the
// host layer above this one, so the library's load code installs the query once
// (InstallWindowSystem); without one no container has a place on the screen.
using ContainerOriginQuery = bool (*)(const WinContainer* container, Type::SNPoint& topLeft);

// Installs the query; null removes it.
void SetContainerOriginQuery(ContainerOriginQuery query);

// The top-left corner of the container's window in screen coordinates. False without a
// query, for a null container and for a container without a window.
bool GetContainerOrigin(const WinContainer* container, Type::SNPoint& topLeft);

} // namespace Sarnic
