/*
 * Feeds markup to the parser and compares the resulting tag trees, written out as short strings,
 * with the expected ones. Text goes in as one or more chunks with a mark on the last, and only
 * then can the root be fetched, either lent by the parser or detached and owned by the caller. The
 * cases cover the tree built from well-formed text, malformed files, chunks split at any byte, the
 * states of a parser with its error texts, and very large input. Parsers and detached roots are
 * held by owning pointers, so each is freed even when a check fails.
 */
#include "OrvixTestTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

namespace {

struct ModelCase
{
    const char* what;
    const char* text;
    // Written as the element's name, its attributes in square brackets, its own text in quotes and
    // its children in braces, with the parts it lacks left out.
    const char* tree;
};

const ModelCase kModelCases[] = {
    {"empty element", "<a/>", "a"},
    {"attributes keep document order", R"(<a z="1" b="2" m="3"/>)", "a[z=1 b=2 m=3]"},
    {"empty attribute value", R"(<a k=""/>)", "a[k=]"},
    {"children keep document order", R"(<r><c1/><c2 k="v"/><c3>t</c3></r>)",
     R"(r{c1 c2[k=v] c3"t"})"},
    {"text and CDATA concatenate", "<a>x<![CDATA[<y>&amp;]]>z</a>", R"(a"x<y>&amp;z")"},
    {"entities and character references",
     R"(<a t="&lt;&amp;&quot;&#65;&#x4E2D;">&gt;&apos;&#233;</a>)",
     "a[t=<&\"A\xE4\xB8\xAD]\">'\xC3\xA9\""},
    {"comments and processing instructions are skipped",
     "<?xml version=\"1.0\" encoding=\"UTF-8\"?><!-- c --><a><!--x-->t<?pi data?>u</a><!--z-->",
     R"(a"tu")"},
    {"indentation around children is no text", "<r>\n  <a/>\n\t<b/>\n</r>", "r{a b}"},
    {"white space alone in a leaf is text", "<a> </a>", R"(a" ")"},
    {"open and close without text has none", "<a></a>", "a"},
    {"mixed content keeps the element's own text", "<r>x<a>in</a>y</r>", R"(r"xy"{a"in"})"},
    {"line ends become line feeds", "<a>x\r\ny\rz</a>", "a\"x\ny\nz\""},
    {"attribute white space becomes spaces", "<a v=\"x\ny\tz\"/>", "a[v=x y z]"},
    {"internal entity declared in the document", "<!DOCTYPE a [<!ENTITY e \"ent\">]><a>&e;</a>",
     R"(a"ent")"},
    {"byte order mark", "\xEF\xBB\xBF<a/>", "a"},
    {"prefixed names stay as written", R"(<x:a xmlns:x="u" x:k="v"/>)",
     "x:a[xmlns:x=u x:k=v]"},
    {"non-ASCII names and text",
     "<\xC3\xA9l \xE6\x96\x87=\"\xE5\x80\xBC\">\xF0\x9F\x98\x80</\xC3\xA9l>",
     "\xC3\xA9l[\xE6\x96\x87=\xE5\x80\xBC]\"\xF0\x9F\x98\x80\""},
    {"an Orvix view",
     R"(<View name="root" pos="0,0" size="100,20"><Image name="bg" texture="bg.png"/>)"
     R"(<Text name="t" fontcolor="FF000000">Hello &amp; welcome</Text></View>)",
     R"(View[name=root pos=0,0 size=100,20]{Image[name=bg texture=bg.png] )"
     R"(Text[name=t fontcolor=FF000000]"Hello & welcome"})"},
};

class ElementModel : public testing::TestWithParam<ModelCase> {};

TEST_P(ElementModel, BuildsTheTree)
{
    EXPECT_EQ(Describe(Parse(GetParam().text).get()), GetParam().tree);
}

INSTANTIATE_TEST_SUITE_P(Cases, ElementModel, testing::ValuesIn(kModelCases));

std::string ReadFixture(const std::string& name)
{
    // Binary mode keeps line ends and odd bytes exactly as they are in the fixture, since such
    // bytes can be the very thing under test.
    std::ifstream file(std::string(SN_FIXTURES_DIR) + "/" + name, std::ios::binary);
    // A fixture that cannot be opened reads as empty, and empty text gives no root either. Without
    // this check a misspelt name would pass as malformed.
    EXPECT_TRUE(file.is_open()) << name;
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

const char* const kMalformedFixtures[] = {
    "markup-truncated.xml",     "markup-unclosed.xml",       "markup-mismatched.xml",
    "markup-bad-entity.xml",    "markup-invalid-utf8.xml",   "markup-overlong-utf8.xml",
    "markup-surrogate-utf8.xml", "markup-empty.xml",         "markup-whitespace.xml",
    "markup-two-roots.xml",     "markup-duplicate-attr.xml", "markup-text-only.xml",
    "markup-bad-name.xml",      "markup-unquoted-attr.xml",  "markup-nul-byte.xml",
    "markup-entity-bomb.xml",   "markup-comment-only.xml",   "markup-bad-encoding.xml",
};

class Malformed : public testing::TestWithParam<const char*> {};

TEST_P(Malformed, GivesNoRootInOneChunk)
{
    std::string text = ReadFixture(std::string("malformed/") + GetParam());
    ParserPtr parser(snCreateOrvixParser());
    // The result is not checked here, because what counts is the state afterwards: no root, and an
    // error text to explain it.
    snParserOrvixBuffer(parser.get(), text.data(), static_cast<int>(text.size()), 1);
    EXPECT_EQ(snGetParserOrvix(parser.get(), 1), nullptr);
    EXPECT_NE(snGetOrvixParserError(parser.get()), nullptr);
}

TEST_P(Malformed, GivesNoRootByteByByte)
{
    std::string text = ReadFixture(std::string("malformed/") + GetParam());
    ParserPtr parser(snCreateOrvixParser());
    // Feeding goes on after the parser has refused a byte, so this also shows that later bytes
    // cannot bring a failed document back.
    for (char byte : text)
        snParserOrvixBuffer(parser.get(), &byte, 1, 0);
    // Every byte went in as not final, so the end has to be announced separately. A null pointer
    // is accepted with a length of 0.
    snParserOrvixBuffer(parser.get(), nullptr, 0, 1);
    EXPECT_EQ(snGetParserOrvix(parser.get(), 1), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, Malformed, testing::ValuesIn(kMalformedFixtures));

// Splits fall inside a multi-byte character, an entity, a CDATA marker, a comment and a tag.
const char kSplitDocument[] =
    "<?xml version=\"1.0\"?>\n<!-- head -->\n"
    "<Application name=\"d\xC3\xA9mo\" title=\"a &amp; b\">\n"
    "  <Resource><Font name=\"app.default\" size=\"13\"/></Resource>\n"
    "  <Script>print(\"\xE6\x96\x87\")<![CDATA[ if a < b then end ]]></Script>\n"
    "  <Event OnStartup=\"Start\"/>\n"
    "</Application>\n";

TEST(ChunkedFeed, EverySplitGivesTheSameTree)
{
    const std::string text = kSplitDocument;
    const std::string expected = Describe(Parse(text).get());
    // If the whole document failed to parse, every split would fail the same way and "null" would
    // equal "null"; the test must stop here instead.
    ASSERT_NE(expected, "null");
    // Both ends are included: a split at 0 makes the first chunk empty, and one at the full size
    // makes the final chunk empty.
    for (size_t split = 0; split <= text.size(); ++split) {
        ParserPtr parser(snCreateOrvixParser());
        // A chunk that stops inside a character or a tag is no error; the parser has to keep the
        // unfinished piece until the next one arrives.
        EXPECT_EQ(snParserOrvixBuffer(parser.get(), text.data(), static_cast<int>(split), 0), 1);
        EXPECT_EQ(snParserOrvixBuffer(parser.get(), text.data() + split,
                                      static_cast<int>(text.size() - split), 1),
                  1);
        TagPtr root(snGetParserOrvix(parser.get(), 1));
        EXPECT_EQ(Describe(root.get()), expected) << "split at " << split;
    }
}

TEST(ChunkedFeed, ByteByByteGivesTheSameTree)
{
    const std::string text = kSplitDocument;
    ParserPtr parser(snCreateOrvixParser());
    // Unlike the malformed fixtures, the last byte itself carries the final mark here, so no empty
    // chunk is needed.
    for (size_t i = 0; i < text.size(); ++i)
        snParserOrvixBuffer(parser.get(), &text[i], 1, i + 1 == text.size() ? 1 : 0);
    TagPtr root(snGetParserOrvix(parser.get(), 1));
    EXPECT_EQ(Describe(root.get()), Describe(Parse(text).get()));
}

TEST(ChunkedFeed, EmptyFinalChunkEndsTheDocument)
{
    const std::string text = "<a>t</a>";
    ParserPtr parser(snCreateOrvixParser());
    snParserOrvixBuffer(parser.get(), text.data(), static_cast<int>(text.size()), 0);
    // The markup is complete, but more could still follow, such as a second root that would make
    // it malformed.
    EXPECT_EQ(snGetParserOrvix(parser.get(), 0), nullptr) << "not final yet";
    snParserOrvixBuffer(parser.get(), "", 0, 1);
    TagPtr root(snGetParserOrvix(parser.get(), 1));
    EXPECT_EQ(Describe(root.get()), R"(a"t")");
}

TEST(ParserState, RootOnlyAfterTheFinalChunk)
{
    ParserPtr parser(snCreateOrvixParser());
    EXPECT_EQ(snGetParserOrvix(parser.get(), 1), nullptr);
    // Asking too early has an error text of its own, and a different one once something has been
    // fed.
    EXPECT_STREQ(snGetOrvixParserError(parser.get()), "no text was fed");
    snParserOrvixBuffer(parser.get(), "<a/>", 4, 0);
    EXPECT_EQ(snGetParserOrvix(parser.get(), 1), nullptr);
    EXPECT_STREQ(snGetOrvixParserError(parser.get()), "the final chunk has not been fed");
}

TEST(ParserState, ErrorNamesLineColumnAndReason)
{
    const char text[] = "<a>\n  <b></c>\n</a>";
    ParserPtr parser(snCreateOrvixParser());
    // The size of the array counts the terminating zero, which is not part of the document.
    EXPECT_EQ(snParserOrvixBuffer(parser.get(), text, sizeof text - 1, 1), 0);
    EXPECT_EQ(snGetParserOrvix(parser.get(), 1), nullptr);
    // Lines and columns count from 1. In the second line "</c>" starts in column 6, and the error
    // points at its name, two further on.
    EXPECT_STREQ(snGetOrvixParserError(parser.get()), "line 2, column 8: mismatched tag");
}

TEST(ParserState, FailureIsFinal)
{
    ParserPtr parser(snCreateOrvixParser());
    // An open '<' at the end may still become a tag, so this chunk is accepted; the next '<' makes
    // it an error.
    EXPECT_EQ(snParserOrvixBuffer(parser.get(), "<a><", 4, 0), 1);
    EXPECT_EQ(snParserOrvixBuffer(parser.get(), "<", 1, 0), 0);
    // Without the refused chunk the pieces would add up to "<a></a>". The parser must not skip the
    // bad chunk and carry on.
    EXPECT_EQ(snParserOrvixBuffer(parser.get(), "/a>", 3, 1), 0);
    EXPECT_EQ(snGetParserOrvix(parser.get(), 1), nullptr);
}

TEST(ParserState, RejectsBadChunksAndChunksAfterTheEnd)
{
    ParserPtr negative(snCreateOrvixParser());
    // A length below zero is refused, and since a failure is final there is no root to fetch
    // afterwards.
    EXPECT_EQ(snParserOrvixBuffer(negative.get(), "<a/>", -1, 1), 0);
    EXPECT_EQ(snGetParserOrvix(negative.get(), 1), nullptr);

    ParserPtr nullBytes(snCreateOrvixParser());
    // A null pointer is refused here because the length promises 4 bytes.
    EXPECT_EQ(snParserOrvixBuffer(nullBytes.get(), nullptr, 4, 1), 0);
    EXPECT_EQ(snGetParserOrvix(nullBytes.get(), 1), nullptr);

    ParserPtr finished(snCreateOrvixParser());
    EXPECT_EQ(snParserOrvixBuffer(finished.get(), "<a/>", 4, 1), 1);
    // Text after the final chunk is refused too, but the finished document is not harmed: its root
    // can still be fetched.
    EXPECT_EQ(snParserOrvixBuffer(finished.get(), "<b/>", 4, 1), 0);
    TagPtr root(snGetParserOrvix(finished.get(), 1));
    EXPECT_EQ(Describe(root.get()), "a");
}

TEST(ParserState, DetachHandsTheRootOverOnce)
{
    ParserPtr parser(snCreateOrvixParser());
    snParserOrvixBuffer(parser.get(), "<a><b/></a>", 11, 1);
    // With 0 as the second argument the parser keeps the root, so it can be asked for again and
    // gives the same tag. It must not go into a TagPtr, or it would be freed twice.
    snOrvixTag* held = snGetParserOrvix(parser.get(), 0);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(snGetParserOrvix(parser.get(), 0), held);
    // Still the parser's: deleting it here must not free it (the parser does, below).
    snDeleteOrvixTag(held);
    // With 1 the same tag changes hands: the caller frees it now, and the parser has nothing left
    // to give.
    TagPtr root(snGetParserOrvix(parser.get(), 1));
    EXPECT_EQ(root.get(), held);
    EXPECT_EQ(snGetParserOrvix(parser.get(), 1), nullptr);
    // The parser is destroyed first, so the description below reads a tree that must not depend on
    // the parser's memory.
    parser.reset();
    EXPECT_EQ(Describe(root.get()), "a{b}") << "a detached root outlives its parser";
}

TEST(ParserState, UndetachedRootIsFreedWithTheParser)
{
    // The sanitizers report a leak if the parser forgets its root.
    ParserPtr parser(snCreateOrvixParser());
    snParserOrvixBuffer(parser.get(), "<a><b/><c/></a>", 15, 1);
    EXPECT_NE(snGetParserOrvix(parser.get(), 0), nullptr);
}

TEST(ParserState, NullParserIsSafe)
{
    EXPECT_EQ(snParserOrvixBuffer(nullptr, "<a/>", 4, 1), 0);
    EXPECT_EQ(snGetParserOrvix(nullptr, 1), nullptr);
    // Without a parser there is not even an error text; the result is null, not an empty string.
    EXPECT_EQ(snGetOrvixParserError(nullptr), nullptr);
    snDeleteOrvixParser(nullptr);
}

TEST(LargeText, MegabyteAttributeValue)
{
    const std::string value(1 << 20, 'v');
    const std::string text = "<a big=\"" + value + "\" after=\"x\"/>";
    TagPtr root = Parse(text);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(snGetOrvixTagAttr(root.get(), "big"), value);
    // The short attribute shows that the parser finds the end of the long one and reads on
    // correctly.
    EXPECT_STREQ(snGetOrvixTagAttr(root.get(), "after"), "x");
}

TEST(LargeText, MegabyteAttributeValueInSmallChunks)
{
    const std::string value(1 << 20, 'v');
    const std::string text = "<a big=\"" + value + "\"/>";
    ParserPtr parser(snCreateOrvixParser());
    // The text is 8 + 1048576 + 3 = 1048587 bytes, which makes 1024 full chunks and one of 11. The
    // value is thus pieced together from more than a thousand feeds.
    for (size_t at = 0; at < text.size(); at += 1024) {
        size_t count = std::min<size_t>(1024, text.size() - at);
        // True for the last piece alone, also when the text length is a multiple of 1024.
        snParserOrvixBuffer(parser.get(), text.data() + at, static_cast<int>(count),
                            at + count == text.size() ? 1 : 0);
    }
    TagPtr root(snGetParserOrvix(parser.get(), 1));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(std::string(snGetOrvixTagAttr(root.get(), "big")).size(), value.size());
}

TEST(LargeText, MegabyteText)
{
    const std::string value(1 << 20, 't');
    TagPtr root = Parse("<a>" + value + "</a>");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(snGetOrvixTagValue(root.get()), value);
}

TEST(LargeText, ManyChildren)
{
    std::string text = "<r>";
    for (int i = 0; i < 100000; ++i)
        text += "<c i=\"" + std::to_string(i) + "\"/>";
    text += "</r>";
    TagPtr root = Parse(text);
    // Stops here if the count is wrong, since the next check needs the last child to exist.
    ASSERT_EQ(snGetOrvixTagSubTagCount(root.get()), 100000);
    // Positions count from 0, so the last of 100000 children is 99999, and its attribute shows
    // that the order was kept.
    EXPECT_STREQ(snGetOrvixTagAttr(snGetOrvixTagSubTag(root.get(), 99999, 0), "i"), "99999");
}

} // namespace
