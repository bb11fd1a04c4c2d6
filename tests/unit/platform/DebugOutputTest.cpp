/*
 * Checks where debug messages go: to the installed sink, or to stderr on non-Windows builds when
 * there is none. Capture installs itself as the sink for its own lifetime and records what
 * arrives. There is a single sink at a time, so captures do not stack.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Platform.h"

namespace Sarnic::Platform {
namespace {

struct Capture {
    std::vector<std::string> messages;

    Capture() { SetDebugSink(&Capture::Receive, this); }
    ~Capture() { SetDebugSink(nullptr, nullptr); }

    static void Receive(void* context, const char* text)
    {
        static_cast<Capture*>(context)->messages.emplace_back(text);
    }
};

TEST(DebugOutputTest, SinkReceivesEachMessageWithoutLineFeed)
{
    Capture capture;
    DebugOutput("[Text:SetValue]:can not convert 'table' to 'string'");
    DebugOutput("");
    // Null must reach the sink as an empty string, since Receive builds a std::string from the
    // pointer.
    DebugOutput(nullptr);
    EXPECT_EQ(capture.messages,
              (std::vector<std::string>{"[Text:SetValue]:can not convert 'table' to 'string'",
                                        "", ""}));
}

TEST(DebugOutputTest, RemovedSinkReceivesNothing)
{
    std::vector<std::string> seen;
    {
        Capture capture;
        DebugOutput("first");
        seen = capture.messages;
    }
    DebugOutput("after");
    EXPECT_EQ(seen, std::vector<std::string>{"first"});
}

TEST(DebugOutputTest, LastSinkWins)
{
    Capture outer;
    {
        Capture inner;
        DebugOutput("to inner");
        EXPECT_EQ(inner.messages, std::vector<std::string>{"to inner"});
    }
    // The end of inner cleared the sink instead of restoring outer, so this message reaches
    // neither.
    DebugOutput("to nobody");
    EXPECT_TRUE(outer.messages.empty());
}

#if !defined(_WIN32)
TEST(DebugOutputTest, NativeOutputGoesToStderrWithLineFeed)
{
    testing::internal::CaptureStderr();
    DebugOutput("hello");
    DebugOutput("world");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "hello\nworld\n");
}
#endif

} // namespace
} // namespace Sarnic::Platform
