/*
 * Parses small markup texts and checks reading, cloning, deleting and locating elements through
 * the C interface of snOrvix. A parsed tree is owned by a TagPtr, while the child pointers read
 * from it are borrowed and last only as long as their root. Several tests therefore destroy the
 * original before looking at a clone, which must not depend on it. The deep tests feed generated
 * nesting to the parser, to cloning and to deletion, including trees the parser has not handed
 * over.
 */
#include "OrvixTestTree.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

// The tests rely on this shape: three attributes (valid indices 0 to 2), of which B and b differ
// only in case, and two children (valid indices 0 and 1), the second without attributes or text.
const char kDocument[] = R"(<r a="1" B="2" b="3"><x k="v">t</x><y/></r>)";

TEST(TagAccess, AttributesByNameAreExact)
{
    TagPtr root = Parse(kDocument);
    EXPECT_STREQ(snGetOrvixTagAttr(root.get(), "a"), "1");
    EXPECT_STREQ(snGetOrvixTagAttr(root.get(), "B"), "2");
    EXPECT_STREQ(snGetOrvixTagAttr(root.get(), "b"), "3");
    // Names are compared exactly: neither case nor a trailing space is forgiven, and an empty or
    // null name finds nothing.
    EXPECT_EQ(snGetOrvixTagAttr(root.get(), "A"), nullptr);
    EXPECT_EQ(snGetOrvixTagAttr(root.get(), "a "), nullptr);
    EXPECT_EQ(snGetOrvixTagAttr(root.get(), ""), nullptr);
    EXPECT_EQ(snGetOrvixTagAttr(root.get(), nullptr), nullptr);
}

TEST(TagAccess, IndicesOutOfRangeGiveNull)
{
    TagPtr root = Parse(kDocument);
    // 3 is the first index past the three attributes; the two extremes would expose overflow in
    // index arithmetic.
    for (int index : {-1, 3, INT_MAX, INT_MIN}) {
        EXPECT_EQ(snGetOrvixTagAttrName(root.get(), index), nullptr) << index;
        EXPECT_EQ(snGetOrvixTagAttrValue(root.get(), index), nullptr) << index;
    }
    for (int index : {-1, 2, INT_MAX, INT_MIN})
        EXPECT_EQ(snGetOrvixTagSubTag(root.get(), index, 0), nullptr) << index;
    // The last valid indices must still answer, so a bound that is one too strict fails here.
    EXPECT_STREQ(snGetOrvixTagAttrName(root.get(), 2), "b");
    EXPECT_STREQ(snGetOrvixTagName(snGetOrvixTagSubTag(root.get(), 1, 0)), "y");
}

TEST(TagAccess, NullElementIsSafe)
{
    EXPECT_EQ(snGetOrvixTagName(nullptr), nullptr);
    EXPECT_EQ(snGetOrvixTagAttr(nullptr, "a"), nullptr);
    // Counts of a null element are 0, so a loop over its attributes or children simply does not
    // run.
    EXPECT_EQ(snGetOrvixTagAttrCount(nullptr), 0);
    EXPECT_EQ(snGetOrvixTagAttrName(nullptr, 0), nullptr);
    EXPECT_EQ(snGetOrvixTagAttrValue(nullptr, 0), nullptr);
    EXPECT_EQ(snGetOrvixTagSubTagCount(nullptr), 0);
    EXPECT_EQ(snGetOrvixTagSubTag(nullptr, 0, 0), nullptr);
    EXPECT_EQ(snGetOrvixTagValue(nullptr), nullptr);
    EXPECT_EQ(snCloneOrvixTag(nullptr), nullptr);
    snDeleteOrvixTag(nullptr);
}

TEST(TagOwnership, CloneOfAChildOutlivesTheOriginal)
{
    TagPtr root = Parse(kDocument);
    TagPtr copy(snCloneOrvixTag(snGetOrvixTagSubTag(root.get(), 0, 0)));
    TagPtr whole(snCloneOrvixTag(root.get()));
    // Taken now because the tree is gone after the reset, when the full clone has to give the same
    // text.
    const std::string before = Describe(root.get());
    root.reset();
    EXPECT_EQ(Describe(copy.get()), R"(x[k=v]"t")");
    EXPECT_EQ(Describe(whole.get()), before);
}

TEST(TagOwnership, DeletingAChildLeavesTheTreeIntact)
{
    TagPtr root = Parse(kDocument);
    // The getter returns a const pointer, hence the cast. The child is still attached, so the call
    // must leave it alone: the root goes on owning it and frees it later.
    snDeleteOrvixTag(const_cast<snOrvixTag*>(snGetOrvixTagSubTag(root.get(), 0, 0)));
    EXPECT_EQ(Describe(root.get()), R"(r[a=1 B=2 b=3]{x[k=v]"t" y})");
}

// Depth of the first-child chain, walked without recursion.
int ChainDepth(const snOrvixTag* tag)
{
    // A null tag gives 0 and a lone element gives 1; the walk ends when child 0 does not exist.
    int depth = 0;
    for (; tag != nullptr; tag = snGetOrvixTagSubTag(tag, 0, 0))
        ++depth;
    return depth;
}

// Nested(2) gives "<a><a>leaf</a></a>".
std::string Nested(int depth)
{
    std::string text;
    // A level takes 7 characters and the leaf text 4, so 9 per level is enough from depth 2 on and
    // the text grows without reallocation.
    text.reserve(static_cast<size_t>(depth) * 9);
    for (int i = 0; i < depth; ++i)
        text += "<a>";
    text += "leaf";
    for (int i = 0; i < depth; ++i)
        text += "</a>";
    return text;
}

// Deep enough that one stack frame per level would be likely to exhaust a usual thread stack.
constexpr int kDeep = 100000;

TEST(DeepNesting, ParseCloneAndDeleteDoNotRecurse)
{
    TagPtr root = Parse(Nested(kDeep));
    ASSERT_EQ(ChainDepth(root.get()), kDeep);
    TagPtr copy(snCloneOrvixTag(root.get()));
    // Deletes a deep tree while its clone lives on; the clone is deleted the same way at the end
    // of the scope.
    root.reset();
    EXPECT_EQ(ChainDepth(copy.get()), kDeep);
    const snOrvixTag* leaf = copy.get();
    while (snGetOrvixTagSubTagCount(leaf) > 0)
        leaf = snGetOrvixTagSubTag(leaf, 0, 0);
    EXPECT_STREQ(snGetOrvixTagValue(leaf), "leaf");
}

TEST(DeepNesting, ParserFreesDeepTreesItStillHolds)
{
    ParserPtr done(snCreateOrvixParser());
    const std::string text = Nested(kDeep);
    snParserOrvixBuffer(done.get(), text.data(), static_cast<int>(text.size()), 1);
    // With 0 the tree stays with the parser, so it must not go into a TagPtr; Parse passes 1 and
    // owns what it gets.
    EXPECT_NE(snGetParserOrvix(done.get(), 0), nullptr);
    done.reset();

    // Cut off halfway: the partial tree is freed when the final chunk fails.
    ParserPtr cut(snCreateOrvixParser());
    // Half of 700004 characters is 350002: all 100000 start tags, the leaf text, 12499 end tags
    // and a "</" cut short, so 87501 elements are still open.
    snParserOrvixBuffer(cut.get(), text.data(), static_cast<int>(text.size() / 2), 1);
    EXPECT_EQ(snGetParserOrvix(cut.get(), 1), nullptr);

    // Never finished: the parser frees what it built so far.
    ParserPtr open(snCreateOrvixParser());
    snParserOrvixBuffer(open.get(), text.data(), static_cast<int>(text.size() / 2), 0);
}

} // namespace

namespace {

TEST(TagPlace, LinesAreThoseOfTheStartTags)
{
    TagPtr root = Parse("<r>\n  <x\n    k=\"v\"/>\n\n  <y>\n<z/></y></r>");
    const snOrvixTag* x = snGetOrvixTagSubTag(root.get(), 0, 0);
    const snOrvixTag* y = snGetOrvixTagSubTag(root.get(), 1, 0);
    EXPECT_EQ(snGetOrvixTagLine(root.get()), 1);
    EXPECT_EQ(snGetOrvixTagLine(x), 2);
    EXPECT_EQ(snGetOrvixTagLine(y), 5);
    EXPECT_EQ(snGetOrvixTagLine(snGetOrvixTagSubTag(y, 0, 0)), 6);
    EXPECT_EQ(snGetOrvixTagLine(nullptr), 0);

    // The clone of y is a root of its own but keeps the line numbers of the source text.
    TagPtr copy(snCloneOrvixTag(y));
    EXPECT_EQ(snGetOrvixTagLine(copy.get()), 5);
    EXPECT_EQ(snGetOrvixTagLine(snGetOrvixTagSubTag(copy.get(), 0, 0)), 6);
}

TEST(TagPlace, DocumentNameBelongsToTheRootAndTravelsWithCopies)
{
    TagPtr root = Parse(kDocument);
    const snOrvixTag* x = snGetOrvixTagSubTag(root.get(), 0, 0);
    EXPECT_EQ(snGetOrvixTagDocument(x), nullptr);

    snSetOrvixTagDocument(root.get(), "views/main.xml");
    EXPECT_STREQ(snGetOrvixTagDocument(root.get()), "views/main.xml");
    EXPECT_STREQ(snGetOrvixTagDocument(x), "views/main.xml");
    // A child is part of its root's document; naming it changes nothing.
    snSetOrvixTagDocument(const_cast<snOrvixTag*>(x), "other.xml");
    EXPECT_STREQ(snGetOrvixTagDocument(x), "views/main.xml");

    TagPtr copy(snCloneOrvixTag(x));
    root.reset();
    EXPECT_STREQ(snGetOrvixTagDocument(copy.get()), "views/main.xml");
    // The clone is a root, so setting its name takes effect, and null clears it.
    snSetOrvixTagDocument(copy.get(), nullptr);
    EXPECT_EQ(snGetOrvixTagDocument(copy.get()), nullptr);
    snSetOrvixTagDocument(nullptr, "x");
    EXPECT_EQ(snGetOrvixTagDocument(nullptr), nullptr);
}

} // namespace
