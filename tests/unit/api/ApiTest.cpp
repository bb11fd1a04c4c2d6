// The exported functions as a host calls them: through snEngine's own library.
#include "snEngine.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ElementMarkup.h"

namespace {

using Sarnic::Test::ElementMarkup;

int callbackCalls = 0;
void SNENGINE_CALL CountCallback(const snOrvixTag*, snEngineUIObject*) { ++callbackCalls; }

// A pointer that names no view the engine knows; the engine must not touch it.
snEngineView* ForeignView()
{
    static int storage;
    return reinterpret_cast<snEngineView*>(&storage);
}

} // namespace

TEST(ApiTest, ApplicationCallsWithoutApplicationAnswerZero)
{
    EXPECT_EQ(snOnCommand("anything"), 0);
    EXPECT_EQ(snEndApplication(), 0);
}

TEST(ApiTest, LoadOfMissingDocumentIsAcceptedButMakesNoApplication)
{
    EXPECT_EQ(snRunApplication("no/such/application.xml"), 1);
    EXPECT_EQ(snOnCommand("x"), 0);
    EXPECT_EQ(snEndApplication(), 0);
    EXPECT_EQ(snRunApplication("no/such/application.xml"), 1);
    EXPECT_EQ(snEndApplication(), 0);
}

TEST(ApiTest, CreateViewRefusesElementsThatAreNotViews)
{
    callbackCalls = 0;
    for (const char* text : {"<Image src=\"a.png\"/>", "<view/>", "<Text><View/></Text>"}) {
        ElementMarkup markup(text);
        ASSERT_NE(markup.Root(), nullptr) << text;
        EXPECT_EQ(snCreateView(markup.Root(), CountCallback), nullptr) << text;
    }
    EXPECT_EQ(snCreateView(nullptr, CountCallback), nullptr);
    EXPECT_EQ(callbackCalls, 0);
}

TEST(ApiTest, UnregisteredViewsAreRefusedUntouched)
{
    snGraphicCanvas* canvas = CreateCanvas(8, 8, 0);
    ASSERT_NE(canvas, nullptr);
    snEngineRect clip{0, 0, 8, 8};
    EXPECT_FALSE(snRenderTo(ForeignView(), canvas, clip, 255));
    EXPECT_FALSE(snRenderTo(nullptr, canvas, clip, 255));
    EXPECT_EQ(snHitTest(ForeignView(), 1, 1), nullptr);
    EXPECT_EQ(snHitTest(nullptr, 1, 1), nullptr);
    DeleteCanvas(canvas);
}

TEST(ApiTest, NullArgumentsAreHarmless)
{
    snDestroyView(nullptr);
    EXPECT_EQ(snGetLuaObj(nullptr), -1);
}

TEST(ApiTest, ScriptStateExistsFromLoadWithoutFilesOrModules)
{
    snEngineScriptState* state = snGetScriptState();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(snGetScriptState(), state);
    snReleaseLuaObj(-1);
}
