// The combo box: the floating drop-down list, the button that toggles it, and selections
// copied into "SelectItem".
#include <string>

#include <gtest/gtest.h>

#include "ControlsTestSupport.h"
#include "elements/Text.h"

namespace Sarnic::Test {
namespace {

// In a root of 300 x 300: the combo at (0, 0, 120, 20) with the selection (0, 0, 100, 20),
// the button (100, 0, 120, 20) and the list below, (0, 20, 120, 120), with a list-view
// controller unless the list's controller type is given.
std::string ComboMarkup(const char* listController = "ListView")
{
    // The controller type is spliced in between two literals. The template and "SelectItem" hold
    // texts with the same ids, "Name" and "Price", and these are also the keys of the item values.
    return std::string(
               "<View size='300,300'><View id='combo' size='120,20'>"
               "<View id='SelectItem' size='100,20'><Text id='Name' size='60,20'/>"
               "<Text id='Price' size='40,20' margin='60,0,0,0'/></View>"
               "<View id='DropDownButton' size='20,20' margin='100,0,0,0'/>"
               "<View id='DropDownList' size='120,100' margin='0,20,0,0'>"
               "<Template id='ListItem' size='120,20'><Text id='Name' size='60,20'/>"
               "<Text id='Price' size='40,20' margin='60,0,0,0'/></Template>"
               "<Controller type='") +
           listController + "'/></View><Controller type='ComboBox'/></View></View>";
}

class ComboBoxControllerTest : public testing::Test {
protected:
    void SetUp() override
    {
        root = ReadView(ComboMarkup());
        combo = root->GetChildView("combo");
        dropDown = combo->GetChildView("DropDownList");
        list = ControllerOf<ListViewController>(*dropDown);
        // A fatal failure in SetUp keeps the test body from running, so the tests may use the list
        // without checking it.
        ASSERT_NE(ControllerOf<ComboBoxController>(*combo), nullptr);
        ASSERT_NE(list, nullptr);
        for (const char* name : {"apple", "pear", "plum"}) {
            SNData value = SNData::MakeTable();
            value["Name"] = name;
            // The price is the length of the name: 5 for "apple", 4 for both "pear" and "plum", so
            // only the name tells the last two apart.
            value["Price"] = static_cast<int32_t>(std::string(name).size());
            list->AddItem(value);
        }
    }

    std::string Selection() const
    {
        // The two texts are joined by one space: "pear 4" after a selection, and a lone space
        // while both are empty.
        View* target = combo->GetChildView("SelectItem");
        return static_cast<Text*>(target->GetChild("Name"))->GetText() + " " +
               static_cast<Text*>(target->GetChild("Price"))->GetText();
    }

    // Raises the event on the list's view without mouse input, so a test can choose the type of
    // each field and even the address of the name.
    void RaiseSelection(const SNData& index, const SNData& selected,
                        const char* name = ListViewController::kSelectItemEvent)
    {
        SNData value = SNData::MakeTable();
        value["Index"] = index;
        value["Selected"] = selected;
        dropDown->RaiseCustomEvent(name, value);
    }

    // The root reference holds the tree. The three plain pointers below lead into it and own
    // nothing, so they must not be used after it is gone.
    RefPtr<View> root;
    View* combo = nullptr;
    View* dropDown = nullptr;
    ListViewController* list = nullptr;
};

TEST_F(ComboBoxControllerTest, TheListFloatsHiddenAndTheButtonTogglesIt)
{
    EXPECT_TRUE(dropDown->GetFloating());
    EXPECT_FALSE(dropDown->GetVisible());
    Mouse mouse(*root);
    mouse.Click(110, 10);
    EXPECT_TRUE(dropDown->GetVisible());
    mouse.Click(110, 10, 2);
    EXPECT_FALSE(dropDown->GetVisible());
}

TEST_F(ComboBoxControllerTest, ASelectedItemsValueGoesToSelectItemAndTheListStaysOpen)
{
    Mouse mouse(*root);
    mouse.Click(110, 10);
    // The floating list is hit above everything: row 1 lies at y 40 .. 60 of the root.
    mouse.Click(30, 50);
    EXPECT_EQ(Selection(), "pear 4");
    EXPECT_TRUE(dropDown->GetVisible());
    // Rows are 20 high and the list starts at y 20, so y 70 lies 50 into it, in row 2, "plum".
    mouse.Click(30, 70);
    EXPECT_EQ(Selection(), "plum 4");
    // Clicking the selected item again selects nothing new.
    static_cast<Text*>(combo->GetChildView("SelectItem")->GetChild("Name"))->SetValue("x");
    mouse.Click(30, 70);
    // A second copy would have put "plum" back over the "x"; the price was not changed by hand.
    EXPECT_EQ(Selection(), "x 4");
}

TEST_F(ComboBoxControllerTest, OnlyTrueSelectionsOfExistingItemsCount)
{
    struct Case {
        SNData index, selected;
        const char* selection;
    };
    const Case cases[] = {
        {SNData(2), SNData(true), "plum 4"},
        {SNData("0"), SNData(true), "apple 5"}, // numeric text counts
        {SNData(1.9), SNData(true), "pear 4"},  // truncated
        {SNData(0), SNData(false), "pear 4"},
        {SNData(0), SNData(1), "pear 4"},       // not a boolean
        {SNData("first"), SNData(true), "pear 4"},
        {SNData(3), SNData(true), "pear 4"},    // no such item
        {SNData(-1), SNData(true), "pear 4"},
    };
    // The cases run in order on one combo, and a refused event shows as the previous text staying.
    // After index 1.9 has selected row 1, the refused events with index 0 would give "apple 5" if
    // they counted.
    for (const Case& c : cases) {
        RaiseSelection(c.index, c.selected);
        EXPECT_EQ(Selection(), c.selection) << c.index.ToString() << " " << c.selection;
    }
    // The same name at another address is another event.
    const std::string copy = ListViewController::kSelectItemEvent;
    // Index 2 would give "plum 4" if names were compared as text. The event is matched by pointer,
    // so code that raises it has to pass the constant itself.
    RaiseSelection(SNData(2), SNData(true), copy.c_str());
    EXPECT_EQ(Selection(), "pear 4");
}

TEST_F(ComboBoxControllerTest, AReplacedControllerLetsGoOfTheParts)
{
    // Removing the controller ends both links: the button no longer toggles the list, and the
    // list's event no longer fills "SelectItem".
    combo->SetController(nullptr);
    Mouse mouse(*root);
    mouse.Click(110, 10);
    EXPECT_FALSE(dropDown->GetVisible());
    RaiseSelection(SNData(1), SNData(true));
    EXPECT_EQ(Selection(), " ");
}

TEST(ComboBoxControllerMarkupTest, AListWithoutAListControllerIsIgnored)
{
    RefPtr<View> root = ReadView(ComboMarkup("Button"));
    View* combo = root->GetChildView("combo");
    View* dropDown = combo->GetChildView("DropDownList");
    SNData value = SNData::MakeTable();
    value["Index"] = 0;
    value["Selected"] = true;
    // The event itself is well formed, with the right constant, index 0 and a true flag, so it is
    // the list's controller type that keeps the text empty.
    dropDown->RaiseCustomEvent(ListViewController::kSelectItemEvent, value);
    EXPECT_EQ(static_cast<Text*>(combo->GetChildView("SelectItem")->GetChild("Name"))->GetText(),
              "");
}

TEST(ComboBoxControllerMarkupTest, StyleIsKeptAndChangesNothingElse)
{
    // This view has no button, list or "SelectItem", and the controller is made all the same.
    RefPtr<View> combo = ReadView("<View><Controller type='ComboBox'/></View>");
    auto* controller = ControllerOf<ComboBoxController>(*combo);
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->GetStyle(), 0);
    controller->SetStyle(3);
    EXPECT_EQ(controller->GetStyle(), 3);
}

} // namespace
} // namespace Sarnic::Test
