// The caret of the text services: they create, move and show it; the field blinks it on
// its caret timer and draws it (RichEditTextHostDraw.cpp).
#include "elements/win32/RichEditTextHost.h"

#include "object/Timer.h"

namespace Sarnic::Windows {

namespace {

// What the text services pass for a solid grey caret.
const HBITMAP kGreyCaret = reinterpret_cast<HBITMAP>(1);

} // namespace

BOOL RichEditTextHost::TxCreateCaret(HBITMAP bitmap, INT width, INT height)
{
    BITMAP info{};
    if (bitmap && bitmap != kGreyCaret &&
        GetObjectW(bitmap, sizeof(info), &info) == static_cast<int>(sizeof(info))) {
        if (bitmap != caretBitmap_)
            DeleteCaretBitmap();
        caretBitmap_ = bitmap;
        width = info.bmWidth;
        height = info.bmHeight;
    } else {
        // A solid caret of the requested size.
        DeleteCaretBitmap();
    }
    caretCreated_ = true;
    ShowCaret(false);
    caretRect_ = SNRect(0, 0, width, height);
    return TRUE;
}

BOOL RichEditTextHost::TxShowCaret(BOOL show)
{
    return ShowCaret(show != FALSE) ? TRUE : FALSE;
}

BOOL RichEditTextHost::TxSetCaretPos(INT x, INT y)
{
    // The old place is drawn without the caret, the new one with it.
    Invalidate(caretRect_);
    caretRect_ = SNRect(x, y, x + caretRect_.Width(), y + caretRect_.Height());
    Invalidate(caretRect_);
    return TRUE;
}

bool RichEditTextHost::ShowCaret(bool show)
{
    if (!caretCreated_)
        return false;
    int32_t start = 0;
    int32_t end = 0;
    if (!GetSel(start, end))
        start = end = 0;
    if (show && start == end) {
        caretPhase_ = true;
        Update();
        caretTimer_->Start();
    } else {
        caretPhase_ = false;
        caretTimer_->Stop();
        Update();
    }
    return true;
}

void RichEditTextHost::BlinkCaret(const Object*)
{
    if (!caretCreated_)
        return;
    caretPhase_ = !caretPhase_;
    Invalidate(caretRect_);
}

void RichEditTextHost::DeleteCaretBitmap()
{
    if (caretBitmap_) {
        DeleteObject(caretBitmap_);
        caretBitmap_ = nullptr;
    }
}

} // namespace Sarnic::Windows
