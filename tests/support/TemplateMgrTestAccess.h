#pragma once

#include "markup/Template.h"
#include "markup/TemplateMgr.h"

namespace Sarnic {

// Registered templates live for the process by design. Tests that register templates
// (directly or through resources) empty the registry at their end, so that the live-object
// check sees what they leaked and the next test starts without their templates. Link
// sn_markup.
struct TemplateMgrTestAccess {
    static void Clear()
    {
        TemplateMgr::Instance().templates_.clear();
    }
};

} // namespace Sarnic
