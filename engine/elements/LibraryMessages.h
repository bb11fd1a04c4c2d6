#pragma once

namespace Sarnic {

// Sends the messages of the image and text libraries through the engine's debug output, so
// that they reach the same place as the engine's own: the debugger, a host's console
// (snhost) and a host's sink.
void RouteLibraryMessages();

} // namespace Sarnic
