#pragma once

#include "controllers/ListViewController.h"

namespace Sarnic {

// The view a list's items are children of (null while the list is not attached), for
// tests. Link sn_controllers.
struct ListViewControllerTestAccess {
    static View* GetItemContainer(const ListViewController& list)
    {
        return list.container_.get();
    }
};

} // namespace Sarnic
