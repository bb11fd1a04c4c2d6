// The "Controller" element of views: the factory by "type", the property table, and the
// last element winning, attached after the view's children exist.
#include <gtest/gtest.h>

#include "ControllerTestSupport.h"

namespace Sarnic::Test {
namespace {

TEST(ControllerMarkupTest, AnElementWithoutAKnownTypeMakesNoController)
{
    for (const char* markup : {
             "<View><Controller type='Nothing'/></View>",
             "<View><Controller id='x'/></View>",
             "<View><Controller type='testcontrol'/></View>", // names are case-sensitive
             "<View><Controller type='Controller'/></View>",  // the base is abstract
         }) {
        // A controller that cannot be made does not fail its view: the view exists and its
        // controller is null.
        MarkupView view(markup);
        ASSERT_TRUE(view.get()) << markup;
        EXPECT_EQ(view->GetController(), nullptr) << markup;
    }
}

TEST(ControllerMarkupTest, LoadAttributesGetsEveryAttributeButTypeAsStrings)
{
    MarkupView view("<View><Controller type='TestControl' id='c1' caption='Hello' size='3'/></View>");
    auto* controller = view.ControllerAs<LogController>();
    ASSERT_TRUE(controller);
    EXPECT_STREQ(controller->GetID(), "c1");
    EXPECT_EQ(controller->loads, 1);
    const SNData& table = controller->attributes;
    ASSERT_TRUE(table.IsTable());
    // The markup has four attributes and the table three: "type" is left out, while "id" can be
    // read both here and through GetID.
    EXPECT_EQ(table.NamedSize(), 3u);
    EXPECT_TRUE(table.Find("type").IsNil());
    EXPECT_EQ(table.Find("id").GetString(), "c1");
    EXPECT_EQ(table.Find("caption").GetString(), "Hello");
    EXPECT_TRUE(table.Find("size").IsString()) << "numbers stay text";
}

TEST(ControllerMarkupTest, TheLastControllerElementWinsAndIsAttachedAfterTheChildren)
{
    // The unknown type of "third" makes no controller, so it does not displace "second", the last
    // one that could be made. "late" comes after the controller elements, so the view has to go on
    // reading children once it has met them.
    MarkupView view("<View>"
                    "<Controller type='TestControl' id='first'/>"
                    "<Controller type='TestControl' id='second'/>"
                    "<Controller type='Unknown' id='third'/>"
                    "<View id='late'/>"
                    "</View>");
    auto* controller = view.ControllerAs<LogController>();
    ASSERT_TRUE(controller);
    EXPECT_STREQ(controller->GetID(), "second");
    EXPECT_EQ(controller->GetView(), view.get());
    // The log holds a single entry, so "second" was attached exactly once.
    EXPECT_EQ(controller->ownLog, "attached;");
    EXPECT_NE(view->GetChild("late"), nullptr);
}

} // namespace
} // namespace Sarnic::Test
