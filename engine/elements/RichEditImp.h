#pragma once

#include <cstdint>
#include <string>

#include "core/RefPtr.h"
#include "elements/RichEdit.h"

namespace Sarnic {

class RootWindow;

// The field as far as it does not need the text services: focus and the input-focus
// registry, the value, the scroll bar, the read-only and multi-line styles and the
// background colour. Every text operation answers false, 0 or an empty string here; this
// is the whole field where there are no text services (natively), and the base of the
// Windows field, which overrides what the text services do (Windows::RichEditTextHost).
class RichEditImp : public RichEdit {
public:
    // The style word's bits, with the values of the Windows edit styles of the same meaning.
    static constexpr uint32_t kStyleMultiline = 0x4;   // ES_MULTILINE
    static constexpr uint32_t kStyleReadOnly = 0x800; // ES_READONLY

    // Visual object ------------------------------------------------------------------------

    bool Draw(snGraphicCanvas* canvas, const SNRect& clip, uint8_t alpha) override;
    // The text, or what an "OnGetValue" handler makes of it.
    void GetValue(SNData& out) const override;
    // A string or a number (or what an "OnSetValue" handler makes of the value) becomes
    // the text; anything else is reported and keeps the text.
    void SetValue(const SNData& in) override;
    // Each mouse hook marks the input handled and answers false, so the field's own mouse
    // events are raised too. A press of any button takes the focus.
    bool HandleClick(const SNPoint& point, unsigned button, bool& handled) override;
    bool HandleDblClick(const SNPoint& point, unsigned button, bool& handled) override;
    bool HandleMouseDown(const SNPoint& point, unsigned button, unsigned keys,
                         bool& handled) override;
    bool HandleMouseUp(const SNPoint& point, unsigned button, unsigned keys,
                       bool& handled) override;
    bool HandleMouseMove(const SNPoint& point, bool& handled) override;

    // Input and focus ----------------------------------------------------------------------

    bool HandleInput(uint32_t message, uintptr_t wParam, intptr_t lParam,
                     bool& handled) override;
    // Records the focus and enters (or leaves) the input-focus registry of the window
    // container that shows the field's root view. Always true.
    bool SetFocus(bool focus) override;
    bool IsFocused() const { return focused_; }

    // Text operations: the failure answers ------------------------------------------------

    bool SetText(const char* text) override;
    bool AddText(const char* text, const FontFormat* format) override;
    std::string GetText() const override;
    std::string GetRichText() const override;
    bool SetSel(int32_t start, int32_t end) override;
    bool GetSel(int32_t& start, int32_t& end) const override;
    bool SetFontSize(int32_t points, int32_t selector) override;
    int32_t GetFontSize(int32_t selector) const override;
    bool SetFontColor(uint32_t colorRef, int32_t selector) override;
    uint32_t GetFontColor(int32_t selector) const override;
    bool SetFontType(const char* face, int32_t selector) override;
    std::string GetFontType(int32_t selector) const override;
    bool SetFontEffect(uint32_t effects, int32_t selector) override;
    uint32_t GetFontEffect(int32_t selector) const override;
    bool GetFontFormat(SNData& out, int32_t selector) const override;
    bool ReadFontFormat(FontFormat& out, int32_t selector) const override;
    bool SetFontFormat(const SNData& table, int32_t selector) override;
    bool ApplyFontFormat(const FontFormat& format, int32_t selector) override;
    bool SetLimitText(int32_t limit) override;
    int32_t GetLimitText() const override;
    bool SetAutoURLDetect(bool detect) override;
    bool GetAutoURLDetect() const override;
    void SetPlainText(bool plain) override;
    bool IsPlainText() const override;

    // Properties kept by the field itself -------------------------------------------------

    bool SetBgColor(uint32_t color) override;
    uint32_t GetBgColor() const override { return bgColor_; }
    // The style bit changes; true only when text services took the change.
    bool SetReadOnly(bool readOnly) override;
    bool GetReadOnly() const override { return (style_ & kStyleReadOnly) != 0; }
    void EnableScrollbar(bool enable) override;
    bool IsScrollbarEnabled() const { return scrollBarEnabled_; }
    // The style bit changes; true only when text services took the change.
    bool SetMultiline(bool multiline) override;
    uint32_t GetStyle() const { return style_; }

    ScrollBar* GetScrollBar() const override;
    bool Activate() override;

protected:
    friend class Creator<RichEdit>;

    RichEditImp();
    ~RichEditImp() override;

    // Tells the text services that the field takes or loses the focus; nothing here.
    virtual void TellFocus(bool focus);

    // The container that shows the field's root view, or null.
    RootWindow* FindContainer() const;

private:
    bool focused_ = false;
    bool scrollBarEnabled_ = false;
    RefPtr<ScrollBar> scrollBar_;
    uint32_t style_ = 0;
    uint32_t bgColor_ = 0xFFFFFFFFu;
};

} // namespace Sarnic
