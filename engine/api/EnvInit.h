#pragma once

#include <cstdint>

#include "controllers/ButtonController.h"
#include "controllers/CheckBoxController.h"
#include "controllers/ComboBoxController.h"
#include "controllers/ListViewController.h"
#include "controllers/ScrollBarController.h"
#include "controllers/WindowController.h"
#include "markup/ViewSerializer.h"

namespace Sarnic {

// The start-up input GDI+ is given: its layout is that of GdiplusStartupInput.
struct GdiplusStart {
    uint32_t version = 1;
    void* debugEventCallback = nullptr;
    int32_t suppressBackgroundThread = 0; // a Windows BOOL
    int32_t suppressExternalCodecs = 0;   // a Windows BOOL
};

// Starts GDI+ once with the input and answers its token (0 when it refused). GDI+ exists
// only on Windows; elsewhere nothing starts and the token is 0.
uintptr_t StartGdiplus(const GdiplusStart& input);

// The type names markup can select with "type", registered in this fixed order: the
// controller types "Button", "CheckBox", "ListView", "Window", "ComboBox", "HorzScrollBar"
// and "VertScrollBar" with ControllerFactory, then "ListLayout" with LayoutFactory. The
// controllers live above this layer, so like the script class list this list is compiled
// only by the library's load code.
inline void RegisterEnvironmentTypes()
{
    ControllerNodeCreator<ButtonController>::RegisterNode();
    ControllerNodeCreator<CheckBoxController>::RegisterNode();
    ControllerNodeCreator<ListViewController>::RegisterNode();
    ControllerNodeCreator<WindowController>::RegisterNode();
    ControllerNodeCreator<ComboBoxController>::RegisterNode();
    ControllerNodeCreator<HScrollBarController>::RegisterNode();
    ControllerNodeCreator<VScrollBarController>::RegisterNode();
    RegisterLayoutTypes();
}

// The environment initialiser: one global instance, constructed while the library loads
// (engine/api), registers the type names and starts GDI+. The engine never shuts GDI+
// down; it uses nothing of it itself.
class EnvInit {
public:
    EnvInit() : token_(0)
    {
        RegisterEnvironmentTypes();
        token_ = StartGdiplus(startupInput_);
    }
    virtual ~EnvInit() = default;
    EnvInit(const EnvInit&) = delete;
    EnvInit& operator=(const EnvInit&) = delete;

private:
    friend struct EnvInitTestAccess;

    GdiplusStart startupInput_;
    uintptr_t token_;
};

} // namespace Sarnic
