// What loading the library constructs: the route of the companion libraries' messages to
// the engine's debug output, the script state with every script class and global
// function, in their fixed order, the layout types and part readers of the view reader, and
// the windows of window controllers, then the environment initialiser (the type names markup
// selects, GDI+). Nothing else runs at load. One translation unit, so the order is fixed.
#include "api/EnvInit.h"
#include "elements/LibraryMessages.h"
#include "api/WindowSystem.h"
#include "api/ViewSerializerParts.h"
#include "api/ScriptClasses.h"

namespace {

struct LibraryLoad {
    LibraryLoad()
    {
        Sarnic::RouteLibraryMessages();
        Sarnic::RegisterScriptClasses();
        Sarnic::RegisterViewParts();
        Sarnic::InstallWindowSystem();
    }
};

const LibraryLoad libraryLoad;
const Sarnic::EnvInit envInit;

} // namespace
