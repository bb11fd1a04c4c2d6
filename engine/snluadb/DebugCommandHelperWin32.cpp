/*
 * Opens the named command block, then lays block_ over its view.
 */
#include "snluadb/DebugCommandHelper.h"

#include "snluadb/ChannelNames.h"

DebugCommandHelper::DebugCommandHelper()
    : ShareReader(SnLuaDb::kCommandBlockName), block_(View(), ViewSize())
{
}
