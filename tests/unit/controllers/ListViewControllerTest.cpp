// The list view: items from the "ListItem" template, their values and places, selection
// and its events, and what happens to items that leave the list or outlive the controller.
#include <string>

#include <gtest/gtest.h>

#include "ControlsTestSupport.h"
#include "ListViewControllerTestAccess.h"
#include "elements/Text.h"

namespace Sarnic::Test {
namespace {

// A list of 100 x 200 at (0, 0) of a root of 300 x 300; items are 100 x 20 with the texts
// Name and Price.
const char kList[] =
    "<View size='300,300'><View id='list' size='100,200'>"
    "<Template id='ListItem' size='100,20'>"
    "<Text id='Name' value='?' size='60,20'/><Text id='Price' value='0' size='40,20'"
    " margin='60,0,0,0'/></Template>"
    "<Controller type='ListView'/></View></View>";

class ListViewControllerTest : public testing::Test {
protected:
    void SetUp() override
    {
        root = ReadView(kList);
        view = root->GetChildView("list");
        list = ControllerOf<ListViewController>(*view);
        ASSERT_NE(list, nullptr);
    }

    void AddItems(int count)
    {
        for (int i = 0; i < count; ++i) {
            SNData value = SNData::MakeTable();
            value["Name"] = "item " + std::to_string(i);
            list->AddItem(value);
        }
    }

    static std::string TextOf(View* item, const char* id)
    {
        UIObject* child = item ? item->GetChild(id) : nullptr;
        return child ? static_cast<Text*>(child)->GetText() : "<none>";
    }

    // A left click in the middle of the item's row.
    void ClickRow(int row, unsigned button = 1)
    {
        Mouse(*root).Click(50, row * 20 + 10, button);
    }

    RefPtr<View> root;
    View* view = nullptr;
    ListViewController* list = nullptr;
};

TEST_F(ListViewControllerTest, TheContainerFillsTheViewAndStacksTheItems)
{
    View* container = ListViewControllerTestAccess::GetItemContainer(*list);
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->GetParent(), view);
    EXPECT_EQ(container->GetRect(), SNRect(0, 0, 100, 200));
    AddItems(3);
    ASSERT_EQ(list->GetItemCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list->GetItem(i)->GetParent(), container);
        EXPECT_EQ(list->GetItem(i)->GetRect(), SNRect(0, 20 * i, 100, 20 * i + 20)) << i;
    }
    // The container follows the view, and the list layout the container.
    view->SetSize(SNSize(150, 240), false);
    EXPECT_EQ(container->GetRect(), SNRect(0, 0, 150, 240));
    EXPECT_EQ(list->GetItem(2)->GetRect(), SNRect(0, 40, 150, 60));
}

TEST_F(ListViewControllerTest, AnItemTakesTheTablesEntriesThatNameItsChildren)
{
    SNData value = SNData::MakeTable();
    value["Name"] = "x";
    value["Size"] = 3;
    list->AddItem(value);
    list->AddItem(SNData("not a table"));
    ASSERT_EQ(list->GetItemCount(), 2);
    EXPECT_EQ(TextOf(list->GetItem(0), "Name"), "x");
    EXPECT_EQ(TextOf(list->GetItem(0), "Price"), "0");
    EXPECT_EQ(list->GetItem(0)->GetChild("Size"), nullptr);
    EXPECT_EQ(TextOf(list->GetItem(1), "Name"), "?");
    // The item has no id of its own.
    EXPECT_STREQ(list->GetItem(0)->GetID(), "");
}

TEST_F(ListViewControllerTest, IndexesOutsideTheListAnswerNothing)
{
    AddItems(2);
    for (int32_t index : {-1, 2, 1 << 30, INT32_MIN})
        EXPECT_EQ(list->GetItem(index), nullptr) << index;
    list->DeleteItem(-1);
    list->DeleteItem(2);
    EXPECT_EQ(list->GetItemCount(), 2);
}

TEST_F(ListViewControllerTest, SelectionChangesAreRaisedInListOrder)
{
    struct Click {
        int row;
        unsigned button;
        const char* raised;
    };
    const Click clicks[] = {
        {2, 1, "OnSelectItem Index=2 Selected=true;"},
        // The new item stands before the old one: it is reported first.
        {0, 1, "OnSelectItem Index=0 Selected=true;OnSelectItem Index=2 Selected=false;"},
        {0, 1, ""}, // the selected item again
        {1, 2, "OnSelectItem Index=0 Selected=false;OnSelectItem Index=1 Selected=true;"},
        {5, 1, ""}, // below the last item: the container, not an item
    };
    AddItems(3);
    EventLog events(*view);
    for (const Click& click : clicks) {
        ClickRow(click.row, click.button);
        EXPECT_EQ(events.Take(), click.raised) << "row " << click.row;
    }
    EXPECT_FALSE(list->GetItem(0)->GetSelected());
    EXPECT_TRUE(list->GetItem(1)->GetSelected());
    EXPECT_FALSE(list->GetItem(2)->GetSelected());
}

TEST_F(ListViewControllerTest, DeletedItemsLeaveTheContainerAndTheirClicksDoNothing)
{
    AddItems(4);
    RefPtr<View> deleted(list->GetItem(1));
    ClickRow(1);
    list->DeleteItem(1);
    EXPECT_EQ(deleted->GetParent(), nullptr);
    EXPECT_EQ(list->GetItemCount(), 3);
    EXPECT_EQ(TextOf(list->GetItem(1), "Name"), "item 2");
    // The rest moved up, and their indexes with them.
    EXPECT_EQ(list->GetItem(1)->GetRect(), SNRect(0, 20, 100, 40));
    EventLog events(*view);
    bool handled = false;
    deleted->DispatchClick(SNPoint(5, 5), 1, handled);
    EXPECT_EQ(events.Take(), "");
    ClickRow(2);
    EXPECT_EQ(events.Take(), "OnSelectItem Index=2 Selected=true;");
}

TEST_F(ListViewControllerTest, ClearingEmptiesTheListAndTheViewAndLeavesItUsable)
{
    AddItems(3);
    RefPtr<View> old(list->GetItem(0));
    list->ClearItems();
    EXPECT_EQ(list->GetItemCount(), 0);
    EXPECT_EQ(old->GetParent(), nullptr);
    ASSERT_NE(ListViewControllerTestAccess::GetItemContainer(*list), nullptr);
    EXPECT_EQ(ListViewControllerTestAccess::GetItemContainer(*list)->GetFirstChild(), nullptr);
    EXPECT_EQ(ListViewControllerTestAccess::GetItemContainer(*list)->GetParent(), view);
    EventLog events(*view);
    bool handled = false;
    old->DispatchClick(SNPoint(5, 5), 1, handled);
    AddItems(1);
    EXPECT_EQ(list->GetItem(0)->GetRect(), SNRect(0, 0, 100, 20));
    ClickRow(0);
    EXPECT_EQ(events.Take(), "OnSelectItem Index=0 Selected=true;");
}

TEST_F(ListViewControllerTest, ItemsOutlivingTheirControllerNoLongerCallIt)
{
    AddItems(2);
    RefPtr<View> item(list->GetItem(0));
    // The view lets its controller go (and with it the last reference); the items stay.
    view->SetController(nullptr);
    EXPECT_EQ(item->GetParent()->GetParent(), view);
    EventLog events(*view);
    ClickRow(0);
    EXPECT_EQ(events.Take(), "");
    EXPECT_FALSE(item->GetSelected());

    // A new list controller makes its own container and knows none of the old items.
    auto fresh = AdoptRef(ControllerFactory::Instance().Create(ListViewController::TypeName));
    view->SetController(fresh.get());
    bool handled = false;
    item->DispatchClick(SNPoint(5, 5), 1, handled);
    EXPECT_EQ(events.Take(), "");
}

TEST_F(ListViewControllerTest, HandlersThatClearTheListDuringASelectionStopItsEvents)
{
    AddItems(3);
    ClickRow(2);
    struct Clearer : public Subscriber {
        ListViewController* list;
        std::string seen;
        void Raised(const UIObject*, const char*, const SNData& value)
        {
            seen += std::to_string(value.Find("Index").ToInteger()) + ";";
            list->ClearItems();
        }
    } clearer{{}, list, ""};
    view->OnEvent.Add(MakeDelegate(&clearer, &Clearer::Raised));
    ClickRow(0);
    // The deselection of item 2 would come second; item 2 is gone by then.
    EXPECT_EQ(clearer.seen, "0;");
    EXPECT_EQ(list->GetItemCount(), 0);
    view->OnEvent.Remove(MakeDelegate(&clearer, &Clearer::Raised));
}

TEST(ListViewControllerMarkupTest, WithoutATemplateAddItemDoesNothing)
{
    RefPtr<View> view = ReadView("<View size='100,100'><Controller type='ListView'/></View>");
    auto* list = ControllerOf<ListViewController>(*view);
    ASSERT_NE(list, nullptr);
    list->AddItem(SNData::MakeTable());
    EXPECT_EQ(list->GetItemCount(), 0);
}

TEST(ListViewControllerMarkupTest, FloatingViewsInsideItemsJoinTheRootsList)
{
    RefPtr<View> root = ReadView(
        "<View size='300,300'><View id='list' size='100,200'>"
        "<Template id='ListItem' size='100,30'><View id='tip' size='50,10' floating='true'/>"
        "</Template><Controller type='ListView'/></View></View>");
    auto* list = ControllerOf<ListViewController>(*root->GetChildView("list"));
    list->AddItem(SNData());
    list->AddItem(SNData());
    ASSERT_EQ(root->GetFloatingList().size(), 2u);
    EXPECT_EQ(root->GetFloatingList()[1], list->GetItem(1)->GetChildView("tip"));
    EXPECT_EQ(list->GetItem(1)->GetRect(), SNRect(0, 30, 100, 60));
}

} // namespace
} // namespace Sarnic::Test
