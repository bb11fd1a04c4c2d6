#pragma once

#include <cstdint>
#include <string>

#include "core/Geometry.h"
#include "object/Creator.h"
#include "object/UIObject.h"

namespace Sarnic {

class TextSerializer;

// The font a text draws with when it names none.
inline constexpr char kDefaultFontName[] = "app.default";

// The colour the text library receives: the object's opacity (blend value times the
// view's alpha) fades all four channels of the colour, then red, green and blue are
// premultiplied by the faded alpha, as the library expects. Every step scales by
// (x + 1) >> 8, so 255 leaves a channel unchanged and 0 clears it.
Type::tagARGB TextDrawColor(Type::tagARGB color, uint8_t blendValue, uint8_t alpha);

// A visual object that shows one string in one font and colour inside its rectangle. Its
// value is the string. The text library lays the string out with the alignment flags and
// keeps the glyphs inside the rectangle. Like images, texts let mouse input pass to their
// view unless markup says otherwise.
class Text : public UIObject, public Creator<Text> {
public:
    static constexpr char TypeName[] = "Text";

    bool Draw(snGraphicCanvas* canvas, const SNRect& clip, uint8_t alpha) override;
    // The text, or what an "OnGetValue" handler makes of it.
    void GetValue(SNData& out) const override;
    // A string or a number (or what an "OnSetValue" handler makes of the value) becomes the
    // text and the object is redrawn; anything else is reported and changes nothing.
    void SetValue(const SNData& in) override;

    const std::string& GetText() const { return text_; }

    // Font, colour and alignment change without a redraw: a script calls "Update" to see
    // the change at once. An empty font name draws with kDefaultFontName.
    const std::string& GetFont() const { return font_; }
    void SetFont(const std::string& font) { font_ = font; }
    Type::tagARGB GetColor() const { return color_; }
    void SetColor(Type::tagARGB color) { color_ = color; }
    // The snTextRender alignment flags, passed on unchanged.
    uint32_t GetAlign() const { return align_; }
    void SetAlign(uint32_t align) { align_ = align; }

    // Fills a class method table with the script methods of "Text", after those of
    // "Object" and the visual objects.
    static void RegisterMethods(int tableRef);

private:
    friend class Creator<Text>;
    friend class TextSerializer; // markup writes the fields directly, without redrawing

    Text();
    ~Text() override = default;

    std::string text_;
    std::string font_;
    uint32_t align_ = 0;
    Type::tagARGB color_{0xFF000000u}; // opaque black
};

// Registers the script class "Text"; part of the library's fixed registration order
// (api/ScriptClasses.h).
void RegisterTextScript();

} // namespace Sarnic
