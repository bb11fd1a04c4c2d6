#include "snluadb/ChannelTool.h"

namespace SnLuaDb {

// The tool is a Windows debugger and its channel Windows kernel objects: no tool can be
// waiting for a process on another system.
std::unique_ptr<DebugTool> OpenChannelTool()
{
    return nullptr;
}

} // namespace SnLuaDb
