// Parses arbitrary bytes as markup and, when the root is a view, makes it with snCreateView,
// draws it onto a canvas through several clips and alphas, hit-tests a grid of points and
// destroys it. Hit tests answer only while the view lives; nothing may crash, leak or hang.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "snEngine.h"
#include "snGraphic.h"
#include "snOrvix.h"

#include "../FuzzRequire.h"

namespace {

constexpr int32_t kCanvasSide = 128;
constexpr int32_t kGridStep = 9;

void SNENGINE_CALL Report(const snOrvixTag* element, snEngineUIObject* object)
{
    Require(element != nullptr && object != nullptr);
}

snOrvixTag* Parse(const uint8_t* data, size_t size)
{
    snOrvixParser* parser = snCreateOrvixParser();
    snParserOrvixBuffer(parser, reinterpret_cast<const char*>(data), int(size), 1);
    snOrvixTag* root = snGetParserOrvix(parser, 1);
    snDeleteOrvixParser(parser);
    return root;
}

void Draw(snEngineView* view)
{
    snGraphicCanvas* canvas = CreateCanvas(kCanvasSide, kCanvasSide, 0);
    Require(canvas != nullptr);
    const snEngineRect clips[] = {{0, 0, kCanvasSide, kCanvasSide},
                                  {17, 5, 60, 90},
                                  {-100000, -100000, 100000, 100000},
                                  {50, 50, 10, 10}};
    uint8_t alpha = 255;
    for (const snEngineRect& clip : clips) {
        snRenderTo(view, canvas, clip, alpha);
        alpha = uint8_t(alpha / 2);
    }
    DeleteCanvas(canvas);
}

// The answers may be reported objects, the view, null, or parts a reader adds without an
// element of their own (a field's scroll bar); the sanitizers watch the memory of all.
void HitGrid(snEngineView* view)
{
    for (int32_t y = -kGridStep; y < kCanvasSide; y += kGridStep)
        for (int32_t x = -kGridStep; x < kCanvasSide; x += kGridStep)
            snHitTest(view, x, y);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    snOrvixTag* root = Parse(data, size);
    if (!root)
        return 0;
    snEngineView* view = snCreateView(root, Report);
    snDeleteOrvixTag(root);
    if (view) {
        Draw(view);
        HitGrid(view);
        snDestroyView(view);
        Require(snHitTest(view, 0, 0) == nullptr);
        Require(!snRenderTo(view, nullptr, snEngineRect{0, 0, 1, 1}, 255));
    }
    return 0;
}
