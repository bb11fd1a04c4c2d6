// The scroll-bar controllers: position and bounds, the step buttons, the thumb placed in
// the track, dragged and paged, along both axes.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ControlsTestSupport.h"

namespace Sarnic::Test {
namespace {

// A bar of 200 x 20 in a root of 300 x 300: the decrement button (0 .. 20), the track
// (20 .. 180), a thumb 20 long and the increment button (180 .. 200). The track and the
// increment button follow the bar's right edge. The vertical bar is the same turned.
std::string BarMarkup(bool horizontal)
{
    auto rect = [horizontal](int along, int length, int alongEnd) {
        const std::string size = horizontal ? std::to_string(length) + ",20"
                                            : "20," + std::to_string(length);
        const std::string margin = horizontal ? std::to_string(along) + ",0," +
                                                    std::to_string(alongEnd) + ",0"
                                              : "0," + std::to_string(along) + ",0," +
                                                    std::to_string(alongEnd);
        return "size='" + size + "' margin='" + margin + "'";
    };
    const std::string stretch = horizontal ? "7" : "11"; // both ends along the axis
    const std::string atEnd = horizontal ? "6" : "9";    // the far end only
    return "<View size='300,300'><View id='bar' " + rect(0, 200, 0) + ">" +
           "<View id='DecButton' " + rect(0, 20, 180) + "/>" +
           "<View id='Track' " + rect(20, 160, 20) + " anchors='" + stretch + "'/>" +
           "<View id='Thumb' " + rect(20, 20, 160) + "/>" +
           "<View id='IncButton' " + rect(180, 20, 0) + " anchors='" + atEnd + "'/>" +
           "<Controller type='" + (horizontal ? "HorzScrollBar" : "VertScrollBar") +
           "'/></View></View>";
}

class ScrollBarControllerTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        root = ReadView(BarMarkup(Horizontal()));
        view = root->GetChildView("bar");
        ASSERT_NE(view, nullptr);
        bar = Horizontal() ? static_cast<ScrollBarController*>(
                                 ControllerOf<HScrollBarController>(*view))
                           : ControllerOf<VScrollBarController>(*view);
        ASSERT_NE(bar, nullptr);
        events = std::make_unique<EventLog>(*view);
    }

    bool Horizontal() const { return GetParam(); }
    // A root point at the distance along the bar, in the middle across it.
    SNPoint At(int32_t along) const
    {
        return Horizontal() ? SNPoint(along, 10) : SNPoint(10, along);
    }
    int32_t ThumbStart() const
    {
        const SNRect r = view->GetChildView("Thumb")->GetRect();
        return Horizontal() ? r.left : r.top;
    }
    int32_t Events() const
    {
        const std::string text = events->Take();
        int32_t count = 0;
        for (size_t at = text.find("OnPositionChange"); at != std::string::npos;
             at = text.find("OnPositionChange", at + 1))
            ++count;
        return count;
    }

    RefPtr<View> root;
    View* view = nullptr;
    ScrollBarController* bar = nullptr;
    std::unique_ptr<EventLog> events;
};

TEST_P(ScrollBarControllerTest, PositionIsClampedAndEveryRequestedChangeIsRaised)
{
    struct Op {
        const char* what; // inc, dec, rdec (right button), pos, min, max
        int32_t value;
        int32_t position;
        int32_t raised;
    };
    const std::vector<Op> ops = {
        {"inc", 0, 1, 1},
        {"pos", 150, 100, 1},
        {"inc", 0, 100, 1}, // clamped back to the old position: still raised
        {"pos", 100, 100, 0},
        {"max", 50, 100, 0}, // bounds never clamp by themselves
        {"pos", 70, 50, 1},
        {"dec", 0, 49, 1},
        {"rdec", 0, 48, 1}, // any button steps
        {"min", 10, 48, 0},
        {"pos", 0, 10, 1},
        {"min", 60, 10, 0},
        {"max", 40, 10, 0},
        {"pos", 50, 60, 1}, // a maximum below the minimum ends at the minimum
        {"pos", INT32_MIN, 60, 1},
    };
    Mouse mouse(*root);
    for (const Op& op : ops) {
        const std::string what = op.what;
        if (what == "inc")
            mouse.Click(At(190).x, At(190).y);
        else if (what == "dec" || what == "rdec")
            mouse.Click(At(10).x, At(10).y, what == "rdec" ? 2 : 1);
        else if (what == "pos")
            bar->SetPosition(op.value);
        else if (what == "min")
            bar->SetMin(op.value);
        else if (what == "max")
            bar->SetMax(op.value);
        EXPECT_EQ(bar->GetPosition(), op.position) << what << " " << op.value;
        EXPECT_EQ(Events(), op.raised) << what << " " << op.value;
    }
    EXPECT_EQ(bar->GetMin(), 60);
    EXPECT_EQ(bar->GetMax(), 40);
}

TEST_P(ScrollBarControllerTest, TheThumbStandsInTheTrackWhereThePositionPutsIt)
{
    struct Case {
        int32_t min, max, position;
        int32_t start; // of the thumb, along the axis
    };
    // The track is 160 long and the thumb 20: it travels 140 from 20.
    const Case cases[] = {
        {0, 100, 0, 20},   {0, 100, 100, 160}, {0, 100, 50, 90},  {0, 100, 33, 66},
        {-50, 50, 0, 90},  {0, 1000, 1, 20},   {0, 3, 1, 67},     {0, 0, 0, 20},
        {60, 40, 50, 20},  // no range: the thumb rests at the track's start
        {INT32_MIN, INT32_MAX, 0, 90},
    };
    for (const Case& c : cases) {
        bar->SetMin(c.min);
        bar->SetMax(c.max);
        bar->SetPosition(c.position);
        EXPECT_EQ(ThumbStart(), c.start) << c.min << " " << c.max << " " << c.position;
        bar->SetMin(INT32_MIN);
        bar->SetMax(INT32_MAX);
        bar->SetPosition(0);
    }
    // Only the thumb's place along the axis changes.
    const SNRect thumb = view->GetChildView("Thumb")->GetRect();
    EXPECT_EQ(Horizontal() ? thumb.top : thumb.left, 0);
    EXPECT_EQ(thumb.Size(), SNSize(20, 20));
}

TEST_P(ScrollBarControllerTest, DraggingTheThumbSetsThePosition)
{
    Mouse mouse(*root);
    // Grab the thumb 5 pixels into it and move it 70 pixels: half its travel.
    mouse.Press(At(25).x, At(25).y);
    mouse.Move(At(95).x, At(95).y);
    EXPECT_EQ(bar->GetPosition(), 50);
    EXPECT_EQ(ThumbStart(), 90);
    // Beyond the track's end, and back before its start.
    mouse.Move(At(290).x, At(290).y);
    EXPECT_EQ(bar->GetPosition(), 100);
    mouse.Move(At(-40).x, At(-40).y);
    EXPECT_EQ(bar->GetPosition(), 0);
    mouse.Move(At(60).x, At(60).y);
    EXPECT_EQ(bar->GetPosition(), 25);
    EXPECT_EQ(Events(), 4);
    // A move by less than one unit changes nothing and raises nothing.
    mouse.Move(At(60).x, At(60).y);
    EXPECT_EQ(Events(), 0);
    mouse.Release(At(60).x, At(60).y);
    mouse.Move(At(150).x, At(150).y);
    EXPECT_EQ(bar->GetPosition(), 25);
    // The right button does not drag.
    mouse.Press(At(60).x, At(60).y, 2);
    mouse.Move(At(120).x, At(120).y);
    mouse.Release(At(120).x, At(120).y, 2);
    EXPECT_EQ(bar->GetPosition(), 25);
}

TEST_P(ScrollBarControllerTest, ALeftPressOnTheTrackPagesTowardsIt)
{
    Mouse mouse(*root);
    bar->SetPosition(50); // the thumb covers 90 .. 110
    struct Case {
        int32_t along;
        unsigned button;
        int32_t position;
    };
    const Case cases[] = {
        {150, 1, 60}, // after the thumb: up by a tenth of the range
        {30, 1, 50},  // before it: down
        {30, 2, 50},  // only the left button pages
        {110, 1, 60}, // the first row after the thumb (90 .. 110)
        {80, 1, 50},
    };
    for (const Case& c : cases) {
        mouse.Click(At(c.along).x, At(c.along).y, c.button);
        EXPECT_EQ(bar->GetPosition(), c.position) << c.along;
    }
    // A page is never less than one step.
    bar->SetMax(5);
    bar->SetPosition(5);
    mouse.Click(At(25).x, At(25).y);
    EXPECT_EQ(bar->GetPosition(), 4);
}

TEST_P(ScrollBarControllerTest, ALongerTrackPlacesTheThumbAgain)
{
    bar->SetPosition(100);
    EXPECT_EQ(ThumbStart(), 160);
    view->SetSize(Horizontal() ? SNSize(300, 20) : SNSize(20, 300), false);
    // The track now runs from 20 to 280.
    EXPECT_EQ(ThumbStart(), 260);
}

TEST_P(ScrollBarControllerTest, AReplacedControllerLetsGoOfTheParts)
{
    view->SetController(nullptr);
    Mouse mouse(*root);
    mouse.Click(At(190).x, At(190).y);
    mouse.Press(At(25).x, At(25).y);
    mouse.Move(At(95).x, At(95).y);
    mouse.Release(At(95).x, At(95).y);
    EXPECT_EQ(Events(), 0);
    EXPECT_EQ(ThumbStart(), 20);
}

INSTANTIATE_TEST_SUITE_P(BothAxes, ScrollBarControllerTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Horizontal" : "Vertical";
                         });

} // namespace
} // namespace Sarnic::Test
