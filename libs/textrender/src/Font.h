// One face at one pixel size and style: the FreeType face that draws the glyphs and the
// HarfBuzz font that positions them, over the same file bytes.
#pragma once

#include <cstdint>
#include <memory>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include "FontFiles.h"

namespace sntext {

struct FontStyle {
    int pixelSize = 13;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

class Font {
public:
    // Null when the bytes are not a face FreeType and HarfBuzz can read.
    static std::unique_ptr<Font> Create(std::shared_ptr<const FontBytes> bytes, int faceIndex,
                                        const FontStyle& style);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Unique for the life of the process, so caches never confuse two fonts.
    uint64_t Id() const { return id_; }
    const FontStyle& Style() const { return style_; }
    FT_Face Face() const { return face_; }
    hb_font_t* Shaping() const { return shaping_; }

    // Whole pixels: above and below the baseline, and from one baseline to the next.
    int Ascent() const { return ascent_; }
    int Descent() const { return descent_; }
    int LineHeight() const { return lineHeight_; }
    // Top of the underline below the baseline, and its thickness, in pixels.
    int UnderlineOffset() const { return underlineOffset_; }
    int UnderlineThickness() const { return underlineThickness_; }

    // Emboldening done by us (the face itself is not bold): outline growth in 26.6 pixels,
    // which every glyph's advance grows by too. 0 when not emboldening.
    int64_t SyntheticBoldStrength() const { return boldStrength_; }

private:
    Font() = default;
    bool Open(int faceIndex);
    void ReadMetrics();

    uint64_t id_ = 0;
    FontStyle style_;
    std::shared_ptr<const FontBytes> bytes_;
    FT_Face face_ = nullptr;
    hb_blob_t* blob_ = nullptr;
    hb_face_t* hbFace_ = nullptr;
    hb_font_t* shaping_ = nullptr;
    int ascent_ = 0;
    int descent_ = 0;
    int lineHeight_ = 0;
    int underlineOffset_ = 0;
    int underlineThickness_ = 1;
    int64_t boldStrength_ = 0;
};

} // namespace sntext
