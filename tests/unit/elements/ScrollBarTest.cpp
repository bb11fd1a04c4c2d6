// The self-drawn scroll bar: its areas, the thumb arithmetic, what clicks raise, how it
// draws, and how a view places a field's bar.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/RefPtr.h"
#include "elements/ScrollBar.h"
#include "object/View.h"
#include "snGraphic.h"

namespace Sarnic::Test {
namespace {

RefPtr<ScrollBar> NewBar(const SNRect& rect)
{
    auto bar = AdoptRef(ScrollBar::CreateInstance());
    bar->SetRect(rect, false);
    return bar;
}

// Records which of the four events a click raised.
struct AreaLog : public Subscriber {
    std::string text;
    void PageUp(ScrollBar*) { text += "page-up;"; }
    void PageDown(ScrollBar*) { text += "page-down;"; }
    void LineUp(ScrollBar*) { text += "line-up;"; }
    void LineDown(ScrollBar*) { text += "line-down;"; }

    void Listen(ScrollBar& bar)
    {
        bar.OnPageUp.Add(MakeDelegate(this, &AreaLog::PageUp));
        bar.OnPageDown.Add(MakeDelegate(this, &AreaLog::PageDown));
        bar.OnLineUp.Add(MakeDelegate(this, &AreaLog::LineUp));
        bar.OnLineDown.Add(MakeDelegate(this, &AreaLog::LineDown));
    }
};

// Counts the OnClick events of an object.
struct ClickCount : public Subscriber {
    int count = 0;
    void Clicked(const UIObject*, unsigned) { ++count; }
};

TEST(ScrollBarTest, AreasFollowTheBarsRectangle)
{
    struct Case {
        SNRect bar;
        SNRect up, down, track;
    };
    const Case cases[] = {
        {{0, 0, 20, 100}, {0, 0, 20, 20}, {0, 80, 20, 100}, {0, 20, 20, 80}},
        {{30, 5, 50, 105}, {30, 5, 50, 25}, {30, 85, 50, 105}, {30, 25, 50, 85}},
        // Shorter than two arrows: the arrows overlap and the track is inverted.
        {{0, 0, 20, 30}, {0, 0, 20, 20}, {0, 10, 20, 30}, {0, 20, 20, 10}},
    };
    for (const Case& c : cases) {
        auto bar = NewBar(c.bar);
        EXPECT_EQ(bar->GetUpArrowRect(), c.up);
        EXPECT_EQ(bar->GetDownArrowRect(), c.down);
        EXPECT_EQ(bar->GetTrackRect(), c.track);
    }
}

TEST(ScrollBarTest, ThumbIsStartAndEndOverRangeInsideTheTrack)
{
    struct Case {
        int32_t range, start, end;
        int32_t top, bottom;
    };
    // Track (0, 20, 20, 80): 60 high.
    const Case cases[] = {
        {100, 25, 50, 35, 50},  // 35.5 -> 35, 50.5 -> 50
        {100, 0, 100, 20, 80},  // the whole track
        {100, -50, 200, 20, 80}, // clamped to the track
        {3, 1, 2, 40, 60},
        {100, 50, 50, 50, 50},  // an empty thumb
        {0, 10, 20, 20, 20},    // no range: no thumb, at the track's top
        {-100, 25, 50, 20, 20}, // a negative range turns the thumb over; it stays inside
        {1, 2000000000, 2100000000, 80, 80},
    };
    for (const Case& c : cases) {
        auto bar = NewBar(SNRect(0, 0, 20, 100));
        bar->SetScrollState(c.range, c.start, c.end);
        const SNRect thumb = bar->GetThumbRect();
        EXPECT_EQ(thumb, SNRect(0, c.top, 20, c.bottom))
            << c.range << " " << c.start << " " << c.end;
    }
}

TEST(ScrollBarTest, TooShortATrackCountsAsOnePixel)
{
    // Track (0, 20, 20, 20): height 0 is taken as 1; the thumb stays inside.
    auto bar = NewBar(SNRect(0, 0, 20, 40));
    bar->SetScrollState(10, 0, 10);
    EXPECT_EQ(bar->GetThumbRect(), SNRect(0, 20, 20, 20));
}

TEST(ScrollBarTest, LeftClicksRaiseTheEventOfTheirArea)
{
    struct Case {
        int32_t range;
        SNPoint point; // the bar's own coordinates
        unsigned button;
        const char* raised;
    };
    // Bar at (10, 0) in its view, 20 x 100; thumb (rows 35 to 50) with range 100, 25..50.
    const Case cases[] = {
        {100, {5, 0}, 1, "line-up;"},
        {100, {5, 19}, 1, "line-up;"},
        {100, {5, 80}, 1, "line-down;"},
        {100, {5, 99}, 1, "line-down;"},
        {100, {5, 20}, 1, "page-up;"},
        {100, {5, 34}, 1, "page-up;"},
        {100, {5, 35}, 1, ""}, // on the thumb
        {100, {5, 49}, 1, ""},
        {100, {5, 50}, 1, ""}, // the thumb's bottom row
        {100, {5, 51}, 1, "page-down;"},
        {100, {5, 79}, 1, "page-down;"},
        {0, {5, 20}, 1, "page-down;"}, // no range: every track click is below the thumb
        {0, {5, 79}, 1, "page-down;"},
        {100, {5, 0}, 2, ""},  // only the left button counts
        {100, {5, 60}, 2, ""},
        {100, {25, 60}, 1, ""}, // beside the bar
    };
    for (const Case& c : cases) {
        auto bar = NewBar(SNRect(10, 0, 30, 100));
        bar->SetScrollState(c.range, 25, 50);
        AreaLog log;
        log.Listen(*bar);
        ClickCount clicks;
        bar->OnClick.Add(MakeDelegate(&clicks, &ClickCount::Clicked));
        bool handled = false;
        bar->DispatchClick(c.point, c.button, handled);
        EXPECT_EQ(log.text, c.raised) << c.range << " " << c.point.x << "," << c.point.y << " "
                                      << c.button;
        EXPECT_EQ(clicks.count, 0);
        EXPECT_TRUE(handled);
    }
}

TEST(ScrollBarTest, TheUpArrowWinsWhereTheArrowsOverlap)
{
    auto bar = NewBar(SNRect(0, 0, 20, 30));
    AreaLog log;
    log.Listen(*bar);
    bool handled = false;
    bar->DispatchClick(SNPoint(5, 15), 1, handled);
    bar->DispatchClick(SNPoint(5, 25), 1, handled);
    EXPECT_EQ(log.text, "line-up;line-down;");
}

TEST(ScrollBarTest, AClickInsideAViewReachesTheBarAndNotTheView)
{
    auto view = AdoptRef(View::CreateInstance());
    view->SetSize(SNSize(100, 100), false);
    auto bar = NewBar(SNRect(80, 0, 100, 100));
    view->AddChild(bar.get());
    bar->SetRect(SNRect(80, 0, 100, 100), true);
    AreaLog log;
    log.Listen(*bar);
    ClickCount viewClicks;
    view->OnClick.Add(MakeDelegate(&viewClicks, &ClickCount::Clicked));
    bool handled = false;
    view->DispatchClick(SNPoint(90, 90), 1, handled);
    view->DispatchClick(SNPoint(90, 50), 2, handled);
    EXPECT_EQ(log.text, "line-down;");
    EXPECT_EQ(viewClicks.count, 0);
}

uint32_t PixelAt(snGraphicCanvas* canvas, int32_t x, int32_t y)
{
    snGraphicLock lock{};
    const snGraphicRect one{x, y, x + 1, y + 1};
    if (!LockCanvasBits(canvas, &lock, &one))
        return 0;
    const uint32_t pixel = *static_cast<const uint32_t*>(lock.bits);
    UnlockCanvasBits(canvas, &one);
    return pixel;
}

TEST(ScrollBarTest, DrawsArrowsTrackAndThumbInItsOwnCoordinates)
{
    // The bar sits at (30, 10) in its view; the canvas stands for its own coordinates.
    snGraphicCanvas* canvas = CreateCanvas(20, 100, 0);
    ASSERT_NE(canvas, nullptr);
    auto bar = NewBar(SNRect(30, 10, 50, 110));
    EXPECT_TRUE(bar->Draw(canvas, SNRect(0, 0, 20, 100), 255));
    EXPECT_EQ(PixelAt(canvas, 10, 0), 0xFF00FF00u);
    EXPECT_EQ(PixelAt(canvas, 10, 99), 0xFF00FF00u);
    EXPECT_EQ(PixelAt(canvas, 10, 40), 0xFF333333u); // no range: no thumb

    bar->SetScrollState(100, 25, 50);
    EXPECT_TRUE(bar->Draw(canvas, SNRect(0, 0, 20, 100), 255));
    EXPECT_EQ(PixelAt(canvas, 10, 34), 0xFF333333u);
    EXPECT_EQ(PixelAt(canvas, 10, 35), 0xFFAAAAAAu);
    EXPECT_EQ(PixelAt(canvas, 10, 49), 0xFFAAAAAAu);
    EXPECT_EQ(PixelAt(canvas, 10, 50), 0xFF333333u);
    DeleteCanvas(canvas);
}

TEST(ScrollBarTest, DrawingStaysInsideTheClip)
{
    snGraphicCanvas* canvas = CreateCanvas(20, 100, 0);
    ASSERT_NE(canvas, nullptr);
    auto bar = NewBar(SNRect(0, 0, 20, 100));
    bar->Draw(canvas, SNRect(0, 40, 20, 60), 255);
    EXPECT_EQ(PixelAt(canvas, 10, 39), 0u);
    EXPECT_EQ(PixelAt(canvas, 10, 40), 0xFF333333u);
    EXPECT_EQ(PixelAt(canvas, 10, 60), 0u);
    DeleteCanvas(canvas);
}

// Counts what reaches the view from its children: a changed scroll state repaints the bar.
struct InvalidateLog : public Subscriber {
    std::vector<SNRect> rects;
    void Invalidated(const UIObject*, const SNRect& rect) { rects.push_back(rect); }
};

TEST(ScrollBarTest, ANewScrollStateRepaintsTheBarOnce)
{
    auto view = AdoptRef(View::CreateInstance());
    view->SetSize(SNSize(100, 100), false);
    auto bar = NewBar(SNRect(80, 0, 100, 100));
    view->AddChild(bar.get());
    bar->SetRect(SNRect(80, 0, 100, 100), true);
    InvalidateLog log;
    view->InvalidateEvent.Add(MakeDelegate(&log, &InvalidateLog::Invalidated));
    bar->SetScrollState(100, 0, 50);
    bar->SetScrollState(100, 0, 50);
    ASSERT_EQ(log.rects.size(), 1u);
    EXPECT_EQ(log.rects[0], SNRect(80, 0, 100, 100));
}

TEST(ScrollBarTest, AViewPlacesAFieldsBarAtTheFieldsRightEdge)
{
    auto view = AdoptRef(View::CreateInstance());
    view->SetSize(SNSize(300, 200), false);
    auto field = NewBar(SNRect(10, 20, 110, 170)); // any visual object stands for the field
    view->AddChild(field.get());
    field->SetRect(SNRect(10, 20, 110, 170), true);
    auto bar = AdoptRef(ScrollBar::CreateInstance());
    ASSERT_TRUE(AddScrollBarBeside(*view, *bar, *field));
    EXPECT_EQ(bar->GetParent(), view.get());
    EXPECT_EQ(bar->GetRect(), SNRect(110, 20, 130, 170));
    // The margins follow, so the bar keeps its place when the view is laid out again.
    view->Relayout();
    EXPECT_EQ(bar->GetRect(), SNRect(110, 20, 130, 170));
    // A bar that has a parent already is refused.
    EXPECT_FALSE(AddScrollBarBeside(*view, *bar, *field));
}

} // namespace
} // namespace Sarnic::Test
