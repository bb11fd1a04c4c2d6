// "DragOut": the view's picture, with per-pixel alpha, goes to the system's drag loop with
// the hot spot, the size and the text; a system without one starts no drag.
#include <string>

#include <gtest/gtest.h>

#include "ScriptTest.h"
#include "ViewTestSupport.h"
#include "object/DragRunner.h"
#include "object/ScriptObject.h"

namespace Sarnic {
namespace {

using namespace Test;

// Fills what it is asked to draw with opaque red.
class RedPatch : public TestObject {
public:
    static RedPatch* Make() { return new RedPatch(); }
    bool Draw(snGraphicCanvas* canvas, const SNRect& clip, uint8_t) override
    {
        // The clip is filled edge to edge with a plain copy, so the alpha byte is written along
        // with the colour and a pixel can be compared as one 32-bit value.
        const snGraphicRect r{clip.left, clip.top, clip.right, clip.bottom};
        FillSolidRectEx(canvas, 0xFFFF0000u, &r, SN_GRAPHIC_FILL_COPY);
        return true;
    }
};

// What the drag loop was given.
struct Drag {
    int calls = 0;
    int32_t hotX = 0, hotY = 0, width = 0, height = 0;
    // The marker for a null text, which keeps it apart from an empty string.
    std::string text = "<none>";
    uint32_t inside = 0, outside = 0;
};
// Global because RecordDrag is installed as a plain function and gets no context argument. SetUp
// resets it, so no test sees the values of the one before.
Drag g_drag;

// Locks the area given by the size in g_drag, so the width and height must be recorded before the
// call. A failed lock yields 0xDEADBEEF, which matches neither pixel value the test expects.
uint32_t PixelAt(snGraphicCanvas* canvas, int x, int y)
{
    snGraphicLock lock{};
    const snGraphicRect whole{0, 0, g_drag.width, g_drag.height};
    if (!LockCanvasBits(canvas, &lock, &whole))
        return 0xDEADBEEF;
    // The pitch counts bytes, so the row is found on a char pointer and only then is x applied in
    // 32-bit pixels.
    const uint32_t pixel = reinterpret_cast<const uint32_t*>(
        static_cast<const char*>(lock.bits) + y * lock.pitch)[x];
    UnlockCanvasBits(canvas, &whole);
    return pixel;
}

void RecordDrag(snGraphicCanvas* image, int32_t hotX, int32_t hotY, int32_t width,
                int32_t height, const char* text)
{
    ++g_drag.calls;
    g_drag.hotX = hotX;
    g_drag.hotY = hotY;
    g_drag.width = width;
    g_drag.height = height;
    g_drag.text = text ? text : "<none>";
    // The patch covers 10 to 20 in both directions, so (12, 12) falls on it and (2, 2) on bare
    // picture. The pixels are read during the call, while the image is at hand.
    g_drag.inside = PixelAt(image, 12, 12);
    g_drag.outside = PixelAt(image, 2, 2);
}

class ViewDragTest : public ScriptTest {
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        RegisterViewClass();
        AddNew(*view, RedPatch::Make())->SetRect(SNRect(10, 10, 20, 20), true);
        // The view becomes the script global "dragged", which is how the script lines in the tests
        // reach DragOut.
        PushObject(state, view.get());
        lua_setglobal(state, "dragged");
        g_drag = Drag();
        // The runner outlives a single test, so the one found here is kept and TearDown puts it
        // back.
        previous_ = GetDragRunner();
        SetDragRunner(&RecordDrag);
    }
    void TearDown() override
    {
        SetDragRunner(previous_);
        // Clearing the global runs a script, so it has to come before the base class tears down.
        Run("dragged = nil");
        ScriptTest::TearDown();
    }

    const RefPtr<View> view = AdoptRef(NewView(40, 30));
    DragRunner previous_ = nullptr;
};

TEST_F(ViewDragTest, TheDragGetsThePictureHotSpotSizeAndText)
{
    EXPECT_TRUE(Run("dragged:DragOut(5, 7, 'abc')").empty());
    EXPECT_EQ(g_drag.calls, 1);
    EXPECT_EQ(g_drag.hotX, 5);
    EXPECT_EQ(g_drag.hotY, 7);
    EXPECT_EQ(g_drag.width, 40);
    EXPECT_EQ(g_drag.height, 30);
    EXPECT_EQ(g_drag.text, "abc");
    EXPECT_EQ(g_drag.inside, 0xFFFF0000u);
    EXPECT_EQ(g_drag.outside, 0u) << "the rest of the picture is transparent";
}

TEST_F(ViewDragTest, ArgumentsAreReadLeniently)
{
    struct Case {
        const char* call;
        int32_t hotX, hotY;
        const char* text;
    };
    // Anything that is no number counts as 0 and a numeric string as its number, so 'x' and {}
    // give 0 and '4' gives 4. The text accepts a number, 42 becoming "42", and nil leaves it null.
    // A drag overwrites the whole record, so nothing is reset between cases.
    const Case cases[] = {
        {"dragged:DragOut()", 0, 0, "<none>"},
        {"dragged:DragOut(3)", 3, 0, "<none>"},
        {"dragged:DragOut('x', {}, 42)", 0, 0, "42"},
        {"dragged:DragOut('4', 2, nil)", 4, 2, "<none>"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Run(c.call).empty()) << c.call;
        EXPECT_EQ(g_drag.hotX, c.hotX) << c.call;
        EXPECT_EQ(g_drag.hotY, c.hotY) << c.call;
        EXPECT_EQ(g_drag.text, c.text) << c.call;
    }
    // Called with a dot, the function gets no self argument, and that is reported as one error.
    EXPECT_EQ(Run("dragged.DragOut()").size(), 1u) << "the view itself is still checked";
}

TEST_F(ViewDragTest, WithoutADragLoopNothingStarts)
{
    SetDragRunner(nullptr);
    EXPECT_TRUE(Run("dragged:DragOut(1, 1, 'x')").empty());
    EXPECT_EQ(g_drag.calls, 0);
}

TEST_F(ViewDragTest, AnEmptyViewStillRuns)
{
    const auto empty = AdoptRef(NewView(0, 0));
    empty->DragOut(0, 0, nullptr);
    EXPECT_EQ(g_drag.calls, 1);
    EXPECT_EQ(g_drag.width, 0);
}

} // namespace
} // namespace Sarnic
