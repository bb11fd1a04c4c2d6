// "Script" elements: where their code runs and what runs when.
#include <string>

#include <gtest/gtest.h>

#include "ApplicationTestSupport.h"
#include "ElementMarkup.h"
#include "markup/ScriptElement.h"

namespace Sarnic {
namespace {

using Test::ElementMarkup;

class ScriptElementTest : public Test::ApplicationTest {
protected:
    // Reads the element as the readers do: created, read (and run), released.
    std::vector<std::string> ReadScript(const std::string& text)
    {
        capture.Take();
        ElementMarkup markup(text);
        {
            const RefPtr<Script> script =
                AdoptRef(ScriptSerialiszer::CreateFromTag(markup.Name(), markup.Root()));
            EXPECT_NE(script.get(), nullptr) << text;
        }
        return capture.Take();
    }
};

TEST_F(ScriptElementTest, AnIdRunsTheCodeInThatModuleTable)
{
    EXPECT_TRUE(ReadScript("<Script id=\"seModule\">x = 1 function f() return x + 1 end</Script>").empty());
    EXPECT_EQ(Eval("type(seModule)").GetString(), "table");
    EXPECT_EQ(Eval("seModule.x").ToInteger(), 1);
    // The assignment to x in the element went into the module table and left no global behind.
    EXPECT_TRUE(Eval("x == nil").ToBoolean());
    SNData result;
    // The element is released by now, yet the function still finds x in its module table: 1 + 1
    // gives 2.
    EXPECT_TRUE(engine().CallFunction(engine().FindFunction("seModule.f"), 1, &result));
    EXPECT_EQ(result.ToInteger(), 2);

    // A second element of the same id runs into the same table.
    ReadScript("<Script id=\"seModule\">x = x + 10</Script>");
    // The 1 from the first element is still there, so 1 + 10 gives 11. In a fresh table x would be
    // nil and the addition would fail.
    EXPECT_EQ(Eval("seModule.x").ToInteger(), 11);
    Run("seModule = nil");
}

TEST_F(ScriptElementTest, WithoutAnIdTheCodeRunsInTheGlobalTable)
{
    ReadScript("<Script>seGlobal = 'set'</Script>");
    EXPECT_EQ(Eval("seGlobal").GetString(), "set");
    Run("seGlobal = nil");
}

TEST_F(ScriptElementTest, AFileRunsInsteadOfTheTextAndAMissingFileRunsNothing)
{
    const std::string file = Write("se.lua", "seFrom = 'file'");
    // File and text set the same global to different values, so the value shows which of them took
    // effect.
    ReadScript("<Script src=\"" + file + "\">seFrom = 'text'</Script>");
    EXPECT_EQ(Eval("seFrom").GetString(), "file");

    // Must be cleared first: the nil expected below then proves that the text is no fallback for a
    // file that cannot be read.
    Run("seFrom = nil");
    EXPECT_EQ(ReadScript("<Script src=\"" + Dir() + "/missing.lua\">seFrom = 'text'</Script>"),
              std::vector<std::string>{"markup:1: the script file \"" + Dir() +
                                       "/missing.lua\" cannot be read"});
    EXPECT_TRUE(Eval("seFrom == nil").ToBoolean());

    // An empty "src" is no file: the text runs.
    ReadScript("<Script src=\"\">seFrom = 'text'</Script>");
    EXPECT_EQ(Eval("seFrom").GetString(), "text");
    Run("seFrom = nil");
}

TEST_F(ScriptElementTest, ErrorsAreReportedOnceWithTheirLine)
{
    const std::string file = Write("bad.lua", "-- first\nlocal = 1\n");
    const auto fileErrors = ReadScript("<Script src=\"" + file + "\"/>");
    ASSERT_EQ(fileErrors.size(), 1u);
    // The message starts with the file's path, not [string "..."].
    EXPECT_NE(fileErrors[0].find("bad.lua:2:"), std::string::npos) << fileErrors[0];
    EXPECT_EQ(fileErrors[0].find("[string"), std::string::npos) << fileErrors[0];

    const auto textErrors = ReadScript("<Script>\nerror('from the element')</Script>");
    ASSERT_EQ(textErrors.size(), 1u);
    EXPECT_NE(textErrors[0].find(":2: from the element"), std::string::npos) << textErrors[0];
}

TEST_F(ScriptElementTest, AnElementWithNothingToRunRunsNothing)
{
    // No text and no file is a normal case and stays silent, unlike the empty file below, which is
    // reported as one that cannot be read.
    EXPECT_TRUE(ReadScript("<Script id=\"seEmpty\"/>").empty());
    const std::string empty = Write("empty.lua", "");
    EXPECT_EQ(ReadScript("<Script src=\"" + empty + "\"/>"),
              std::vector<std::string>{"markup:1: the script file \"" + empty +
                                       "\" cannot be read"});
}

TEST_F(ScriptElementTest, OnlyAScriptElementMakesAScript)
{
    // The element name must match fully and in case. A mismatch gives null, so there is nothing to
    // release.
    for (const char* text : {"<script>x = 1</script>", "<Scripts/>", "<View/>"}) {
        ElementMarkup markup(text);
        EXPECT_EQ(ScriptSerialiszer::CreateFromTag(markup.Name(), markup.Root()), nullptr)
            << text;
    }
}

} // namespace
} // namespace Sarnic
