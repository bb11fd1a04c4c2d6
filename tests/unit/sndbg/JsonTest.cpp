/*
 * Checks the JSON value type in both directions: Parse from text to a tree, access by key and
 * index, and Dump back to text. It also fixes what Parse must refuse and what Dump does with bytes
 * that are not UTF-8.
 */
#include "Json.h"

#include <string>

#include <gtest/gtest.h>

namespace sndbg {
namespace {

TEST(JsonTest, ParsesTheProtocolsValues)
{
    Json value;
    ASSERT_TRUE(Json::Parse(R"({"seq": 3, "command": "setBreakpoints", "arguments":
        {"source": {"path": "C:\\app\\main.lua"}, "breakpoints": [{"line": 9}, {"line": 12}],
         "flag": true, "none": null, "text": "caf\u00e9 \ud83d\ude00 \"q\"\n"}})",
                            value));
    EXPECT_EQ(value["seq"].AsInt(), 3);
    const Json& arguments = value["arguments"];
    EXPECT_EQ(arguments["source"]["path"].AsString(), "C:\\app\\main.lua");
    ASSERT_EQ(arguments["breakpoints"].Items().size(), 2u);
    EXPECT_EQ(arguments["breakpoints"].Items()[1]["line"].AsInt(), 12);
    EXPECT_TRUE(arguments["flag"].AsBool());
    EXPECT_TRUE(arguments["none"].IsNull());
    // A missing key gives a null value that can be indexed again, so lookups chain without checks.
    EXPECT_TRUE(arguments["missing"]["deeper"].IsNull());
    EXPECT_EQ(arguments["text"].AsString(), "caf\xC3\xA9 \xF0\x9F\x98\x80 \"q\"\n");
}

TEST(JsonTest, DumpsWhatItParses)
{
    Json message = Json::Object();
    message.Set("text", "tab\there \"quoted\" \x01")
        .Set("list", Json::Array().Push(1).Push(2.5).Push(false).Push(Json()))
        .Set("empty", Json::Object());
    const std::string dumped = message.Dump();
    // Keys come out sorted, not in the order they were set.
    EXPECT_EQ(dumped, R"({"empty":{},"list":[1,2.5,false,null],"text":"tab\there \"quoted\" \u0001"})");
    Json again;
    ASSERT_TRUE(Json::Parse(dumped, again));
    EXPECT_EQ(again.Dump(), dumped);
}

TEST(JsonTest, DumpsOnlyUtf8)
{
    // The literal is split because "\xFFb" would be read as one longer hex escape. The stray byte
    // becomes U+FFFD, which is EF BF BD.
    EXPECT_EQ(Json("a\xFF" "b").Dump(), "\"a\xEF\xBF\xBD" "b\"");
}

TEST(JsonTest, RefusesWhatIsNoJson)
{
    // A hundred nested arrays are well-formed, so it is the nesting depth that gets them refused.
    const std::string deep = std::string(100, '[') + std::string(100, ']');
    for (const std::string& text :
         {std::string(""), std::string("{"), std::string("{\"a\" 1}"), std::string("[1,]x"),
          std::string("\"open"), std::string("\"\\u12\""), std::string("tru"), std::string("{} {}"),
          std::string("\"\\ud800\\u0041\""), deep}) {
        Json value;
        EXPECT_FALSE(Json::Parse(text, value)) << text;
    }
}

} // namespace
} // namespace sndbg
