// The input-focus registry and the container's keyboard path: keys reach the focused
// object and then the default window procedure; losing the window focus ends it.
#include "References.h"
#include "ContainerFixture.h"
#include "elements/InputFocus.h"
#include "elements/InputableUIObject.h"

namespace Sarnic::Test {
namespace {

// Takes and gives up the focus through the registry, as the rich-edit field does.
class TestField : public InputableUIObject, public Creator<TestField> {
public:
    static constexpr char TypeName[] = "TestField";

    WinContainer* container = nullptr;
    std::string log;

    bool Draw(snGraphicCanvas*, const SNRect&, uint8_t) override { return true; }
    bool HandleInput(uint32_t message, uintptr_t wParam, intptr_t, bool&) override
    {
        log += "input " + std::to_string(message) + " " + std::to_string(wParam) + ";";
        return true;
    }
    bool SetFocus(bool focus) override
    {
        log += focus ? "focus;" : "blur;";
        InputFocus::SetFocusObject(container, focus ? this : nullptr);
        return true;
    }

private:
    friend class Creator<TestField>;
    TestField() : InputableUIObject(TypeName) {}
};

class InputFocusTest : public ContainerFixture {
protected:
    void SetUp() override
    {
        ContainerFixture::SetUp();
        for (RefPtr<TestField>& f : fields) {
            f = AdoptRef(TestField::CreateInstance());
            f->container = container;
        }
    }

    RefPtr<TestField> fields[2];
};

TEST_F(InputFocusTest, KeysReachTheFocusedObjectAndTheDefaultProcedure)
{
    fields[0]->SetFocus(true);
    SendMessageW(hwnd, WM_KEYDOWN, 'A', 0);
    SendMessageW(hwnd, WM_CHAR, 'a', 0);
    SendMessageW(hwnd, WM_IME_CHAR, 'z', 0);
    EXPECT_EQ(fields[0]->log, "focus;input 256 65;input 258 97;input 646 122;");
    // The default procedure turns WM_IME_CHAR into a posted WM_CHAR. It is taken from the
    // queue rather than dispatched: test programs running at the same time can move the
    // desktop's focus, and a window that loses it hands keys to no object.
    MSG posted{};
    EXPECT_TRUE(PeekMessageW(&posted, hwnd, WM_CHAR, WM_CHAR, PM_REMOVE));
    EXPECT_EQ(posted.wParam, WPARAM('z'));
}

TEST_F(InputFocusTest, AfterTheWindowLosesTheFocusKeysReachNoObject)
{
    fields[0]->SetFocus(true);
    SendMessageW(hwnd, WM_KILLFOCUS, 0, 0);
    SendMessageW(hwnd, WM_CHAR, 'a', 0);
    EXPECT_EQ(fields[0]->log, "focus;blur;");
    fields[1]->SetFocus(true);
    SendMessageW(hwnd, WM_CHAR, 'b', 0);
    EXPECT_EQ(fields[1]->log, "focus;input 258 98;");
}

TEST_F(InputFocusTest, AnotherObjectTakingTheFocusKeepsIt)
{
    fields[0]->SetFocus(true);
    fields[1]->SetFocus(true);
    // The first one's own request to give up the focus must not take it from the second.
    EXPECT_EQ(fields[0]->log, "focus;blur;");
    EXPECT_EQ(fields[1]->log, "focus;");
    SendMessageW(hwnd, WM_CHAR, 'c', 0);
    EXPECT_EQ(fields[1]->log, "focus;input 258 99;");
    EXPECT_EQ(fields[0]->log, "focus;blur;");
}

TEST_F(InputFocusTest, SettingTheSameObjectAgainChangesNothing)
{
    EXPECT_TRUE(InputFocus::SetFocusObject(container, fields[0].get()));
    EXPECT_TRUE(InputFocus::SetFocusObject(container, fields[0].get()));
    EXPECT_EQ(fields[0]->log, "");
    EXPECT_FALSE(InputFocus::SetFocusObject(nullptr, fields[0].get()));
    bool handled = true;
    EXPECT_FALSE(InputFocus::DispatchInput(nullptr, WM_CHAR, 'x', 0, handled));
    InputFocus::SetFocusObject(container, nullptr);
    EXPECT_TRUE(InputFocus::DispatchInput(container, WM_CHAR, 'x', 0, handled));
    EXPECT_EQ(fields[0]->log, "blur;");
}

TEST_F(InputFocusTest, TheRegistryHoldsTheFocusedObjectUntilTheWindowGoes)
{
    fields[0]->SetFocus(true);
    EXPECT_EQ(References(*fields[0]), 2); // the test's and the registry's
    DestroyWindow(hwnd);
    EXPECT_EQ(fields[0]->log, "focus;blur;");
    EXPECT_EQ(References(*fields[0]), 1);
}

TEST_F(InputFocusTest, ContainersKeepTheirOwnFocusedObjects)
{
    WinContainer other;
    HWND otherHwnd = other.Create(nullptr, SNRect(0, 0, 20, 20));
    fields[1]->container = &other;
    fields[0]->SetFocus(true);
    fields[1]->SetFocus(true);
    SendMessageW(hwnd, WM_CHAR, '1', 0);
    SendMessageW(otherHwnd, WM_CHAR, '2', 0);
    EXPECT_EQ(fields[0]->log, "focus;input 258 49;");
    EXPECT_EQ(fields[1]->log, "focus;input 258 50;");
    DestroyWindow(otherHwnd);
}

} // namespace
} // namespace Sarnic::Test
