/*
 * Feeds small markup texts to the reader of common object attributes and checks what arrives in a
 * test object. Attributes are covered first, with valid and with malformed values, then the choice
 * of element and object class, then the binding of event handlers. Reading either fills an
 * existing object through ReadInto or makes a new one through CreateFromTag. Messages are caught
 * by a DebugCapture, which must exist before the reading starts. One test changes a global switch
 * and must set it back, because the others rely on handlers being bound.
 */
#include "markup/UIObjectSerializer.h"

#include <string>

#include <gtest/gtest.h>

#include "DebugCapture.h"
#include "MarkupText.h"
#include "References.h"
#include "markup/EventElement.h"
#include "object/UIObjectBinder.h"

namespace Sarnic {
namespace {

using Test::MakeRef;
using Test::DebugCapture;
using Test::EventLog;
using Test::MarkupText;
using Test::ReadObject;
using Test::TestContainer;
using Test::TestObject;
using Test::TestObjectSerializer;

// The values differ from the defaults where the table of malformed markup shows them: anchors 5
// against 3, visible and enable false, transparent true. An attribute that was skipped would
// therefore be noticed.
TEST(UIObjectSerializerTest, ReadsEveryAttributeWithoutNotifying)
{
    MarkupText markup("<TestObject id=\"a\" size=\"10,20\" margin=\"1,2,3,4\" anchors=\"5\""
                      " blendValue=\"300\" visible=\"false\" enable=\"false\""
                      " transparent=\"true\"/>");
    const RefPtr<TestObject> o = MakeRef<TestObject>();
    {
        // The log listens only inside this block. An empty text means that setting the attributes
        // raised no event it records.
        EventLog log(*o);
        ASSERT_EQ(TestObjectSerializer::ReadInto(o.get(), markup.Root()), o.get());
        EXPECT_EQ(log.Take(), "");
    }
    EXPECT_STREQ(o->GetID(), "a");
    EXPECT_EQ(o->GetSize(), SNSize(10, 20));
    EXPECT_EQ(o->GetMargin(), SNRect(1, 2, 3, 4));
    EXPECT_EQ(o->GetPos(), SNPoint()); // the position is never read
    EXPECT_EQ(o->GetAnchors(), 5);
    EXPECT_EQ(o->GetBlendValue(), 44); // the low 8 bits of 300
    EXPECT_FALSE(o->GetVisible());
    EXPECT_FALSE(o->GetEnable());
    EXPECT_TRUE(o->GetTransparent());
}

// Markup that is wrong in every way it can be: texts that do not parse, missing numbers,
// unknown elements, wrong case. Defaults stay (integers read as 0), each text that does not
// fit its form is said once with its place, nothing is bound.
struct HostileCase {
    // Kept on one line, since the test expects each message to begin with "markup:1: ".
    const char* markup;
    // 3 when the attribute is missing, 0 when its text is not a number.
    uint8_t anchors;
    // 255 when the attribute is missing, 0 when it is present but empty.
    uint8_t blendValue;
    // One for each attribute whose text does not fit. Names that are not known add none.
    size_t messages;
};

class HostileMarkupTest : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileMarkupTest, KeepsDefaultsAndSaysWhatDoesNotFit)
{
    DebugCapture capture;
    // Reading happens while this object is constructed, so the capture above has to come first.
    ReadObject read(GetParam().markup);
    ASSERT_NE(read.object, nullptr);
    TestObject& o = *read.object;
    EXPECT_EQ(o.GetSize(), SNSize());
    EXPECT_EQ(o.GetMargin(), SNRect());
    EXPECT_EQ(o.GetAnchors(), GetParam().anchors);
    EXPECT_EQ(o.GetBlendValue(), GetParam().blendValue);
    EXPECT_TRUE(o.GetVisible());
    EXPECT_TRUE(o.GetEnable());
    EXPECT_FALSE(o.GetTransparent());
    // A binder would be present if any handler had been bound, so null covers all event elements
    // of the case at once.
    EXPECT_EQ(o.PeekBinder(), nullptr);
    ASSERT_EQ(capture.Messages().size(), GetParam().messages);
    // The prefix is ten characters long, which is the length compared here.
    for (const std::string& message : capture.Messages())
        EXPECT_EQ(message.compare(0, 10, "markup:1: "), 0) << message;
}

// In the first case all seven attributes are malformed, which gives 7 messages. The second has
// five, among them " true" and "false ", as spaces are not trimmed, and leaves out anchors and
// blendValue, which keep 3 and 255. In the third, "10 ,20" and the semicolons give 2, while the
// five names in the wrong case are passed over silently. The last has no malformed attribute, so
// it gives 0.
INSTANTIATE_TEST_SUITE_P(
    Hostile, HostileMarkupTest,
    testing::Values(
        HostileCase{"<TestObject size=\"x,y\" margin=\"1,2,3\" anchors=\"x\" blendValue=\"\""
                    " visible=\"yes\" enable=\"TRUE\" transparent=\"1\"/>",
                    0, 0, 7},
        HostileCase{"<TestObject size=\"10\" margin=\"\" visible=\"\" enable=\" true\""
                    " transparent=\"false \"/>",
                    3, 255, 5},
        HostileCase{"<TestObject size=\"10 ,20\" margin=\"1;2;3;4\" Size=\"5,5\" Anchors=\"9\""
                    " VISIBLE=\"false\" Transparent=\"true\" blendvalue=\"7\"/>",
                    3, 255, 2},
        // event elements: wrong case, empty, a handler element inside an unknown element
        HostileCase{"<TestObject><event><OnClick value=\"f\"/></event><Event/>"
                    "<Events><OnClick>x()</OnClick></Events><Unknown size=\"5,5\"/>"
                    "<Event>text only</Event></TestObject>",
                    3, 255, 0}));

// The names tried differ in case, are one letter short or one too long, belong to another element,
// or are empty or null. Each gives null.
TEST(UIObjectSerializerTest, CreatesOnlyForTheExactElementName)
{
    MarkupText markup("<TestObject id=\"t\"/>");
    for (const char* name : {"testobject", "TestObjec", "TestObjects", "Image", ""}) {
        EXPECT_EQ(TestObjectSerializer::CreateFromTag(name, markup.Root()), nullptr) << name;
    }
    EXPECT_EQ(TestObjectSerializer::CreateFromTag(nullptr, markup.Root()), nullptr);
    // CreateFromTag hands its reference to the caller, and AdoptRef takes it over without adding
    // another.
    const auto o = AdoptRef(TestObjectSerializer::CreateFromTag("TestObject", markup.Root()));
    ASSERT_NE(o.get(), nullptr);
    EXPECT_STREQ(o->GetID(), "t");

    // ReadInto reads only into an object of exactly the reader's class
    const RefPtr<TestContainer> other = MakeRef<TestContainer>();
    // The refusal comes before anything is written: the markup has id="t", yet the container's id
    // stays empty.
    EXPECT_EQ(TestObjectSerializer::ReadInto(other.get(), markup.Root()), nullptr);
    EXPECT_STREQ(other->GetID(), "");
    EXPECT_EQ(TestObjectSerializer::ReadInto(nullptr, markup.Root()), nullptr);
}

// Handlers come from two Event elements and end up in one binder. OnKeyDown carries a value and
// still gets no handler, so a value attribute alone is no promise of one.
TEST(UIObjectSerializerTest, EventElementsBindEachHandlerByNameOrCode)
{
    ReadObject read("<TestObject><Event>"
                    "<OnClick value=\"m.f\">ignored()</OnClick>"
                    "<OnMouseDown>got = 1</OnMouseDown>"
                    "<OnDblClick/>"
                    "<OnKeyDown value=\"x\"/>"
                    "</Event><Event><OnMouseUp>   </OnMouseUp></Event></TestObject>");
    UIObjectBinder* binder = read.object->PeekBinder();
    ASSERT_NE(binder, nullptr);
    // HasHandler only tells whether something is bound. None of the handlers is run here.
    EXPECT_TRUE(binder->HasHandler("OnClick"));
    EXPECT_TRUE(binder->HasHandler("OnMouseDown"));
    EXPECT_TRUE(binder->HasHandler("OnMouseUp")); // blank: bound, runs nothing
    EXPECT_FALSE(binder->HasHandler("OnDblClick")); // neither value nor text
    EXPECT_FALSE(binder->HasHandler("OnKeyDown"));
}

TEST(UIObjectSerializerTest, BindingSwitchedOffSkipsEventElements)
{
    // Must be set before ReadObject is constructed, because that is when the event elements are
    // met. The id is still read, so the switch affects handlers and not attributes.
    objectEventBindingDisabled = true;
    ReadObject read("<TestObject id=\"a\"><Event><OnClick value=\"f\"/></Event></TestObject>");
    objectEventBindingDisabled = false; // load-only mode never ends; the test undoes it
    EXPECT_STREQ(read.object->GetID(), "a");
    EXPECT_EQ(read.object->PeekBinder(), nullptr);
}

} // namespace
} // namespace Sarnic
