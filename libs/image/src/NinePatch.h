// Android-style nine-patch pictures: a one-pixel border around the picture whose opaque
// black pixels on the top row and left column mark the stretchable columns and rows.
#pragma once

namespace snimage {

struct NinePatchInsets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// True when the border of the `width` x `height` RGBA picture is a nine-patch border; the
// insets then measure the fixed edges of the picture without its border. The border must be
// fully transparent except for opaque black marks (and, on the bottom row and right column,
// the opaque red of layout bounds), with at least one mark on the top row and the left
// column and transparent corners, so ordinary pictures are not mistaken for one.
bool FindNinePatch(const unsigned char* rgba, int width, int height, NinePatchInsets& insets);

} // namespace snimage
