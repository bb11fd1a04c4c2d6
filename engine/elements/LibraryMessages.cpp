/*
 * Installs one callback in each library, both forwarding to Platform::DebugOutput; separate
 * functions are needed because each library declares its own calling convention.
 */
#include "elements/LibraryMessages.h"

#include <snImage.h>
#include <snTextRender.h>

#include "platform/Platform.h"

namespace Sarnic {

namespace {

void SNIMAGE_CALL ImageMessage(const char* message) { Platform::DebugOutput(message); }

void SNTEXTRENDER_CALL TextMessage(const char* message) { Platform::DebugOutput(message); }

} // namespace

void RouteLibraryMessages()
{
    snSetImageOutput(&ImageMessage);
    snSetTextRenderOutput(&TextMessage);
}

} // namespace Sarnic
