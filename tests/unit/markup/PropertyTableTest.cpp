#include "markup/PropertyTable.h"

#include <gtest/gtest.h>

#include "MarkupText.h"
#include "markup/ControllerFactory.h"
#include "markup/ControllerSerializer.h"
#include "markup/LayoutFactory.h"
#include "markup/LayoutSerializer.h"
#include "markup/TypeFactory.h"
#include "object/Creator.h"
#include "object/Object.h"

namespace Sarnic {
namespace {

using Test::MarkupText;

// Classes shaped like controllers and layouts: they keep the table they receive.
class TestPart : public Object {
public:
    // Both loading methods below store here, so a test can check the table without knowing which
    // of them a reader calls.
    SNData received;
    void LoadAttributes(const SNData& table) { received = table; }
    void SetProperties(const SNData& table) { received = table; }

protected:
    explicit TestPart(const char* typeName) : Object(typeName) {}
};

// Created through BaseCreator as a TestPart pointer, which lets this class and SecondPart be
// registered in the same factory.
class FirstPart : public TestPart, public Creator<FirstPart> {
public:
    static constexpr char TypeName[] = "First";
    FirstPart() : TestPart(TypeName) {}
};

class SecondPart : public TestPart, public Creator<SecondPart> {
public:
    static constexpr char TypeName[] = "Second";
    SecondPart() : TestPart(TypeName) {}
};

TEST(TypeFactoryTest, TheFirstRegistrationOfANameWins)
{
    TypeFactory<TestPart> factory;
    factory.Register("Part", &BaseCreator<FirstPart, TestPart>::CreateAsBase);
    factory.Register("Part", &BaseCreator<SecondPart, TestPart>::CreateAsBase);
    factory.Register(nullptr, &BaseCreator<SecondPart, TestPart>::CreateAsBase);
    factory.Register("Null", nullptr);
    const RefPtr<TestPart> part = AdoptRef(factory.Create("Part"));
    ASSERT_NE(part.get(), nullptr);
    EXPECT_TRUE(part->CheckType(FirstPart::TypeName));
    for (const char* name : {"part", "Null", "", "Part "})
        EXPECT_EQ(factory.Create(name), nullptr) << name;
    EXPECT_EQ(factory.Create(nullptr), nullptr);
}

TEST(TypeFactoryTest, TheProcessFactoriesKnowNoTypeUntilRegistered)
{
    // Controllers and layouts register at library load; this program registers none.
    EXPECT_EQ(ControllerFactory::Instance().Create("Button"), nullptr);
    EXPECT_EQ(LayoutFactory::Instance().Create("ListLayout"), nullptr);
    EXPECT_EQ(LayoutFactory::Instance().Create("NormalLayout"), nullptr);
}

TEST(PropertyTableTest, EveryAttributeButTypeAsAString)
{
    MarkupText e("<Controller type=\"Button\" id=\"ok\" caption=\"OK\" size=\"3\"/>");
    SNData table = ReadPropertyTable(e.Root());
    ASSERT_TRUE(table.IsTable());
    // Four attributes less "type" leave three named entries, and nothing goes into the array part.
    EXPECT_EQ(table.NamedSize(), 3u);
    EXPECT_EQ(table.ArraySize(), 0u);
    EXPECT_EQ(table.Find("id").GetKind(), SNData::KIND_STRING);
    EXPECT_EQ(table.Find("id").ToString(), "ok");
    EXPECT_EQ(table.Find("caption").ToString(), "OK");
    EXPECT_EQ(table.Find("size").GetKind(), SNData::KIND_STRING); // never a number
    EXPECT_TRUE(table.Find("type").IsNil());

    MarkupText bare("<Layout type=\"ListLayout\"/>");
    SNData empty = ReadPropertyTable(bare.Root());
    // An element with nothing but a type gives an empty table and not nil, so the receiver can
    // search it without a check.
    EXPECT_TRUE(empty.IsTable());
    EXPECT_EQ(empty.NamedSize(), 0u);
}

TEST(PropertyTableTest, TypeSelectsTheClassAndTheReaderHandsOverTheTable)
{
    TypeFactory<TestPart> factory;
    factory.Register("First", &BaseCreator<FirstPart, TestPart>::CreateAsBase);

    MarkupText controller("<Controller type=\"First\" id=\"c\" caption=\"Go\"/>");
    const RefPtr<TestPart> c =
        AdoptRef(CreateFromType<ControllerSerializer>(controller.Root(), factory));
    ASSERT_NE(c.get(), nullptr);
    EXPECT_STREQ(c->GetID(), "c");
    EXPECT_EQ(c->received.NamedSize(), 2u);
    EXPECT_EQ(c->received.Find("caption").ToString(), "Go");

    MarkupText layout("<Layout type=\"First\" id=\"l\"/>");
    const RefPtr<TestPart> l = AdoptRef(CreateFromType<LayoutSerializer>(layout.Root(), factory));
    ASSERT_NE(l.get(), nullptr);
    EXPECT_EQ(l->received.Find("id").ToString(), "l");

    for (const char* markup : {"<Controller id=\"x\"/>", "<Controller type=\"Second\"/>",
                               "<Controller type=\"first\"/>", "<Layout type=\"\"/>"}) {
        MarkupText e(markup);
        EXPECT_EQ(CreateFromType<ControllerSerializer>(e.Root(), factory), nullptr) << markup;
    }
}

} // namespace
} // namespace Sarnic
