// The exported functions as a host calls them: through snEngine's own library.
#include "snEngine.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <lua.hpp>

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

std::vector<snEngineUIObject*> reported;
void SNENGINE_CALL Collect(const snOrvixTag*, snEngineUIObject* object) { reported.push_back(object); }

// Calls object:method() on the script object the registry reference holds; its one result
// stays on the stack.
void CallMethod(lua_State* state, int32_t reference, const char* method)
{
    lua_rawgeti(state, LUA_REGISTRYINDEX, reference);
    lua_getfield(state, -1, method);
    lua_insert(state, -2);
    ASSERT_EQ(lua_pcall(state, 1, 1, 0), 0) << lua_tostring(state, -1);
}

std::string IdOf(lua_State* state, int32_t reference)
{
    CallMethod(state, reference, "GetID");
    const std::string id = lua_isstring(state, -1) ? lua_tostring(state, -1) : "(not a string)";
    lua_pop(state, 1);
    return id;
}

// True when the reference holds a script object of the class registered under the name.
bool IsOfClass(lua_State* state, int32_t reference, const char* className)
{
    lua_rawgeti(state, LUA_REGISTRYINDEX, reference);
    const bool userdata = lua_type(state, -1) == LUA_TUSERDATA;
    if (!lua_getmetatable(state, -1))
        lua_pushnil(state);
    luaL_getmetatable(state, className);
    const bool same = userdata && lua_istable(state, -1) && lua_rawequal(state, -1, -2);
    lua_pop(state, 3);
    return same;
}

bool HasParent(lua_State* state, int32_t reference)
{
    CallMethod(state, reference, "GetParent");
    const bool parent = !lua_isnil(state, -1);
    lua_pop(state, 1);
    return parent;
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

TEST(ApiTest, LuaReferenceKeepsTheHostsViewUntilBothAreReleased)
{
    reported.clear();
    ElementMarkup markup(R"(<View id="root"><View id="kid"/><Image id="pic"/></View>)");
    snEngineView* view = snCreateView(markup.Root(), Collect);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(reported.size(), 2u);
    lua_State* state = snGetScriptState();
    const int top = lua_gettop(state);

    // A host hands the view over as the object it is.
    const int32_t viewRef = snGetLuaObj(reinterpret_cast<snEngineObject*>(view));
    const int32_t kidRef = snGetLuaObj(reinterpret_cast<snEngineObject*>(reported[0]));
    ASSERT_GE(viewRef, 1);
    ASSERT_GE(kidRef, 1);
    EXPECT_NE(viewRef, kidRef);
    EXPECT_EQ(lua_gettop(state), top);
    EXPECT_TRUE(IsOfClass(state, viewRef, "View"));
    EXPECT_EQ(IdOf(state, viewRef), "root");
    EXPECT_EQ(IdOf(state, kidRef), "kid");
    const int32_t picRef = snGetLuaObj(reinterpret_cast<snEngineObject*>(reported[1]));
    EXPECT_TRUE(IsOfClass(state, picRef, "Image"));
    EXPECT_EQ(IdOf(state, picRef), "pic");
    snReleaseLuaObj(picRef);

    // References the host never got are not the registry's business.
    snReleaseLuaObj(123456);
    snReleaseLuaObj(-1);
    snReleaseLuaObj(0);
    EXPECT_EQ(IdOf(state, viewRef), "root");

    // The host's end leaves the view to the script reference; the child knows its parent
    // for as long as the view lives.
    snDestroyView(view);
    lua_gc(state, LUA_GCCOLLECT, 0);
    EXPECT_EQ(IdOf(state, viewRef), "root");
    EXPECT_TRUE(HasParent(state, kidRef));

    // The script reference was the last: the view's end takes the child out of it.
    snReleaseLuaObj(viewRef);
    snReleaseLuaObj(viewRef); // a second release gives nothing back twice
    lua_gc(state, LUA_GCCOLLECT, 0);
    EXPECT_FALSE(HasParent(state, kidRef));

    // The registry's free list is intact: two new references are two entries.
    lua_pushboolean(state, 1);
    const int32_t first = luaL_ref(state, LUA_REGISTRYINDEX);
    lua_pushboolean(state, 1);
    const int32_t second = luaL_ref(state, LUA_REGISTRYINDEX);
    EXPECT_NE(first, second);
    EXPECT_NE(first, kidRef);
    EXPECT_NE(second, kidRef);
    EXPECT_EQ(IdOf(state, kidRef), "kid");
    luaL_unref(state, LUA_REGISTRYINDEX, first);
    luaL_unref(state, LUA_REGISTRYINDEX, second);

    snReleaseLuaObj(kidRef);
    lua_gc(state, LUA_GCCOLLECT, 0);
    EXPECT_EQ(lua_gettop(state), top);
}

// A script takes a child of the host's view out and shows it in a window of its own: the
// host knows that child's address from the callback, but the view is the window's root, not
// the host's, and snDestroyView must not release it.
TEST(ApiTest, DestroyViewLeavesAWindowsRootViewAlone)
{
    reported.clear();
    ElementMarkup markup(R"(<View id="root" size="40,30">
                              <View id="pane" size="20,20"><Controller type="Window"/></View>
                            </View>)");
    snEngineView* view = snCreateView(markup.Root(), Collect);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(reported.size(), 1u);
    auto* pane = reinterpret_cast<snEngineView*>(reported[0]);
    lua_State* state = snGetScriptState();
    const int32_t paneRef = snGetLuaObj(reinterpret_cast<snEngineObject*>(pane));
    lua_rawgeti(state, LUA_REGISTRYINDEX, paneRef);
    lua_setglobal(state, "pane");
    ASSERT_EQ(luaL_dostring(state, "pane:GetParent():DeleteChild(pane)\n"
                                   "pane:GetController():ShowWindow()"),
              0)
        << lua_tostring(state, -1);
    snDestroyView(view);

    snGraphicCanvas* canvas = CreateCanvas(20, 20, 0);
    const snEngineRect clip{0, 0, 20, 20};
    ASSERT_TRUE(snRenderTo(pane, canvas, clip, 255)) << "a root view while its window exists";
    snDestroyView(pane);
    EXPECT_TRUE(snRenderTo(pane, canvas, clip, 255)) << "still the window's";
    EXPECT_EQ(IdOf(state, paneRef), "pane");

    ASSERT_EQ(luaL_dostring(state, "pane:GetController():CloseWindow(); pane = nil"), 0)
        << lua_tostring(state, -1);
    EXPECT_FALSE(snRenderTo(pane, canvas, clip, 255));
    snReleaseLuaObj(paneRef);
    lua_gc(state, LUA_GCCOLLECT, 0);
    DeleteCanvas(canvas);
}

TEST(ApiTest, HostsViewOutlivesAReleasedLuaReference)
{
    reported.clear();
    ElementMarkup markup(R"(<View id="root" size="4,4"><View id="kid"/></View>)");
    snEngineView* view = snCreateView(markup.Root(), Collect);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(reported.size(), 1u);
    lua_State* state = snGetScriptState();
    const int32_t viewRef = snGetLuaObj(reinterpret_cast<snEngineObject*>(view));
    const int32_t kidRef = snGetLuaObj(reinterpret_cast<snEngineObject*>(reported[0]));

    snReleaseLuaObj(viewRef);
    lua_gc(state, LUA_GCCOLLECT, 0);
    EXPECT_TRUE(HasParent(state, kidRef));
    EXPECT_EQ(snHitTest(view, 1, 1), reinterpret_cast<snEngineUIObject*>(view));

    // The parent the script asked for above is a script object of its own until collected.
    snDestroyView(view);
    lua_gc(state, LUA_GCCOLLECT, 0);
    EXPECT_FALSE(HasParent(state, kidRef));
    snReleaseLuaObj(kidRef);
    lua_gc(state, LUA_GCCOLLECT, 0);
}
