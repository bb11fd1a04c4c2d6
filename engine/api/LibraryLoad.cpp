// What loading the library constructs: the script state with every script class and global
// function, in their fixed order. Nothing else runs at load.
#include "script/ScriptClasses.h"

namespace {

struct LibraryLoad {
    LibraryLoad() { Sarnic::RegisterScriptClasses(); }
};

const LibraryLoad libraryLoad;

} // namespace
