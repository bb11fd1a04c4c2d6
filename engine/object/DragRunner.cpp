/*
 * Keeps one process-wide drag function pointer, null until a runner is set.
 */
#include "object/DragRunner.h"

namespace Sarnic {

namespace {
DragRunner g_dragRunner = nullptr;
} // namespace

void SetDragRunner(DragRunner runner)
{
    g_dragRunner = runner;
}

DragRunner GetDragRunner()
{
    return g_dragRunner;
}

} // namespace Sarnic
