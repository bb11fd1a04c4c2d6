/*
 * Checks that an event name is its base name followed by the process id as "0x" and eight
 * lowercase hex digits, padded with zeros.
 */
#include "snluadb/ChannelNames.h"

#include <gtest/gtest.h>

namespace SnLuaDb {
namespace {

TEST(ChannelNamesTest, EventNamesEndWithTheProcessIdInEightHexDigits)
{
    EXPECT_EQ(EventName(kServerEventName, 1), u"LuaDebug_ServerEvent0x00000001");
    EXPECT_EQ(EventName(kClientEventName, 0x1A2B), u"LuaDebug_ClientEvent0x00001a2b");
    EXPECT_EQ(ProcessIdSuffix(0xDEADBEEF), u"0xdeadbeef");
}

} // namespace
} // namespace SnLuaDb
