// The companion libraries speak through the engine's debug output once routed: on Windows
// their own output is the debugger alone, which a host's console never shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <snImage.h>
#include <snTextRender.h>

#include "DebugCapture.h"
#include "ElementMarkup.h"
#include "elements/LibraryMessages.h"

namespace {

using Sarnic::Test::DebugCapture;
using Sarnic::Test::ElementMarkup;

// Routing is set up anew for each test and taken away afterwards, so that no later test in the
// process finds the libraries still routed.
class LibraryMessages : public testing::Test {
protected:
    void SetUp() override { Sarnic::RouteLibraryMessages(); }
    void TearDown() override
    {
        snSetTextRenderOutput(nullptr);
        snSetImageOutput(nullptr);
    }
};

TEST_F(LibraryMessages, FontMessagesReachTheEngineOutput)
{
    DebugCapture capture;
    ElementMarkup font(R"(<Font name="routed" size="12" italic="maybe"/>)");
    snRegisterFont(font.Root());
    // Comparing the whole list also fails the test if a second message appears.
    EXPECT_EQ(capture.Take(), std::vector<std::string>{"[snRegisterFont]:font 'routed': italic "
                                                       "'maybe' is neither true nor false"});
}

TEST_F(LibraryMessages, ImageMessagesReachTheEngineOutput)
{
    DebugCapture capture;
    // One canvas of 8192x4096 is 33554432 pixels, a quarter of the limit in the message, so it is
    // the sum over the decoded images that gets refused.
    snIOStream* stream = snCreateStub(
        (std::string(SN_FIXTURES_DIR) + "/image/malformed/huge-canvas.gif").c_str(), SN_STUB_READ);
    ASSERT_NE(stream, nullptr);
    snImageDecoder decoder;
    snCreateDecoder(&decoder);
    decoder.stream = stream;
    // The result is not looked at, since the test is about the message that the refusal leaves in
    // the debug output.
    snReadImageInfo(&decoder);
    // The decoder holds a pointer to the stream, so it goes first and the stream after it.
    snDestroyDecoder(&decoder);
    snDeleteStub(stream);
    EXPECT_EQ(capture.Take(),
              std::vector<std::string>{"[snImage]:an image of 8192x4096 pixels is refused: "
                                       "decoded images would hold more than 134217728 pixels"});
}

} // namespace
