/*
 * Opens the named status block, then lays block_ over its view.
 */
#include "snluadb/DebugStatusHelper.h"

#include "snluadb/ChannelNames.h"

DebugStatusHelper::DebugStatusHelper()
    : ShareReader(SnLuaDb::kStatusBlockName), block_(View(), ViewSize())
{
}
