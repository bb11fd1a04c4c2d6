#pragma once

// Visual objects for the host tests: a box that fills itself with one colour, and a root
// view that records the clip of every draw.

#include <cstdint>
#include <vector>

#include "object/Creator.h"
#include "object/View.h"

namespace Sarnic::Test {

class ColorBox : public UIObject, public Creator<ColorBox> {
public:
    static constexpr char TypeName[] = "ColorBox";

    // Straight alpha, 0xAARRGGBB; 0 draws nothing.
    uint32_t color = 0;
    // The clip of every Draw, in the box's coordinates.
    std::vector<SNRect> drawn;

    // Fills the clip with the colour, replacing what lies below.
    bool Draw(snGraphicCanvas* canvas, const SNRect& clip, uint8_t alpha) override;

private:
    friend class Creator<ColorBox>;
    ColorBox() : UIObject(TypeName) {}
};

class RecordingView : public View, public Creator<RecordingView> {
public:
    using Creator<RecordingView>::CreateInstance;

    // The clip of every Draw, in the view's coordinates.
    std::vector<SNRect> drawn;

    bool Draw(snGraphicCanvas* canvas, const SNRect& clip, uint8_t alpha) override
    {
        drawn.push_back(clip);
        return View::Draw(canvas, clip, alpha);
    }

private:
    friend class Creator<RecordingView>;
    RecordingView() = default;
};

// A coloured box added to the view at rect.
ColorBox* AddBox(View& view, const SNRect& rect, uint32_t color);

} // namespace Sarnic::Test
