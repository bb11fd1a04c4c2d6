/*
 * Holds the FreeType handle in a function-local static: started by the first call, shut down at
 * process exit.
 */
#include "FreeTypeLibrary.h"

namespace sntext {

namespace {

struct Library {
    FT_Library handle = nullptr;
    Library()
    {
        if (FT_Init_FreeType(&handle) != 0)
            handle = nullptr;
    }
    ~Library()
    {
        if (handle)
            FT_Done_FreeType(handle);
    }
};

} // namespace

FT_Library FreeTypeLibrary()
{
    static Library library;
    return library.handle;
}

} // namespace sntext
