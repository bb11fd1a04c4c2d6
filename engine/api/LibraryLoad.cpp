// What loading the library constructs: the script state with every script class and global
// function, in their fixed order, and the layout types and part readers of the view reader.
// Nothing else runs at load.
#include "markup/ViewSerializerParts.h"
#include "script/ScriptClasses.h"

namespace {

struct LibraryLoad {
    LibraryLoad()
    {
        Sarnic::RegisterScriptClasses();
        Sarnic::RegisterViewParts();
    }
};

const LibraryLoad libraryLoad;

} // namespace
