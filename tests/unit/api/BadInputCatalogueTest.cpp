// The bad-input catalogue: one table per class of bad input. Every case loads an application
// (and draws the view its script leaves in cat_view) and ends with exactly the messages it
// expects on the debug output, or none where silence is the documented answer; nothing may
// crash or leak. $DIR is the case's folder, $FIXTURES the fixtures folder.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ApplicationTestSupport.h"
#include "elements/ImageAnimator.h"
#include "elements/LibraryMessages.h"
#include "object/View.h"
#include "snGraphic.h"

namespace Sarnic {
namespace {

using Files = std::vector<std::pair<std::string, std::string>>;
using Messages = std::vector<std::string>;

// One row of a table: what to write, what to load and which messages must come out. The texts keep
// their $ tokens, because the case's folder is not known until the test runs. Exercise fills in
// the document and the files, and the test body fills in the expected messages.
struct BadInput {
    // The messages stand before the files, so a case without files can leave the last arguments
    // out. A row that expects silence passes {} for its messages, as in BadInput{"Directory",
    // "@$DIR", {}}.
    BadInput(const char* caseName, std::string text, Messages messages, Files written = {},
             bool everywhere = true)
        : name(caseName), document(std::move(text)), expected(std::move(messages)),
          files(std::move(written)), portable(everywhere)
    {
    }

    // The pointer is kept and the text is not copied, so the text must outlive the tests. The rows
    // pass string literals, and Picture and Font hand theirs through unchanged.
    const char* name;
    std::string document; // the application document's text, or "@path" of a file to load
    // Compared position by position, so both the number and the order of the messages count. With
    // an empty list a single message fails the case.
    Messages expected;
    // Pairs of file name and text. Tokens are replaced in the text but not in the name, which is a
    // plain name such as view.xml.
    Files files;          // written into $DIR first
    // False for the two rows that read /dev/zero, which has no counterpart on Windows; the test
    // skips them there.
    bool portable;        // false: the input exists natively only
};

// $APP is the application document as the loader got it (with backslashes on Windows).
std::string Replaced(std::string text, const std::string& folder, const std::string& app = "")
{
    // The tokens are worked through in this order, each over the whole text. The value for $APP
    // exists once Exercise has run, so documents and files are filled in without it and the
    // expected messages are filled in with it.
    const std::pair<const char*, std::string> names[] = {
        {"$DIR", folder}, {"$FIXTURES", std::string(SN_FIXTURES_DIR)}, {"$APP", app}};
    // Each replacement starts the search from the beginning again, so repeated tokens are all
    // found; a value must therefore not contain its own token, or the loop would not end. With the
    // folder /tmp/c, "$DIR/view.xml -> $DIR/view.xml" becomes "/tmp/c/view.xml -> /tmp/c/view.xml"
    // in two rounds.
    for (const auto& [name, value] : names)
        for (size_t at = text.find(name); at != std::string::npos; at = text.find(name))
            text.replace(at, std::string(name).size(), value);
    return text;
}

// Whether the message matches the expected one, in which '*' stands for any text (for chunk
// names that the script library shortens to fit).
bool Matches(const std::string& expected, const std::string& message)
{
    // The first star is the wildcard. A second one would fall into the tail and be compared as an
    // ordinary character.
    const size_t star = expected.find('*');
    // A text without a star must be equal as a whole. The early return also keeps npos out of the
    // split below, where star + 1 would wrap round to 0 and make the tail the whole text again.
    if (star == std::string::npos)
        return expected == message;
    const std::string head = expected.substr(0, star), tail = expected.substr(star + 1);
    // The length test has to come first: it keeps message.size() - tail.size() from wrapping below
    // zero, and it stops head and tail from sharing characters. For "ab*ba" the message "aba" is
    // refused, 3 being less than 2 + 2, although it begins with "ab" and ends with "ba"; "abba"
    // passes, the star standing for nothing. rfind with position 0 tests the beginning of the
    // message alone.
    return message.size() >= head.size() + tail.size() && message.rfind(head, 0) == 0 &&
           message.compare(message.size() - tail.size(), tail.size(), tail) == 0;
}

// Formats a list for the failure text, one indented line per message: {"a", "b"} gives two lines,
// each led by two spaces.
std::string Listed(const Messages& messages)
{
    std::string text;
    for (const std::string& message : messages)
        text += "  " + message + "\n";
    // An empty list gets a visible placeholder, so that silence shows in the report as silence and
    // not as a gap.
    return text.empty() ? "  (none)\n" : text;
}

// The fixture behind all the tables. Each test receives one BadInput through GetParam; Exercise
// takes it from writing the files to ending the application and returns the messages, and the test
// body is left with the comparison.
class Catalogue : public Test::ApplicationTest, public testing::WithParamInterface<BadInput> {
protected:
    // As the library's load does: the image and text libraries speak on the engine's output.
    static void SetUpTestSuite()
    {
        // This static function hides the base's function of the same name and GoogleTest calls
        // just this one, so the base's set-up has to be called explicitly. It goes first.
        ApplicationTest::SetUpTestSuite();
        RouteLibraryMessages();
        ImageAnimator::Instance(); // lives for the process: not a leak of the first animation

    }

    void TearDown() override
    {
        // cat_view is a script global and would hold the view beyond the case. It is cleared while
        // the base fixture is still set up, so that the global no longer refers to the view when
        // the base tears down, and a later case that makes no view does not find this one.
        Run("cat_view = nil");
        ApplicationTest::TearDown();
    }

    // Everything the case wrote on the debug output, from loading to the end.
    Messages Exercise(const BadInput& input)
    {
        // The files must exist before the load, because the document's script reads them while the
        // application loads, for example through CreateView('$DIR/view.xml').
        for (const auto& [name, text] : input.files)
            Write(name, Replaced(text, Dir()));
        const std::string document = Replaced(input.document, Dir());
        // The result is dropped on purpose. This empties the capture, so that the messages taken
        // at the end begin with the load and hold nothing written during set-up.
        capture.Take();
        // A leading '@' marks a path: "@$DIR/missing.xml" is loaded as that path without the '@',
        // whether or not a file is there. Other text is written to app.xml and loaded from there.
        // The documents given as text begin with '<', so the two forms cannot be confused.
        const bool named = document.rfind('@', 0) == 0;
        // The path is kept exactly as it is handed to the loader, because messages quote it in
        // that form and $APP has to reproduce it.
        app_ = named ? document.substr(1) : Write("app.xml", document);
        Application* application = LoadApplication(app_.c_str(), false);
        // The view is drawn while the application is still loaded, and the call is made even if
        // the load returned null. What drawing writes falls between the two Takes and so counts
        // towards the case.
        DrawTheView();
        // After a failed load there is nothing to end. Otherwise End must come before the Take
        // below, since ExitRaises expects the error of its OnExit handler among the messages.
        if (application)
            End(application);
        Messages messages = capture.Take();
        return messages;
    }

    // Set by Exercise and read afterwards by the test body, which puts it in place of $APP.
    std::string app_;

    void DrawTheView()
    {
        // The cast gives null both for no object and for an object that is not a View. Many cases
        // leave no view at all, because their document does not load or their script makes none;
        // for them drawing is skipped and is no failure.
        auto* view = dynamic_cast<View*>(GlobalObject("cat_view"));
        if (!view)
            return;
        // The canvas and the rectangle drawn are both 200 by 150. The texts of the HugeTexts cases
        // have just that size, while the views of TwoToThe31 ask for far more than the canvas has.
        // The canvas belongs to this method, which deletes it after drawing.
        snGraphicCanvas* canvas = CreateCanvas(200, 150, 0);
        view->Draw(canvas, SNRect(0, 0, 200, 150), 255);
        DeleteCanvas(canvas);
    }
};

// Runs once for each row of the tables below. The steps depend on each other: the case is
// exercised first, then the expected messages are filled in, then the two lists are compared.
TEST_P(Catalogue, EndsWithItsMessages)
{
    const BadInput& input = GetParam();
#if defined(_WIN32)
    // GTEST_SKIP returns from the test body, so a skipped row writes and loads nothing. TearDown
    // still runs.
    if (!input.portable)
        GTEST_SKIP() << "a native input";
#endif
    // A copy is needed because GetParam returns a const row, while the tokens are about to be
    // replaced by values that belong to this run.
    Messages expected;
    for (const std::string& message : input.expected)
        expected.push_back(message);
    // This must come before the replacement below, since app_ gets its value in here.
    const Messages messages = Exercise(input);
    // If app_ is /tmp/c/app.xml, "$APP:1: cat_number is not a function." becomes
    // "/tmp/c/app.xml:1: cat_number is not a function." A '*' stays as it is and is left to
    // Matches.
    for (std::string& message : expected)
        message = Replaced(message, Dir(), app_);
    // Different counts settle the result at once. They also keep the loop from running, which
    // matters because it indexes expected with positions taken from messages.
    bool same = messages.size() == expected.size();
    // Message i is held against expectation i, so the right messages in the wrong order fail. The
    // loop stops at the first mismatch.
    for (size_t i = 0; same && i < messages.size(); ++i)
        same = Matches(expected[i], messages[i]);
    // Both lists are printed in full, because one message too few or too many shifts all that
    // follow, and a single differing pair would say little.
    EXPECT_TRUE(same) << "expected:\n" << Listed(expected) << "written:\n" << Listed(messages);
}

// Gives each test a readable name, such as
// MalformedMarkup/Catalogue.EndsWithItsMessages/BadEntity. GoogleTest wants these names unique
// within a table and made of letters and digits. The same name may appear in two tables, as
// Directory does in OddDocuments and NotFonts, because the table's name comes in front.
std::string CaseName(const testing::TestParamInfo<BadInput>& info) { return info.param.name; }

// An application whose script makes cat_view from the view file $DIR/view.xml.
std::string ViewApplication()
{
    // $DIR is still a token here and Exercise fills it in, so one text serves many cases. A case
    // that uses it must list a view.xml among its files. The script assigns cat_view without
    // "local", which makes it the global that DrawTheView looks up.
    return "<Application><Script>cat_view = CreateView('$DIR/view.xml')</Script></Application>";
}

// An application that registers the templates of $DIR/templates.xml and makes cat_view from
// $DIR/view.xml.
std::string TemplateApplication()
{
    // The Resource stands ahead of the Script, whose view refers to the templates by their id. A
    // case that uses this document must supply both templates.xml and view.xml.
    return "<Application><Resource type='template' src='$DIR/templates.xml'/><Script>cat_view = "
           "CreateView('$DIR/view.xml')</Script></Application>";
}

// Malformed markup -------------------------------------------------------------------------

INSTANTIATE_TEST_SUITE_P(MalformedMarkup, Catalogue, testing::Values(
    BadInput{"BadEncoding", "@$FIXTURES/malformed/markup-bad-encoding.xml", {"[LoadOrvixDocument]:'$FIXTURES/malformed/markup-bad-encoding.xml' is not valid markup: line 1, column 31: unknown encoding"}},
    BadInput{"BadEntity", "@$FIXTURES/malformed/markup-bad-entity.xml", {"[LoadOrvixDocument]:'$FIXTURES/malformed/markup-bad-entity.xml' is not valid markup: line 1, column 1: undefined entity"}},
    BadInput{"BadName", "@$FIXTURES/malformed/markup-bad-name.xml", {"[LoadOrvixDocument]:'$FIXTURES/malformed/markup-bad-name.xml' is not valid markup: line 1, column 2: not well-formed (invalid token)"}},
    BadInput{"CommentOnly", "@$FIXTURES/malformed/markup-comment-only.xml", {"[LoadOrvixDocument]:'$FIXTURES/malformed/markup-comment-only.xml' is not valid markup: line 2, column 1: no element found"}},
    BadInput{"DuplicateAttribute", "@$FIXTURES/malformed/markup-duplicate-attr.xml", {"[LoadOrvixDocument]:'$FIXTURES/malformed/markup-duplicate-attr.xml' is not valid markup: line 1, column 16: duplicate attribute"}},
    BadInput{"Empty", "@$FIXTURES/malformed/markup-empty.xml", {}},
    BadInput{"EntityBomb", "@$FIXTURES/malformed/markup-entity-bomb.xml", {"[LoadOrvixDocument]:'$FIXTURES/malformed/markup-entity-bomb.xml' is not valid markup: line 14, column 7: limit on input amplification factor (from DTD and entities) breached"}},
    BadInput{"InvalidUtf8", "@$FIXTURES/malformed/markup-invalid-utf8.xml", {"[LoadOrvixDocument]:'$FIXTURES/malformed/markup-invalid-utf8.xml' is not valid markup: line 1, column 13: not well-formed (invalid token)"}},
    BadInput{"Mismatched", "@$FIXTURES/malformed/markup-mismatched.xml", {"[LoadOrvixDocument]:'$FIXTURES/malformed/markup-mismatched.xml' is not valid markup: line 2, column 11: mismatched tag"}},
    BadInput{"NulByte", "@$FIXTURES/malformed/markup-nul-byte.xml", {"[LoadOrvixDocument]:'$FIXTURES/malformed/markup-nul-byte.xml' is not valid markup: line 1, column 8: not well-formed (invalid token)"}},
    BadInput{"OverlongUtf8", "@$FIXTURES/malformed/markup-overlong-utf8.xml", {"[LoadOrvixDocument]:'$FIXTURES/malformed/markup-overlong-utf8.xml' is not valid markup: line 1, column 7: not well-formed (invalid token)"}},
    BadInput{"SurrogateUtf8", "@$FIXTURES/malformed/markup-surrogate-utf8.xml", {"[LoadOrvixDocument]:'$FIXTURES/malformed/markup-surrogate-utf8.xml' is not valid markup: line 1, column 7: not well-formed (invalid token)"}},
    BadInput{"TextOnly", "@$FIXTURES/malformed/markup-text-only.xml", {"[LoadOrvixDocument]:'$FIXTURES/malformed/markup-text-only.xml' is not valid markup: line 1, column 1: syntax error"}},
    BadInput{"Truncated", "@$FIXTURES/malformed/markup-truncated.xml", {"[LoadOrvixDocument]:'$FIXTURES/malformed/markup-truncated.xml' is not valid markup: line 1, column 26: unclosed token"}},
    BadInput{"TwoRoots", "@$FIXTURES/malformed/markup-two-roots.xml", {"[LoadOrvixDocument]:'$FIXTURES/malformed/markup-two-roots.xml' is not valid markup: line 2, column 1: junk after document element"}},
    BadInput{"Unclosed", "@$FIXTURES/malformed/markup-unclosed.xml", {"[LoadOrvixDocument]:'$FIXTURES/malformed/markup-unclosed.xml' is not valid markup: line 3, column 1: no element found"}},
    BadInput{"UnquotedAttribute", "@$FIXTURES/malformed/markup-unquoted-attr.xml", {"[LoadOrvixDocument]:'$FIXTURES/malformed/markup-unquoted-attr.xml' is not valid markup: line 1, column 12: not well-formed (invalid token)"}},
    BadInput{"WhitespaceOnly", "@$FIXTURES/malformed/markup-whitespace.xml", {"[LoadOrvixDocument]:'$FIXTURES/malformed/markup-whitespace.xml' is not valid markup: line 4, column 1: no element found"}},
    BadInput{"ViewOfMalformedMarkup", ViewApplication(), {"[LoadOrvixDocument]:'$DIR/view.xml' is not valid markup: line 1, column 15: mismatched tag", "[string \"*\"]:1: [CreateView]:\"$DIR/view.xml\" is neither a template nor a markup file that can be read"}, {{"view.xml", "<View><Text></View>"}}}),
    CaseName);

// Documents that are no documents ------------------------------------------------------------
// An empty file and a directory as an application document are documents that cannot be
// read: silent, as a missing one. As a view, "CreateView" says so.

INSTANTIATE_TEST_SUITE_P(OddDocuments, Catalogue, testing::Values(
    BadInput{"EmptyFile", "@$DIR/empty.xml", {}, {{"empty.xml", ""}}},
    BadInput{"RandomBytes", "@$FIXTURES/malformed/random-bytes.bin", {"[LoadOrvixDocument]:'$FIXTURES/malformed/random-bytes.bin' is not valid markup: line 1, column 1: not well-formed (invalid token)"}},
    BadInput{"Directory", "@$DIR", {}},
    BadInput{"EndlessStream", "@/dev/zero", {"[LoadOrvixDocument]:'/dev/zero' is not valid markup: line 1, column 1: not well-formed (invalid token)"}, {}, false},
    BadInput{"ViewFromADirectory", "<Application><Script>cat_view = CreateView('$DIR')</Script></Application>", {"[string \"*\"]:1: [CreateView]:\"$DIR\" is neither a template nor a markup file that can be read"}},
    BadInput{"ViewFromAnEndlessStream", "<Application><Script>cat_view = CreateView('/dev/zero')</Script></Application>", {"[LoadOrvixDocument]:'/dev/zero' is not valid markup: line 1, column 1: not well-formed (invalid token)", "[string \"cat_view = CreateView('/dev/zero')\"]:1: [CreateView]:\"/dev/zero\" is neither a template nor a markup file that can be read"}, {}, false}),
    CaseName);

// Missing files of every kind -----------------------------------------------------------------
// Each says which file it could not read and where it was named. A missing application
// document is silent: snRunApplication's answer tells the host. A missing font file draws
// in the system face.

INSTANTIATE_TEST_SUITE_P(MissingFiles, Catalogue, testing::Values(
    BadInput{"Application", "@$DIR/missing.xml", {}},
    BadInput{"Script", "<Application><Script src='$DIR/missing.lua'/></Application>", {"$APP:1: the script file \"$DIR/missing.lua\" cannot be read"}},
    BadInput{"TemplateResource", "<Application><Resource type='template' src='$DIR/missing.xml'/></Application>", {"$APP:1: the resource file \"$DIR/missing.xml\" cannot be read"}},
    BadInput{"FontFile", "<Application><Resource type='font'><Font name='cat' file='$DIR/missing.ttf'/></Resource></Application>", {"[snRegisterFont]:font 'cat': can not load '$DIR/missing.ttf', using the system face"}},
    BadInput{"View", "<Application><Script>cat_view = CreateView('$DIR/missing.xml')</Script></Application>", {"[string \"*\"]:1: [CreateView]:\"$DIR/missing.xml\" is neither a template nor a markup file that can be read"}},
    BadInput{"Texture", ViewApplication(), {"$DIR/view.xml:1: the image file \"$DIR/missing.png\" cannot be read"}, {{"view.xml", "<View size='40,40'><Texture value='$DIR/missing.png'/></View>"}}},
    BadInput{"Image", ViewApplication(), {"$DIR/view.xml:1: the image file \"$DIR/missing.png\" cannot be read"}, {{"view.xml", "<View size='40,40'><Image size='20,20' value='$DIR/missing.png'/></View>"}}},
    BadInput{"TemplateFileOfAView", ViewApplication(), {"$DIR/view.xml:1: template=\"$DIR/missing.xml\" is neither a registered template nor a markup file"}, {{"view.xml", "<View template='$DIR/missing.xml'/>"}}}),
    CaseName);

// Scripts with errors -----------------------------------------------------------------------

INSTANTIATE_TEST_SUITE_P(ScriptErrors, Catalogue, testing::Values(
    BadInput{"SyntaxInline", "<Application><Script>cat_x = = 1</Script></Application>", {"[string \"cat_x = = 1\"]:1: unexpected symbol near '='"}},
    BadInput{"RuntimeInline", "<Application><Script>cat_x = nil + 1</Script></Application>", {"[string \"cat_x = nil + 1\"]:1: attempt to perform arithmetic on a nil value"}},
    BadInput{"SyntaxInFile", "<Application><Script src='$DIR/bad.lua'/></Application>", {"*bad.lua:1: '<name>' expected near '('"}, {{"bad.lua", "function (\n"}}},
    BadInput{"RuntimeInFile", "<Application><Script src='$DIR/bad.lua'/></Application>", {"*bad.lua:2: cat: raised"}, {{"bad.lua", "\nerror('cat: raised')\n"}}},
    BadInput{"BinaryFile", "<Application><Script src='$FIXTURES/malformed/random-bytes.bin'/></Application>", {"*random-bytes.bin:1: unexpected symbol near '\x85'"}},
    BadInput{"EndlessRecursion", "<Application><Script>local function f() return 1 + f() end f()</Script></Application>", {"[string \"local function f() return 1 + f() end f()\"]:1: stack overflow"}}),
    CaseName);

// Errors in every kind of handler -------------------------------------------------------------
// A handler that names no function says so where it was bound. A value handler's error is
// silent because no value is set while the view is read.

INSTANTIATE_TEST_SUITE_P(HandlerErrors, Catalogue, testing::Values(
    BadInput{"StartupRaises", "<Application><Event><OnStartup>error('cat: startup')</OnStartup></Event></Application>", {"[string \"error('cat: startup')\"]:1: cat: startup"}},
    BadInput{"StartupSyntax", "<Application><Event><OnStartup>+</OnStartup></Event></Application>", {"[string \"+\"]:1: unexpected symbol near '+'"}},
    BadInput{"StartupNamesNothing", "<Application><Event><OnStartup value='cat_missing'/></Event></Application>", {"$APP:1: the OnStartup handler \"cat_missing\" does not name a function"}},
    BadInput{"StartupNamesANumber", "<Application><Script>cat_number = 5</Script><Event><OnStartup value='cat_number'/></Event></Application>", {"$APP:1: cat_number is not a function."}},
    BadInput{"ExitRaises", "<Application><Event><OnExit>error('cat: exit')</OnExit></Event></Application>", {"[string \"error('cat: exit')\"]:1: cat: exit"}},
    BadInput{"ValueHandlerRaises", ViewApplication() , {}, {{"view.xml", "<View><Text id='t' value='x'><Event><OnSetValue>error('cat: set')</OnSetValue></Event></Text></View>"}}}),
    CaseName);

// Template cycles ------------------------------------------------------------------------------

INSTANTIATE_TEST_SUITE_P(TemplateCycles, Catalogue, testing::Values(
    BadInput{"Itself", TemplateApplication(), {"[View]:template cycle cat_a -> cat_a: the template is not applied again"}, {{"templates.xml", "<Templates><Template id='cat_a' template='cat_a' size='6,6'/></Templates>"}, {"view.xml", "<View template='cat_a'/>"}}},
    BadInput{"ThroughAChain", TemplateApplication(), {"[View]:template cycle cat_b -> cat_c -> cat_b: the template is not applied again"}, {{"templates.xml", "<Templates><Template id='cat_b' template='cat_c'/><Template id='cat_c' template='cat_b' size='6,6'/></Templates>"}, {"view.xml", "<View template='cat_b'/>"}}},
    BadInput{"ThroughAFile", ViewApplication(), {"[View]:template cycle $DIR/view.xml -> $DIR/view.xml: the template is not applied again"}, {{"view.xml", "<View template='$DIR/view.xml'/>"}}}),
    CaseName);

// Deep nesting --------------------------------------------------------------------------------

std::string Nested(const std::string& name, int levels)
{
    std::string text;
    for (int i = 0; i < levels; ++i)
        text += "<" + name + ">";
    for (int i = 0; i < levels; ++i)
        text += "</" + name + ">";
    return text;
}

// Both cases nest 100000 elements and expect exactly one message, so the depth must neither
// exhaust the stack nor bring a message per level. For the views the text is 100000 times the 6 +
// 7 characters of one pair of tags, 1300000 in all.
INSTANTIATE_TEST_SUITE_P(DeepNesting, Catalogue, testing::Values(
    BadInput{"HundredThousandViews", ViewApplication(), {"[View]: markup nested deeper than 256 levels is not read"}, {{"view.xml", Nested("View", 100000)}}},
    BadInput{"HundredThousandInTheApplication", "<Application>" + Nested("Resource", 100000) + "</Application>", {"$APP:1: type=\"\" is neither \"font\" nor \"template\"; the resource does nothing"}}),
    CaseName);

// Hostile sizes -------------------------------------------------------------------------------
// Numbers saturate at the 32-bit limits (silent); forms that do not read keep the default
// and say so. Drawing such views touches nothing outside the canvas.

INSTANTIATE_TEST_SUITE_P(HostileSizes, Catalogue, testing::Values(
    BadInput{"TwoToThe31", ViewApplication(), {}, {{"view.xml", "<View size='2147483648,2147483648'><View size='2147483647,2147483647' margin='-2147483648,-2147483648,0,0'/></View>"}}},
    BadInput{"Negative", ViewApplication(), {}, {{"view.xml", "<View size='-5,-2147483648'><Text size='-1,-1' value='x'/></View>"}}},
    BadInput{"NotNumbers", ViewApplication(), {"$DIR/view.xml:1: size=\"wide,tall\" is not two whole numbers \"width,height\"; it is ignored", "$DIR/view.xml:1: margin=\"1,2,3\" is not four whole numbers \"left,top,right,bottom\"; it is ignored", "$DIR/view.xml:1: anchors=\"all\" is not a whole number; it reads as 0", "$DIR/view.xml:1: blendValue=\"half\" is not a whole number; it reads as 0"}, {{"view.xml", "<View size='wide,tall' margin='1,2,3' anchors='all' blendValue='half'/>"}}}),
    CaseName);

// Huge texts ----------------------------------------------------------------------------------

INSTANTIATE_TEST_SUITE_P(HugeTexts, Catalogue, testing::Values(
    BadInput{"LongerThanALayout", "<Application><Script>cat_view = CreateView('$DIR/view.xml') cat_view:GetChild('t'):SetValue(string.rep('word ', 120000))</Script></Application>", {"[snDrawText]:a text of 600000 bytes is longer than 524288 characters: only its first 524288 are laid out"}, {{"view.xml", "<View size='200,150'><Text id='t' size='200,150'/></View>"}}},
    BadInput{"FiftyMegabytes", "<Application><Script>cat_view = CreateView('$DIR/view.xml') cat_view:GetChild('t'):SetValue(string.rep('x', 50 * 1024 * 1024))</Script></Application>", {"[snDrawText]:a text of 52428800 bytes is longer than 524288 characters: only its first 524288 are laid out"}, {{"view.xml", "<View size='200,150'><Text id='t' size='200,150'/></View>"}}}),
    CaseName);

// Corrupt and truncated images ----------------------------------------------------------------
// A file that does not decode leaves no picture and says so, once per document line; an
// image the process's pixel budget refuses also says why, for each element that loads it.

BadInput Picture(const char* name, const char* file, Messages expected = {})
{
    return BadInput{name, ViewApplication(), std::move(expected),
                    {{"view.xml", std::string("<View size='40,40'><Texture value='$FIXTURES/image/malformed/") +
                                      file + "'/><Image size='20,20' value='$FIXTURES/image/malformed/" + file + "'/></View>"}}};
}

// TruncatedGif is the one picture here that expects silence. HugeCanvasGif expects three messages
// in a fixed order: the texture's refusal, the line's "cannot be read", then the image's refusal,
// with no second "cannot be read" for the same line. Its 8192 x 4096 pixels are 33554432, a
// quarter of the limit of 134217728, so the limit is on the pixels that decoded images hold
// together.
INSTANTIATE_TEST_SUITE_P(DamagedImages, Catalogue, testing::Values(
    Picture("EmptyPng", "empty.png",
            {"$DIR/view.xml:1: the image file \"$FIXTURES/image/malformed/empty.png\" cannot be read"}), Picture("TextAsPng", "text.png",
            {"$DIR/view.xml:1: the image file \"$FIXTURES/image/malformed/text.png\" cannot be read"}),
    Picture("GarbagePng", "garbage.png",
            {"$DIR/view.xml:1: the image file \"$FIXTURES/image/malformed/garbage.png\" cannot be read"}), Picture("HugePng", "huge.png",
            {"$DIR/view.xml:1: the image file \"$FIXTURES/image/malformed/huge.png\" cannot be read"}),
    Picture("AreaPng", "area.png",
            {"$DIR/view.xml:1: the image file \"$FIXTURES/image/malformed/area.png\" cannot be read"}), Picture("TruncatedPng", "truncated.png",
            {"$DIR/view.xml:1: the image file \"$FIXTURES/image/malformed/truncated.png\" cannot be read"}),
    Picture("TruncatedJpeg", "truncated.jpg",
            {"$DIR/view.xml:1: the image file \"$FIXTURES/image/malformed/truncated.jpg\" cannot be read"}), Picture("HuffmanJpeg", "huffman.jpg",
            {"$DIR/view.xml:1: the image file \"$FIXTURES/image/malformed/huffman.jpg\" cannot be read"}),
    Picture("UndefinedHuffmanJpeg", "undefined-huffman.jpg",
            {"$DIR/view.xml:1: the image file \"$FIXTURES/image/malformed/undefined-huffman.jpg\" cannot be read"}),
    Picture("HugeGif", "huge.gif",
            {"$DIR/view.xml:1: the image file \"$FIXTURES/image/malformed/huge.gif\" cannot be read"}), Picture("TruncatedGif", "truncated.gif"),
    // Refused for the process's pixel budget: once as the texture, once as the image.
    Picture("HugeCanvasGif", "huge-canvas.gif",
            {"[snImage]:an image of 8192x4096 pixels is refused: decoded images would hold more than 134217728 pixels", "$DIR/view.xml:1: the image file \"$FIXTURES/image/malformed/huge-canvas.gif\" cannot be read", "[snImage]:an image of 8192x4096 pixels is refused: decoded images would hold more than 134217728 pixels"}),
    Picture("LyingBmp", "lying.bmp",
            {"$DIR/view.xml:1: the image file \"$FIXTURES/image/malformed/lying.bmp\" cannot be read"}), Picture("TruncatedBmp", "truncated.bmp",
            {"$DIR/view.xml:1: the image file \"$FIXTURES/image/malformed/truncated.bmp\" cannot be read"}),
    Picture("UnknownCompressionBmp", "unknown-compression.bmp",
            {"$DIR/view.xml:1: the image file \"$FIXTURES/image/malformed/unknown-compression.bmp\" cannot be read"})),
    CaseName);

// Fonts that are not fonts ---------------------------------------------------------------------

BadInput Font(const char* name, const char* file, Messages expected = {})
{
    // Unlike Picture, this takes the path with its token, so that a case can name any file or
    // folder. The view's Text uses the font 'cat' and has a value, so the case goes on from
    // registering the font to drawing text with it.
    return BadInput{name, std::string("<Application><Resource type='font'><Font name='cat' size='12' file='") + file +
                              "'/></Resource><Script>cat_view = CreateView('$DIR/view.xml')</Script></Application>",
                    std::move(expected), {{"view.xml", "<View size='100,30'><Text font='cat' size='100,30' value='text'/></View>"}}};
}

// A file that can be read but is no font gives two messages, first the reason and then the change
// to the system face. A directory gives just the second, the same message that the FontFile case
// expects for a file that does not exist.
INSTANTIATE_TEST_SUITE_P(NotFonts, Catalogue, testing::Values(
    Font("TextFile", "$FIXTURES/malformed/font-not-a-font.ttf",
         {"[snRegisterFont]:font 'cat': '$FIXTURES/malformed/font-not-a-font.ttf' is not a font file FreeType can read", "[snRegisterFont]:font 'cat': can not load '$FIXTURES/malformed/font-not-a-font.ttf', using the system face"}),
    Font("Truncated", "$FIXTURES/malformed/font-truncated.ttf",
         {"[snRegisterFont]:font 'cat': '$FIXTURES/malformed/font-truncated.ttf' is not a font file FreeType can read", "[snRegisterFont]:font 'cat': can not load '$FIXTURES/malformed/font-truncated.ttf', using the system face"}),
    Font("Picture", "$FIXTURES/image/alpha.png",
         {"[snRegisterFont]:font 'cat': '$FIXTURES/image/alpha.png' is not a font file FreeType can read", "[snRegisterFont]:font 'cat': can not load '$FIXTURES/image/alpha.png', using the system face"}),
    Font("Directory", "$FIXTURES/malformed",
         {"[snRegisterFont]:font 'cat': can not load '$FIXTURES/malformed', using the system face"})),
    CaseName);

} // namespace
} // namespace Sarnic
