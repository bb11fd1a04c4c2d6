#pragma once

#include "controllers/Controller.h"
#include "controllers/ToolTips.h"

namespace Sarnic {

// The tool tips a controller made for its view's "ToolTips" child, for tests. Link
// sn_controllers.
struct ControllerTestAccess {
    static ToolTips* GetToolTips(const Controller& controller)
    {
        return controller.toolTips_.get();
    }
};

} // namespace Sarnic
