#include "draw/Backend.h"

#include "fast/FastCompositor.h"
#include "reference/ReferenceCompositor.h"

#include <cstdlib>
#include <cstring>

namespace SnGraphic {

namespace {

bool& ReferenceSwitch()
{
    static bool on = [] {
        const char* value = std::getenv("SN_GRAPHIC_REFERENCE");
        return value && std::strcmp(value, "1") == 0;
    }();
    return on;
}

} // namespace

const Compositor& ActiveCompositor()
{
    static const FastCompositor fast;
    static const ReferenceCompositor reference;
    return ReferenceSwitch() ? static_cast<const Compositor&>(reference) : fast;
}

void UseReferencePaths(bool on)
{
    ReferenceSwitch() = on;
}

} // namespace SnGraphic
