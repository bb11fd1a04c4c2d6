#pragma once

#include <memory>

#include "snluadb/DebugTool.h"

namespace SnLuaDb {

// The tool waiting for this process, reached through the channel's events and blocks, or
// null when there is none: no events for this process id, objects made by another user,
// or a block that cannot be mapped. The channel is made of Windows kernel objects, so
// elsewhere there is never one.
std::unique_ptr<DebugTool> OpenChannelTool();

} // namespace SnLuaDb
