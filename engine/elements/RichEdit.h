#pragma once

#include <cstdint>
#include <string>

#include "elements/FontFormat.h"
#include "elements/InputableUIObject.h"
#include "object/Creator.h"

namespace Sarnic {

class RichEdit;
class ScrollBar;

// Fields are made by the platform: on Windows a field hosting the rich-edit text services,
// elsewhere a field without them (RichEditImp). The caller owns the one reference.
template <>
class Creator<RichEdit> {
public:
    static RichEdit* CreateInstance();
};

// The editable text field: markup element and script class "Edit". The editing itself
// (text, layout, selection, caret, undo, clipboard keys, link detection) belongs to the
// Windows windowless rich-edit text services; the field is their host in the view tree. It
// draws what they draw over the canvas under it, turns the view tree's mouse input and the
// window's keyboard input into their messages, and owns a vertical scroll bar that the
// reading view places at its right edge.
//
// Without text services (natively, or when Windows cannot create them) a field still
// exists and can be placed, draws nothing and answers false, 0 or an empty string from
// every text operation; focus, read-only state, the scroll bar and the background colour
// are still kept.
//
// Format selectors choose what a font operation reads or changes: kDefaultFormat or
// kSelectionFormat; any other selector makes it fail. Colours of the font operations are
// Windows COLORREF values (0x00BBGGRR), not the engine's ARGB colours.
class RichEdit : public InputableUIObject, public Creator<RichEdit> {
public:
    static constexpr char TypeName[] = "Edit";

    static constexpr int32_t kDefaultFormat = 0;
    static constexpr int32_t kSelectionFormat = 1;

    // Text and selection ------------------------------------------------------------------

    // False for a null text.
    virtual bool SetText(const char* text) = 0;
    // Inserts at the selection with the format (null: the selection's format before the
    // insertion), undoably; the caret then stands after the inserted text.
    virtual bool AddText(const char* text, const FontFormat* format) = 0;
    virtual std::string GetText() const = 0;
    // The plain text, read through the text-length and text messages.
    virtual std::string GetRichText() const = 0;
    // Character positions; start = end is a caret without selection.
    virtual bool SetSel(int32_t start, int32_t end) = 0;
    virtual bool GetSel(int32_t& start, int32_t& end) const = 0;

    // Character formats -------------------------------------------------------------------

    // Points; false for points <= 0.
    virtual bool SetFontSize(int32_t points, int32_t selector) = 0;
    virtual int32_t GetFontSize(int32_t selector) const = 0;
    virtual bool SetFontColor(uint32_t colorRef, int32_t selector) = 0;
    virtual uint32_t GetFontColor(int32_t selector) const = 0;
    // The face, at most 31 bytes.
    virtual bool SetFontType(const char* face, int32_t selector) = 0;
    virtual std::string GetFontType(int32_t selector) const = 0;
    // Sets or clears bold, italic, underline, strikeout, protection and link (CFE_ bits).
    virtual bool SetFontEffect(uint32_t effects, int32_t selector) = 0;
    virtual uint32_t GetFontEffect(int32_t selector) const = 0;
    // The whole format as a table ("mask", "effect", "height", "offset", "color",
    // "charset", "pitchfamily", "facename"); out is unchanged on failure.
    virtual bool GetFontFormat(SNData& out, int32_t selector) const = 0;
    virtual bool ReadFontFormat(FontFormat& out, int32_t selector) const = 0;
    // A table in the form of GetFontFormat; "mask" and "effect" choose what it changes.
    virtual bool SetFontFormat(const SNData& table, int32_t selector) = 0;
    virtual bool ApplyFontFormat(const FontFormat& format, int32_t selector) = 0;

    // Properties --------------------------------------------------------------------------

    virtual bool SetBgColor(uint32_t color) = 0;
    virtual uint32_t GetBgColor() const = 0;
    virtual bool SetLimitText(int32_t limit) = 0;
    virtual int32_t GetLimitText() const = 0;
    virtual bool SetAutoURLDetect(bool detect) = 0;
    virtual bool GetAutoURLDetect() const = 0;
    virtual bool SetReadOnly(bool readOnly) = 0;
    virtual bool GetReadOnly() const = 0;
    // Shows or hides the field's scroll bar.
    virtual void EnableScrollbar(bool enable) = 0;
    virtual bool SetMultiline(bool multiline) = 0;
    // The text services accept a change of mode only while the field is empty.
    virtual void SetPlainText(bool plain) = 0;
    virtual bool IsPlainText() const = 0;

    // Structure ---------------------------------------------------------------------------

    virtual ScrollBar* GetScrollBar() const = 0;
    // Called once by the reading view after it added and placed the scroll bar: the field
    // makes its surface and activates the text services.
    virtual bool Activate() = 0;

    // Fills a class method table with the script methods of "Edit", after those of
    // "Object" and the visual objects.
    static void RegisterMethods(int tableRef);

protected:
    RichEdit() : InputableUIObject(TypeName) {}
    ~RichEdit() override = default;
};

// Registers the script class "Edit"; part of the library's fixed registration order
// (script/ScriptClasses.h).
void RegisterEditScript();

} // namespace Sarnic
