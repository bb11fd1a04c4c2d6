// Drag and drop under Windows: the data object's and the drop source's answers, and whole
// drags started by a script through a window container, driven by synthetic mouse input,
// onto a drop target registered with RegisterDragDrop; and OLE's initialisation on demand,
// through a stand-in for DoDragDrop that gives the answer Wine never gives.
#include "host/win32/DragDrop.h"

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "ContainerFixture.h"
#include "GuiResources.h"
#include "HostTestSupport.h"
#include "DebugCapture.h"
#include "core/RefPtr.h"
#include "host/DragBlock.h"
#include "host/win32/COleDataObject.h"
#include "host/win32/COleDropSource.h"
#include "object/DragRunner.h"
#include "object/ScriptObject.h"
#include "script/ScriptEngine.h"
#include "snGraphic.h"

namespace Sarnic::Test {
namespace {

using Windows::COleDataObject;
using Windows::COleDropSource;
using Windows::CurrentDragState;
using Windows::RunDragDrop;

// The defaults describe the one request the data object accepts once its own format is given.
// Tests change single arguments to provoke a particular refusal.
FORMATETC Format(UINT format, DWORD aspect = 0, LONG index = 0, DWORD medium = TYMED_HGLOBAL)
{
    return {static_cast<CLIPFORMAT>(format), nullptr, aspect, index, medium};
}

// A new movable memory object holding the bytes.
HGLOBAL GlobalWith(const std::vector<uint8_t>& bytes)
{
    // The caller owns the result until a SetData call with TRUE succeeds.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    std::memcpy(GlobalLock(memory), bytes.data(), bytes.size());
    GlobalUnlock(memory);
    return memory;
}

std::vector<uint8_t> BytesOf(HGLOBAL memory)
{
    const auto* bytes = static_cast<const uint8_t*>(GlobalLock(memory));
    // The copy runs to the size the system reports for the block, and the memory itself stays with
    // the caller.
    std::vector<uint8_t> copy(bytes, bytes + GlobalSize(memory));
    GlobalUnlock(memory);
    return copy;
}

// The data object ---------------------------------------------------------------------------

TEST(COleDataObjectTest, OffersOneInterfaceAndCountsItsReferences)
{
    // A new object starts with one reference, which AdoptRef takes over without adding another.
    // The counts below build on that.
    auto data = AdoptRef(new COleDataObject());
    // A non-null start value shows that a refused query clears the pointer.
    void* out = reinterpret_cast<void*>(1);
    EXPECT_EQ(data->QueryInterface(IID_IDropTarget, &out), E_NOINTERFACE);
    EXPECT_EQ(out, nullptr);
    for (REFIID iid : {std::cref(IID_IDataObject), std::cref(IID_IUnknown)}) {
        ASSERT_EQ(data->QueryInterface(iid, &out), S_OK);
        // Both interfaces must give the same address. The Release that follows returns the
        // reference the query added.
        EXPECT_EQ(out, static_cast<IDataObject*>(data.get()));
        EXPECT_EQ(data->Release(), 1u);
    }
    EXPECT_EQ(data->AddRef(), 2u);
    EXPECT_EQ(data->Release(), 1u);
    // Registering a name again yields the same number, so a drop target can find the format by its
    // name alone, as TestDropTarget does.
    EXPECT_EQ(data->GetFormat(), RegisterClipboardFormatW(L"RW_OLE_DRAG_DROP_FORMAT"));
}

TEST(COleDataObjectTest, QueryGetDataAnswersInItsOrder)
{
    auto data = AdoptRef(new COleDataObject());
    const UINT ours = data->GetFormat();
    struct Case {
        FORMATETC format;
        HRESULT result;
    };
    // The first four refusals have one wrong field each, and the last three have several. Together
    // they fix the order of the checks: medium, then format, then aspect, then index. For example,
    // the row with all four fields wrong reports the medium, and the one with just the medium
    // right reports the format.
    Case cases[] = {
        {Format(ours), S_OK},
        {Format(ours, DVASPECT_CONTENT), DV_E_DVASPECT},
        {Format(ours, 0, -1), DV_E_LINDEX},
        {Format(CF_TEXT), DV_E_FORMATETC},
        {Format(ours, 0, 0, TYMED_ISTREAM), DV_E_TYMED},
        {Format(CF_TEXT, DVASPECT_CONTENT, -1, TYMED_ISTREAM), DV_E_TYMED},
        {Format(CF_TEXT, DVASPECT_CONTENT, -1), DV_E_FORMATETC},
        {Format(ours, DVASPECT_CONTENT, -1), DV_E_DVASPECT},
    };
    for (Case& c : cases)
        EXPECT_EQ(data->QueryGetData(&c.format), c.result) << std::hex << c.result;
    EXPECT_EQ(data->QueryGetData(nullptr), E_FAIL);
}

TEST(COleDataObjectTest, SetDataTakesTheMemoryOverAndGetDataHandsOutCopies)
{
    auto data = AdoptRef(new COleDataObject());
    FORMATETC ours = Format(data->GetFormat());
    STGMEDIUM medium = {};
    // GetData reads this field as a request, so it must name global memory before the call.
    medium.tymed = TYMED_HGLOBAL;
    EXPECT_EQ(data->GetData(&ours, &medium), E_FAIL) << "nothing stored yet";

    const std::vector<uint8_t> block = DragBlock::Build("abc");
    HGLOBAL memory = GlobalWith(block);
    STGMEDIUM given = {};
    given.tymed = TYMED_HGLOBAL;
    given.hGlobal = memory;
    // A refused SetData leaves the memory with the caller, which is why the same block can be
    // offered again below.
    EXPECT_EQ(data->SetData(&ours, &given, FALSE), E_FAIL) << "it must own the memory";
    STGMEDIUM none = {};
    none.tymed = TYMED_HGLOBAL;
    EXPECT_EQ(data->SetData(&ours, &none, TRUE), E_FAIL);
    FORMATETC text = Format(CF_TEXT);
    EXPECT_EQ(data->SetData(&text, &given, TRUE), E_FAIL);
    EXPECT_EQ(data->SetData(nullptr, &given, TRUE), E_FAIL);
    ASSERT_EQ(data->SetData(&ours, &given, TRUE), S_OK);
    // A second block replaces (and frees) the first.
    ASSERT_EQ(data->SetData(&ours, &given, TRUE), S_OK);
    // From here on the stored handle is a different one, and ownership of it passes to the data
    // object once the call succeeds.
    given.hGlobal = GlobalWith(block);
    ASSERT_EQ(data->SetData(&ours, &given, TRUE), S_OK);

    STGMEDIUM wrongKind = {};
    wrongKind.tymed = TYMED_ISTREAM;
    EXPECT_EQ(data->GetData(&ours, &wrongKind), E_FAIL);
    // A refused GetData must not touch the medium, or the caller might free something it was not
    // given.
    EXPECT_EQ(wrongKind.hGlobal, nullptr);
    EXPECT_EQ(data->GetData(&text, &medium), E_FAIL);
    EXPECT_EQ(data->GetData(&ours, nullptr), E_FAIL);
    ASSERT_EQ(data->GetData(&ours, &medium), S_OK);
    // The handle differs from the stored one, so the receiver can free its copy while the data
    // object keeps its own.
    EXPECT_NE(medium.hGlobal, given.hGlobal);
    EXPECT_EQ(BytesOf(medium.hGlobal), block);
    GlobalFree(medium.hGlobal);

    // The remaining methods of the interface exist only to answer that they are not implemented.
    EXPECT_EQ(data->GetDataHere(&ours, &medium), E_NOTIMPL);
    EXPECT_EQ(data->GetCanonicalFormatEtc(&ours, &text), E_NOTIMPL);
    IEnumFORMATETC* formats = nullptr;
    EXPECT_EQ(data->EnumFormatEtc(DATADIR_GET, &formats), E_NOTIMPL);
    DWORD connection = 0;
    EXPECT_EQ(data->DAdvise(&ours, 0, nullptr, &connection), E_NOTIMPL);
    EXPECT_EQ(data->DUnadvise(0), E_NOTIMPL);
    IEnumSTATDATA* advises = nullptr;
    EXPECT_EQ(data->EnumDAdvise(&advises), E_NOTIMPL);
}

TEST(COleDropSourceTest, TheLeftButtonKeepsTheDragGoingAndEscapeCancels)
{
    auto source = AdoptRef(new COleDropSource());
    EXPECT_EQ(source->QueryContinueDrag(FALSE, MK_LBUTTON), S_OK);
    EXPECT_EQ(source->QueryContinueDrag(FALSE, MK_LBUTTON | MK_SHIFT), S_OK);
    EXPECT_EQ(source->QueryContinueDrag(FALSE, 0), DRAGDROP_S_DROP);
    // Only the left button counts: with the right one alone held down, the drag ends in a drop.
    EXPECT_EQ(source->QueryContinueDrag(FALSE, MK_RBUTTON), DRAGDROP_S_DROP);
    // Escape is decisive even while the left button is still down.
    EXPECT_EQ(source->QueryContinueDrag(TRUE, MK_LBUTTON), DRAGDROP_S_CANCEL);
    EXPECT_EQ(source->GiveFeedback(DROPEFFECT_MOVE), DRAGDROP_S_USEDEFAULTCURSORS);
    void* out = nullptr;
    ASSERT_EQ(source->QueryInterface(IID_IDropSource, &out), S_OK);
    EXPECT_EQ(source->Release(), 1u);
    EXPECT_EQ(source->QueryInterface(IID_IDataObject, &out), E_NOINTERFACE);
}

// Whole drags ---------------------------------------------------------------------------

// A drop target that reads the engine's block when something is dropped on it.
class TestDropTarget final : public IDropTarget {
public:
    // Records the order of the calls. DragOver is left out because the number of times it is
    // called depends on timing.
    std::string log;
    std::vector<uint8_t> dropped;
    // Starts as S_OK, so the DV_E_DVASPECT expected after a drag can only come from a Drop that
    // really took place.
    HRESULT contentAspect = S_OK;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override
    {
        if (IsEqualIID(riid, IID_IDropTarget) || IsEqualIID(riid, IID_IUnknown)) {
            *out = static_cast<IDropTarget*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    // Lives on the test's stack; COM's references are not its owners.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject*, DWORD, POINTL, DWORD* effect) override
    {
        log += "enter;";
        *effect = DROPEFFECT_MOVE;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DragOver(DWORD, POINTL, DWORD* effect) override
    {
        *effect = DROPEFFECT_MOVE;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DragLeave() override
    {
        log += "leave;";
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD, POINTL, DWORD* effect) override
    {
        log += "drop;";
        const UINT format = RegisterClipboardFormatW(L"RW_OLE_DRAG_DROP_FORMAT");
        // This request is made for its answer alone: the aspect must be refused. The real request
        // below uses aspect 0.
        FORMATETC content = Format(format, DVASPECT_CONTENT);
        contentAspect = data->QueryGetData(&content);
        FORMATETC ours = Format(format);
        STGMEDIUM medium = {};
        medium.tymed = TYMED_HGLOBAL;
        if (data->QueryGetData(&ours) == S_OK && data->GetData(&ours, &medium) == S_OK) {
            dropped = BytesOf(medium.hGlobal);
            // GetData handed out a copy that belongs to the receiver, and BytesOf has already
            // taken the bytes.
            ReleaseStgMedium(&medium);
        }
        *effect = DROPEFFECT_MOVE;
        return S_OK;
    }
};

// Synthetic input, in screen pixels.
void MoveMouseTo(int x, int y)
{
    // Absolute mouse input spans the primary screen in 65536 steps. The added 1 makes up for
    // rounding down on the way back to pixels: for x = 700 on a 1920 pixel wide screen, 23893
    // would map to 699.99 and so to 699, while 23894 maps to 700.02 and so to 700.
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dx = MulDiv(x, 65536, GetSystemMetrics(SM_CXSCREEN)) + 1;
    input.mi.dy = MulDiv(y, 65536, GetSystemMetrics(SM_CYSCREEN)) + 1;
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &input, sizeof(input));
}

void LeftButton(bool down)
{
    // The event carries no position, so it takes effect wherever the pointer is. Callers move the
    // mouse first.
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
    SendInput(1, &input, sizeof(input));
}

// Steps run one per tick of a thread timer, so that they run inside the drag's own loop.
class DragScript {
public:
    explicit DragScript(std::vector<std::function<void()>> steps) : steps_(std::move(steps))
    {
        // A timer callback receives no pointer to its owner, so the running script is reached
        // through this static. Only one script may exist at a time.
        current_ = this;
        // Without a window the timer belongs to the thread, and each message loop on that thread
        // dispatches it, the drag's modal loop included. The returned id is the one KillTimer
        // needs.
        timer_ = SetTimer(nullptr, 0, 30, &DragScript::Tick);
    }
    ~DragScript()
    {
        KillTimer(nullptr, timer_);
        current_ = nullptr;
    }
    // The static points at this very object and the timer has a single owner, so a copy would stop
    // the timer twice.
    DragScript(const DragScript&) = delete;
    DragScript& operator=(const DragScript&) = delete;

    bool Done() const { return next_ == steps_.size(); }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
    {
        DragScript* script = current_;
        // The index moves on before the step runs. If a step pumps messages and another tick
        // arrives inside it, that tick takes the next step instead of repeating this one.
        if (script && !script->Done())
            script->steps_[script->next_++]();
    }

    std::vector<std::function<void()>> steps_;
    size_t next_ = 0;
    UINT_PTR timer_ = 0;
    static inline DragScript* current_ = nullptr;
};

// Pumps messages until done holds, or a generous limit that only a broken drag reaches.
bool PumpUntil(const std::function<bool()>& done)
{
    // The unsigned difference of two tick counts stays correct when the counter wraps.
    const DWORD start = GetTickCount();
    while (!done()) {
        if (GetTickCount() - start > 10000)
            return false;
        PumpMessages();
        // Sleeps until input arrives, but 10 ms at most, so that done is asked again even when no
        // message comes.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    return true;
}

RECT RectOf(HWND window)
{
    RECT r{};
    GetWindowRect(window, &r);
    return r;
}

// The container of the fixture shows its root at (120, 80), 200 x 100, with a child view at
// (100, 20), 80 x 60 (a press on the root's background would move the window); a script
// starts the drag when the child is pressed. The drop target window lies at (600, 300),
// 200 x 200.
class DragDropTest : public ContainerFixture {
protected:
    // The child covers (220, 100) to (300, 160) on the screen, so the first press lands 20 pixels
    // inside it.
    static constexpr POINT kPress{240, 120};
    static constexpr POINT kTargetCenter{700, 400};
    // Must agree with the 10 and 5 that the scripts pass to DragOut, since the image's position is
    // checked against it.
    static constexpr POINT kHot{10, 5};

    // The drop target's side needs OLE (RegisterDragDrop); starting it is slow under Wine.
    static void SetUpTestSuite() { OleInitialize(nullptr); }
    static void TearDownTestSuite() { OleUninitialize(); }

    void SetUp() override
    {
        ContainerFixture::SetUp();
        state = ScriptEngine::Instance().GetState();
        // Connects the script's DragOut to the Windows implementation. TearDown takes the runner
        // out again.
        SetDragRunner(&RunDragDrop);
        RegisterViewClass();
        handle_ = View::CreateInstance();
        handle_->SetSize(SNSize(80, 60), false);
        handle_->SetMargin(SNRect(100, 20, 0, 0));
        root->AddChild(handle_);
        // The root holds the child from here on, so handle_ is a borrowed pointer that is valid as
        // long as the root keeps it.
        handle_->Release();
        PushObject(state, handle_);
        lua_setglobal(state, "dragHandle");
        // Topmost, so that other windows do not cover the spot where the pointer drops.
        target_ = CreateWindowExW(WS_EX_TOPMOST, TargetClass(), L"", WS_POPUP | WS_VISIBLE, 600,
                                  300, 200, 200, nullptr, nullptr, nullptr, nullptr);
        ASSERT_TRUE(target_);
        ASSERT_EQ(RegisterDragDrop(target_, &dropTarget), S_OK);
        ShowAndPaint();
        PumpMessages();
    }

    void TearDown() override
    {
        // The registration is withdrawn while the window still exists, and dropTarget must stay
        // alive until then.
        RevokeDragDrop(target_);
        DestroyWindow(target_);
        // The script's references go first and the collection below makes their release happen
        // now, while the root still exists. Only then is the debug output checked, so messages
        // from the clean-up count as well.
        Run("dragHandle = nil dragged = nil");
        SetDragRunner(nullptr);
        lua_gc(state, LUA_GCCOLLECT, 0);
        EXPECT_TRUE(capture.Take().empty());
        ContainerFixture::TearDown();
    }

    // Presses the child, which runs the script's drag; answers once the press returned.
    // Each press lands a little further right: a second press on the same spot would be a
    // double click.
    void PressAndDrag(const char* dragCall, std::vector<std::function<void()>> steps)
    {
        // Steps of 10 from 240 stay inside the child up to 290, so one test can make at most six
        // presses.
        const int x = kPress.x + 10 * presses_++;
        // The flag turns true only when the drag call has returned, so it marks the end of the
        // whole drag and not its beginning.
        Run(std::string("dragged = false dragHandle:SetEvent('OnMouseDown', function(v) ") +
            dragCall + " dragged = true end)");
        MoveMouseTo(x, kPress.y);
        PumpMessages();
        // The timer must be running before the press. The handler blocks inside the drag's loop,
        // and from then on the steps alone can end the drag.
        DragScript script(std::move(steps));
        LeftButton(true);
        ASSERT_TRUE(PumpUntil([&] { return Dragged(); }));
        // A drag that ended too early would leave steps undone.
        EXPECT_TRUE(script.Done());
    }

    // Inside the drag: the image lies with the hot spot under the pointer.
    void ExpectImageUnderPointer()
    {
        const Windows::DragState& drag = CurrentDragState();
        ASSERT_TRUE(drag.running);
        EXPECT_NE(drag.hook, nullptr);
        ASSERT_TRUE(IsWindowVisible(drag.window));
        // Kept because the drag state forgets the window when the drag ends, and ExpectDragOver
        // wants to see that it was destroyed.
        image_ = drag.window;
        POINT cursor{};
        GetCursorPos(&cursor);
        const RECT r = RectOf(drag.window);
        EXPECT_EQ(r.left, cursor.x - kHot.x);
        EXPECT_EQ(r.top, cursor.y - kHot.y);
        // The image has the size of the dragged child.
        EXPECT_EQ(r.right - r.left, 80);
        EXPECT_EQ(r.bottom - r.top, 60);
        // The image lies directly under the pointer. Without this style it would be the window
        // found there, and the target below would not be reached.
        EXPECT_TRUE(GetWindowLongW(drag.window, GWL_EXSTYLE) & WS_EX_TRANSPARENT);
    }

    void ExpectDragOver()
    {
        const Windows::DragState& drag = CurrentDragState();
        EXPECT_FALSE(drag.running);
        EXPECT_EQ(drag.hook, nullptr);
        EXPECT_EQ(drag.window, nullptr);
        EXPECT_FALSE(IsWindow(image_)) << "the image window is gone";
    }

    std::vector<std::function<void()>> DropOnTarget()
    {
        // Each action has a tick of its own, so the drag's loop can process the mouse move before
        // the next step checks the image. Releasing the button ends the drag with a drop.
        return {[this] { ExpectImageUnderPointer(); },
                [] { MoveMouseTo(kTargetCenter.x, kTargetCenter.y); },
                [this] { ExpectImageUnderPointer(); },
                [] { LeftButton(false); }};
    }

    // A plain window class: a static control would answer HTTRANSPARENT to hit tests and so
    // never be the window under the pointer.
    static const wchar_t* TargetClass()
    {
        // The static makes the registration happen once per process, because a second one under
        // the same name would fail.
        static const ATOM atom = [] {
            WNDCLASSW c = {};
            c.lpfnWndProc = &DefWindowProcW;
            c.hInstance = GetModuleHandleW(nullptr);
            c.lpszClassName = L"SnDropTargetTest";
            return RegisterClassW(&c);
        }();
        return atom ? L"SnDropTargetTest" : L"";
    }

    void Run(const std::string& text) { ScriptEngine::Instance().RunString("", text.c_str()); }
    bool Dragged()
    {
        lua_getglobal(state, "dragged");
        const bool dragged = lua_toboolean(state, -1) != 0;
        // PumpUntil calls this again and again, so the value must leave the Lua stack each time.
        lua_pop(state, 1);
        return dragged;
    }

    lua_State* state = nullptr;
    // As a member it exists before SetUp runs, so output from the preparation is captured too.
    DebugCapture capture;
    TestDropTarget dropTarget;
    HWND target_ = nullptr;
    HWND image_ = nullptr;
    View* handle_ = nullptr; // the root's child
    int presses_ = 0;
};

TEST_F(DragDropTest, ScriptedDragsDropTheBlockOnTheTarget)
{
    struct Case {
        const char* call;
        const char* text;
        size_t size;
    };
    // The sizes follow from the block: 32 + 3 + 1 = 36 with the text, and 32 + 1 = 33 without one.
    const Case cases[] = {
        {"v:DragOut(10, 5, 'abc')", "abc", 36},
        {"v:DragOut(10, 5)", nullptr, 33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        // Both drags share one target, so the log of the first must not run into the second.
        dropTarget.log.clear();
        PressAndDrag(c.call, DropOnTarget());
        EXPECT_EQ(dropTarget.log, "enter;drop;");
        EXPECT_EQ(dropTarget.dropped, DragBlock::Build(c.text));
        EXPECT_EQ(dropTarget.dropped.size(), c.size);
        // The target asked with the content aspect during the drop and must have been refused.
        EXPECT_EQ(dropTarget.contentAspect, DV_E_DVASPECT);
        ExpectDragOver();
    }
}

TEST_F(DragDropTest, EscapeCancels)
{
    // The key message is posted to the thread's own queue, where the drag's loop finds it without
    // a window that has the keyboard focus.
    PressAndDrag("v:DragOut(10, 5, 'abc')",
                 {[this] { ExpectImageUnderPointer(); },
                  [] { MoveMouseTo(kTargetCenter.x, kTargetCenter.y); },
                  [] { PostThreadMessageW(GetCurrentThreadId(), WM_KEYDOWN, VK_ESCAPE, 0); }});
    // Escape ended the drag with the button still down. It is released here so that the next test
    // does not start with a pressed button.
    LeftButton(false);
    PumpMessages();
    // The pointer may have entered and left the target by then, so only a drop is ruled out.
    EXPECT_EQ(dropTarget.log.find("drop;"), std::string::npos) << dropTarget.log;
    EXPECT_TRUE(dropTarget.dropped.empty());
    ExpectDragOver();
}

TEST_F(DragDropTest, ManyDragsLeaveNoHandlesBehind)
{
    snGraphicCanvas* image = CreateCanvas(40, 30, 0);
    auto cancelledDrag = [&] {
        DragScript script({[] { PostThreadMessageW(GetCurrentThreadId(), WM_KEYDOWN, VK_ESCAPE, 0); }});
        // The button must be down before the drag starts, otherwise the drop source would answer
        // with a drop at its first question.
        LeftButton(true);
        RunDragDrop(image, 3, 3, 40, 30, "abc");
        LeftButton(false);
        PumpMessages();
    };
    // One drag in advance, so that resources created once on first use are not counted as a leak.
    cancelledDrag();
    const GuiCounts before = CountGuiResources();
    for (int i = 0; i < 100; ++i)
        cancelledDrag();
    const GuiCounts after = CountGuiResources();
    // After 100 drags even one handle lost in each would show as a difference of 100.
    EXPECT_EQ(after.gdi, before.gdi);
    EXPECT_EQ(after.user, before.user);
    DeleteCanvas(image);
    ExpectDragOver();
}

// OLE's initialisation on demand -----------------------------------------------------------

// Whether OLE is initialised on the calling thread; the probe leaves the thread as it was.
bool OleReadyHere()
{
    // OleInitialize returns S_OK for the first initialisation on a thread and S_FALSE when there
    // already was one. Either success adds to a count and is balanced at once, so asking does not
    // change the answer.
    const HRESULT probe = OleInitialize(nullptr);
    if (SUCCEEDED(probe))
        OleUninitialize();
    return probe == S_FALSE;
}

// A stand-in for DoDragDrop that answers from a list and notes what each call found.
struct LoopCall {
    bool oleReady;
    // Both pointers are only compared as addresses and not followed, since the drag they belong to
    // is over by then.
    IDataObject* data;
    IDropSource* source;
    DWORD effects;
};

class StandInLoop {
public:
    static std::vector<LoopCall> calls;
    static std::vector<HRESULT> answers;

    static HRESULT STDAPICALLTYPE Run(IDataObject* data, IDropSource* source, DWORD effects,
                                      DWORD* effect)
    {
        // The call is noted before the answer is chosen, so the first call sees a size of 1 and
        // takes answers[0].
        calls.push_back({OleReadyHere(), data, source, effects});
        *effect = DROPEFFECT_NONE;
        // A call beyond the prepared list gets a failure of its own, and the count checked in the
        // test gives it away.
        return calls.size() <= answers.size() ? answers[calls.size() - 1] : E_UNEXPECTED;
    }
};
std::vector<LoopCall> StandInLoop::calls;
std::vector<HRESULT> StandInLoop::answers;

// Each drag runs on a thread of its own, where OLE starts uninitialised.
TEST(DragDropOleTest, AnUninitialisedThreadGetsOleAndOneRetry)
{
    struct Case {
        const char* name;
        std::vector<HRESULT> answers;
        size_t calls;
        bool oleAfter;
    };
    // Only CO_E_NOTINITIALIZED leads to a second call, and its answer is final whatever it is. The
    // last two rows show that other answers leave OLE uninitialised on the thread.
    const Case cases[] = {
        {"retried once OLE is up", {CO_E_NOTINITIALIZED, DRAGDROP_S_DROP}, 2, true},
        {"no second retry", {CO_E_NOTINITIALIZED, CO_E_NOTINITIALIZED}, 2, true},
        {"a drop needs nothing more", {DRAGDROP_S_DROP}, 1, false},
        {"another failure ends the drag", {E_OUTOFMEMORY}, 1, false},
    };
    snGraphicCanvas* image = CreateCanvas(40, 30, 0);
    Windows::SetDragLoopCall(&StandInLoop::Run);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StandInLoop::calls.clear();
        StandInLoop::answers = c.answers;
        bool oleAfter = false;
        // The thread is joined before its results are read, so the static lists need no lock.
        std::thread([&] {
            RunDragDrop(image, 3, 3, 40, 30, "abc");
            // Must be asked on the drag's own thread, as OLE is initialised for each thread
            // separately. The call below it balances the initialisation that the drag left behind.
            oleAfter = OleReadyHere();
            if (oleAfter)
                OleUninitialize();
        }).join();
        const std::vector<LoopCall>& calls = StandInLoop::calls;
        ASSERT_EQ(calls.size(), c.calls);
        // Shows that the drag first tries without preparing OLE, and that the retry comes in
        // answer to the failure.
        EXPECT_FALSE(calls[0].oleReady);
        for (const LoopCall& call : calls) {
            EXPECT_EQ(call.effects, static_cast<DWORD>(DROPEFFECT_MOVE));
            EXPECT_EQ(call.data, calls[0].data) << "the same arguments once more";
            EXPECT_EQ(call.source, calls[0].source);
        }
        if (calls.size() > 1) {
            EXPECT_TRUE(calls[1].oleReady);
        }
        EXPECT_EQ(oleAfter, c.oleAfter) << "OLE stays initialised on the thread";
        const Windows::DragState& drag = CurrentDragState();
        EXPECT_FALSE(drag.running);
        EXPECT_EQ(drag.hook, nullptr);
        EXPECT_EQ(drag.window, nullptr);
    }
    Windows::SetDragLoopCall(nullptr);
    DeleteCanvas(image);
}

} // namespace
} // namespace Sarnic::Test
