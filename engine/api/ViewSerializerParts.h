#pragma once

#include "controllers/ControllerReader.h"
#include "elements/ImageSerializer.h"
#include "elements/RichEditSerializer.h"
#include "elements/TextSerializer.h"
#include "elements/Image.h"
#include "elements/Text.h"
#include "elements/TextureSerializer.h"
#include "markup/ScriptElement.h"
#include "markup/TemplateSerializer.h"
#include "markup/ViewSerializer.h"

namespace Sarnic {

// What the view reader reads beyond child views and layouts, handed to it once while the
// library loads: the readers of the parts whose classes live above the markup layer. (The
// layout types come with the environment's types, api/EnvInit.h.) Like the script
// class list, this list is compiled only where every layer is linked (the library's load
// code and tests of the upper layers); the markup layer never references those classes.
//
// Add a part by registering its reader here: a visual class with RegisterVisualPartReader,
// anything else with a registrar beside its class (as RegisterTextureReader).
inline void RegisterViewParts()
{
    RegisterVisualPartReader<ImageSerializer>(ElementKind::IMAGE);
    RegisterVisualPartReader<TextSerializer>(ElementKind::TEXT);
    RegisterEditReader();
    RegisterTextureReader();
    RegisterControllerReader();
    RegisterTemplateReader();
    RegisterScriptReader();
}

} // namespace Sarnic
