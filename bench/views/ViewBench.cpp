// A 1280 x 800 root view with 200 images and 200 skinned child views, redrawn whole and
// after one 32 x 32 image changed (only the dirty rectangle cleared and drawn); hit testing
// and mouse moves through a tree 20 levels deep with 50 children per level and one 250
// levels deep with 4; clicks routed through a list of 10 and of 10,000 rows; lists of 1,000
// and 10,000 rows built by AddChild and emptied by DeleteChild. References in the same run:
// one full-canvas texture draw, the hit test of the same tree for a mouse move, the
// rectangle tests a hit test through the 20-level tree makes, on a flat array, the walk over
// the list's rows that finding a row took before the rows were indexed, and the same rows
// linked without a repaint.
#include <benchmark/benchmark.h>

#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "DirtyArea.h"
#include "core/RefPtr.h"
#include "elements/Image.h"
#include "elements/Texture.h"
#include "object/RootViewMgr.h"
#include "object/View.h"
#include "snGraphic.h"

namespace {

using namespace Sarnic;

constexpr int32_t kWidth = 1280;
constexpr int32_t kHeight = 800;

std::string Fixture(const char* name)
{
    return std::string(SN_FIXTURES_DIR) + "/views/" + name;
}

void AddTexture(View& view, const char* file)
{
    const auto texture = AdoptRef(Texture::CreateInstance());
    texture->SetSource(Fixture(file).c_str());
    view.AddTexture(texture.get());
}

RefPtr<View> NewView(int32_t x, int32_t y, int32_t w, int32_t h)
{
    auto view = AdoptRef(View::CreateInstance());
    view->SetSize(SNSize(w, h), false);
    view->SetMargin(SNRect(x, y, 0, 0));
    return view;
}

// The window-sized scene: a background, then 20 rows of 10 cells; each cell holds one
// 32 x 32 image and one 28 x 32 child view with a nine-grid skin.
struct Scene {
    Scene() : canvas(CreateCanvas(kWidth, kHeight, 0))
    {
        root->SetSize(SNSize(kWidth, kHeight), false);
        AddTexture(*root, "tile.png");
        for (int row = 0; row < 20; ++row)
            for (int column = 0; column < 10; ++column) {
                const int32_t x = column * 128 + 8;
                const int32_t y = row * 40 + 4;
                const auto image = AdoptRef(Image::CreateInstance());
                image->SetSource(Fixture("glass.png"));
                image->SetSize(SNSize(32, 32), false);
                image->SetMargin(SNRect(x, y, 0, 0));
                root->AddChild(image.get());
                images.push_back(image.get());
                const RefPtr<View> child = NewView(x + 40, y, 72, 32);
                AddTexture(*child, "frame.9.png");
                root->AddChild(child.get());
            }
    }
    ~Scene() { DeleteCanvas(canvas); }

    void Redraw(const SNRect& area)
    {
        const snGraphicRect clear{area.left, area.top, area.right, area.bottom};
        FillSolidRectEx(canvas, 0, &clear, SN_GRAPHIC_FILL_COPY);
        root->Draw(canvas, area, 255);
    }

    const RefPtr<View> root = AdoptRef(View::CreateInstance());
    // Held by the root.
    std::vector<Image*> images;
    snGraphicCanvas* canvas;
};

void BM_Redraw_Full(benchmark::State& state)
{
    Scene scene;
    const SNRect all(0, 0, kWidth, kHeight);
    for (auto _ : state)
        scene.Redraw(all);
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_Redraw_Full)->Unit(benchmark::kMicrosecond);

void BM_Redraw_OneImageChanged(benchmark::State& state)
{
    Scene scene;
    DirtyArea dirty(*scene.root);
    Image* changed = scene.images[105];
    int64_t pixels = 0;
    uint8_t blend = 200;
    for (auto _ : state) {
        changed->SetBlendValue(blend);
        blend = blend == 200 ? 255 : 200;
        const SNRect area = dirty.Take();
        pixels += int64_t{area.Width()} * area.Height();
        scene.Redraw(area);
    }
    state.SetItemsProcessed(pixels);
}
BENCHMARK(BM_Redraw_OneImageChanged)->Unit(benchmark::kMicrosecond);

// One draw of an opaque window-sized texture: what a redraw costs at the least.
void BM_Reference_FullCanvasBlit(benchmark::State& state)
{
    snGraphicCanvas* canvas = CreateCanvas(kWidth, kHeight, 0);
    snGraphicTexture* texture = CreateTexture(kWidth, kHeight);
    const snGraphicRect all{0, 0, kWidth, kHeight};
    FillSolidRectEx(canvas, 0xFF336699u, &all, SN_GRAPHIC_FILL_COPY);
    SetTextureFilter(texture, SN_GRAPHIC_FILTER(SN_GRAPHIC_FILTER_OPAQUE, 0, 0, 0));
    for (auto _ : state)
        DrawTextureEx(canvas, &all, texture, nullptr, 255);
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
    DeleteTexture(texture);
    DeleteCanvas(canvas);
}
BENCHMARK(BM_Reference_FullCanvasBlit)->Unit(benchmark::kMicrosecond);

// The deep tree: each level is a view holding the next level (at the bottom, offset by one
// pixel and two pixels smaller) and small siblings above it that miss the points, so that
// every level tests all of its children. Arguments: levels, children per level. The points
// are seeded inside the leaf, so that every benchmark walks the whole depth.
struct DeepTree {
    DeepTree(int levels, int children)
    {
        root->SetSize(SNSize(kWidth, kHeight), false);
        View* level = root.get();
        int32_t width = kWidth;
        int32_t height = kHeight;
        for (int depth = 1; depth < levels; ++depth) {
            width -= 2;
            height -= 2;
            const RefPtr<View> next = NewView(1, 1, width, height);
            level->AddChild(next.get());
            for (int i = 1; i < children; ++i)
                level->AddChild(NewView(i * 20, 0, 16, 16).get());
            level = next.get();
        }
        leaf = level;
        const SNRect inLeaf = leaf->GetRootRect();
        std::mt19937 random(levels * 7919 + children);
        for (SNPoint& point : points) {
            point.x = inLeaf.left + 20 + int32_t(random() % uint32_t(inLeaf.Width() - 20));
            point.y = inLeaf.top + 20 + int32_t(random() % uint32_t(inLeaf.Height() - 20));
        }
    }
    const RefPtr<View> root = AdoptRef(View::CreateInstance());
    // Held by the tree.
    View* leaf = nullptr;
    SNPoint points[16];
};

void DeepTreeArgs(benchmark::internal::Benchmark* bench)
{
    bench->ArgNames({"levels", "children"})->Args({20, 50})->Args({250, 4});
}

void BM_HitTest_Deep(benchmark::State& state)
{
    DeepTree tree(int(state.range(0)), int(state.range(1)));
    for (const SNPoint& point : tree.points)
        if (tree.root->DeepHitTest(point) != tree.leaf)
            state.SkipWithError("a point misses the leaf");
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tree.root->DeepHitTest(tree.points[i]));
        i = (i + 1) % std::size(tree.points);
    }
}
BENCHMARK(BM_HitTest_Deep)->Apply(DeepTreeArgs);

// The pointer moves between the same points as the hit test's, always over the leaf.
void BM_MouseMove_Deep(benchmark::State& state)
{
    DeepTree tree(int(state.range(0)), int(state.range(1)));
    bool handled = false;
    size_t i = 0;
    for (auto _ : state) {
        tree.root->DispatchMouseMove(tree.points[i], handled);
        i = (i + 1) % std::size(tree.points);
    }
    tree.root->DispatchMouseLeave();
}
BENCHMARK(BM_MouseMove_Deep)->Apply(DeepTreeArgs);

// The rectangle tests of one deep hit test through 20 levels of 50 children (every child of
// every level, last to first), on a flat array without the tree.
void BM_Reference_RectScan(benchmark::State& state)
{
    constexpr int kLevels = 20;
    constexpr int kChildren = 50;
    std::vector<SNRect> rects;
    for (int level = 0; level < kLevels; ++level) {
        rects.emplace_back(1, 1, 1000, 700);
        for (int i = 1; i < kChildren; ++i)
            rects.emplace_back(i * 20, 0, i * 20 + 16, 16);
    }
    const SNPoint point(300, 30);
    for (auto _ : state) {
        int hits = 0;
        for (auto it = rects.rbegin(); it != rects.rend(); ++it)
            hits += it->PtInRect(point) ? 1 : 0;
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_Reference_RectScan);

// A list of full-width rows of seeded heights (12 to 40 pixels) in a view under the root, and
// 16 seeded points, each in a row drawn at random from the whole list, in root coordinates.
// Argument: rows.
struct RowList {
    explicit RowList(int rows)
    {
        root->SetSize(SNSize(kWidth, kHeight), false);
        std::mt19937 random(uint32_t(rows) * 7919u);
        std::vector<SNRect> placed;
        int32_t top = 0;
        for (int i = 0; i < rows; ++i) {
            const int32_t height = 12 + int32_t(random() % 29);
            placed.emplace_back(0, top, kWidth - 40, top + height);
            top += height;
        }
        list = NewView(20, 0, kWidth - 40, top);
        root->AddChild(list.get());
        for (const SNRect& row : placed)
            list->AddChild(NewView(row.left, row.top, row.Width(), row.Height()).get());
        for (SNPoint& point : points) {
            const SNRect& row = placed[random() % placed.size()];
            point.x = 20 + row.left + int32_t(random() % uint32_t(row.Width()));
            point.y = row.top + int32_t(random() % uint32_t(row.Height()));
        }
    }

    const RefPtr<View> root = AdoptRef(View::CreateInstance());
    RefPtr<View> list;
    SNPoint points[16];
};

void ListArgs(benchmark::internal::Benchmark* bench)
{
    bench->ArgName("rows")->Arg(10)->Arg(10000);
}

// A click at the root, routed through the list to the row under the point.
void BM_Click_List(benchmark::State& state)
{
    RowList list(int(state.range(0)));
    bool handled = false;
    size_t i = 0;
    for (auto _ : state) {
        list.root->DispatchClick(list.points[i], UIObject::kLeftButton, handled);
        i = (i + 1) % std::size(list.points);
    }
}
BENCHMARK(BM_Click_List)->Apply(ListArgs);

// The same clicks, a seeded row moving by a pixel before every few of them. Arguments: rows,
// clicks per move. The first clicks after a move walk the rows; after 8 the view builds its
// index, so 9 clicks per move is the dearest pattern: 8 walks and a build for 9 clicks.
void BM_Click_ListChanging(benchmark::State& state)
{
    RowList list(int(state.range(0)));
    const int64_t clicks = state.range(1);
    std::vector<UIObject*> rows;
    for (UIObject* row = list.list->GetFirstChild(); row; row = row->GetNextSibling())
        rows.push_back(row);
    std::mt19937 random(17);
    bool handled = false;
    size_t i = 0;
    int32_t shift = 1;
    for (auto _ : state) {
        UIObject* row = rows[random() % rows.size()];
        row->SetPos(row->GetPos() + SNPoint(shift, 0), false);
        shift = -shift;
        for (int64_t click = 0; click < clicks; ++click) {
            list.root->DispatchClick(list.points[i], UIObject::kLeftButton, handled);
            i = (i + 1) % std::size(list.points);
        }
    }
    state.SetItemsProcessed(state.iterations() * clicks);
}
BENCHMARK(BM_Click_ListChanging)
    ->ArgNames({"rows", "clicks"})
    ->Args({10000, 1})
    ->Args({10000, 9})
    ->Unit(benchmark::kMicrosecond);

// What finding the row cost before the index: the walk from the topmost row down to the
// first whose hit test holds, over the same rows and points.
void BM_Reference_ListWalk(benchmark::State& state)
{
    RowList list(int(state.range(0)));
    size_t i = 0;
    for (auto _ : state) {
        const SNPoint point = list.points[i] - list.list->GetPos();
        UIObject* hit = list.list->GetLastChild();
        while (hit && !hit->HitTest(point))
            hit = hit->GetPrevSibling();
        benchmark::DoNotOptimize(hit);
        i = (i + 1) % std::size(list.points);
    }
}
BENCHMARK(BM_Reference_ListWalk)->ArgName("rows")->Arg(10000);

// Building a list child by child -------------------------------------------------------

// Seeded rows (heights 12 to 40 pixels, stacked), as a script would add them one by one.
std::vector<RefPtr<View>> SeededRows(int rows)
{
    std::mt19937 random(uint32_t(rows) * 104729u);
    std::vector<RefPtr<View>> made;
    int32_t top = 0;
    for (int i = 0; i < rows; ++i) {
        const int32_t height = 12 + int32_t(random() % 29);
        made.push_back(NewView(0, top, kWidth - 40, height));
        top += height;
    }
    return made;
}

// A list view under a root, to which the rows are given.
RefPtr<View> EmptyList(View& root)
{
    root.SetSize(SNSize(kWidth, kHeight), false);
    RefPtr<View> list = NewView(20, 0, kWidth - 40, kHeight);
    root.AddChild(list.get());
    return list;
}

void BuildArgs(benchmark::internal::Benchmark* bench)
{
    bench->ArgName("rows")->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
}

// Each iteration: seeded rows and an empty list under a root, the rows linked to it when
// asked (none of which is timed), then the timed part, given the list and the rows. Argument:
// rows; items are rows.
template <typename Timed>
void OverListRows(benchmark::State& state, bool linked, Timed timed)
{
    const auto root = AdoptRef(View::CreateInstance());
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<RefPtr<View>> rows = SeededRows(int(state.range(0)));
        RefPtr<View> list = EmptyList(*root);
        for (size_t i = 0; linked && i < rows.size(); ++i)
            list->LinkChild(rows[i].get());
        state.ResumeTiming();
        timed(*list, rows);
        state.PauseTiming();
        root->DeleteChild(list.get());
        list = nullptr;
        rows.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Each row added by AddChild, with its repaint.
void BM_List_AddChild(benchmark::State& state)
{
    OverListRows(state, false, [](View& list, std::vector<RefPtr<View>>& rows) {
        for (const RefPtr<View>& row : rows)
            list.AddChild(row.get());
    });
}
BENCHMARK(BM_List_AddChild)->Apply(BuildArgs);

// The rows, linked, taken out by DeleteChild in a seeded order.
void BM_List_DeleteChild(benchmark::State& state)
{
    OverListRows(state, true, [](View& list, std::vector<RefPtr<View>>& rows) {
        std::mt19937 random(uint32_t(rows.size()));
        while (!rows.empty()) {
            std::swap(rows[random() % rows.size()], rows.back());
            list.DeleteChild(rows.back().get());
            rows.pop_back();
        }
    });
}
BENCHMARK(BM_List_DeleteChild)->Apply(BuildArgs);

// Reference: the rows linked without a repaint, as markup links its children.
void BM_Reference_ListLinkChild(benchmark::State& state)
{
    OverListRows(state, false, [](View& list, std::vector<RefPtr<View>>& rows) {
        for (const RefPtr<View>& row : rows)
            list.LinkChild(row.get());
    });
}
BENCHMARK(BM_Reference_ListLinkChild)->Apply(BuildArgs);

// Root-view registry -------------------------------------------------------------------

// 10,000 registered roots; lookups of the first and of the last registered must cost the
// same, and unregistering all of them must cost the same per root as unregistering 1,000.
class RegisteredRoots {
public:
    explicit RegisteredRoots(int count)
    {
        for (int i = 0; i < count; ++i) {
            views_.push_back(NewView(0, 0, 1, 1));
            RootViewMgr::Instance().Register(views_.back().get(), nullptr);
        }
    }
    ~RegisteredRoots()
    {
        for (const RefPtr<View>& view : views_)
            RootViewMgr::Instance().Unregister(view.get());
    }
    RegisteredRoots(const RegisteredRoots&) = delete;
    RegisteredRoots& operator=(const RegisteredRoots&) = delete;
    const std::vector<RefPtr<View>>& Views() const { return views_; }

private:
    std::vector<RefPtr<View>> views_;
};

void BM_Registry_LookupFirst(benchmark::State& state)
{
    const RegisteredRoots roots(10000);
    for (auto _ : state)
        benchmark::DoNotOptimize(RootViewMgr::Instance().Contains(roots.Views().front().get()));
}
BENCHMARK(BM_Registry_LookupFirst);

void BM_Registry_LookupLast(benchmark::State& state)
{
    const RegisteredRoots roots(10000);
    for (auto _ : state)
        benchmark::DoNotOptimize(RootViewMgr::Instance().Contains(roots.Views().back().get()));
}
BENCHMARK(BM_Registry_LookupLast);

// Unregisters every root, in registration order; items are roots.
void BM_Registry_UnregisterAll(benchmark::State& state)
{
    const int count = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<RefPtr<View>> views;
        for (int i = 0; i < count; ++i) {
            views.push_back(NewView(0, 0, 1, 1));
            RootViewMgr::Instance().Register(views.back().get(), nullptr);
        }
        state.ResumeTiming();
        for (const RefPtr<View>& view : views)
            RootViewMgr::Instance().Unregister(view.get());
        state.PauseTiming();
        views.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_Registry_UnregisterAll)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
