// A list view of 10 to 10,000 items: filling it with "AddItem" (time per item should not
// grow with the count), and a click on an item (selection, the item's repaint and
// "OnSelectItem" to a handler), which should cost the same at every length. The click is
// measured twice: delivered to the item, and routed from the list view, whose hit test
// walks its children.
#include <benchmark/benchmark.h>

#include <string>

#include "controllers/ControllerReader.h"
#include "controllers/ListViewController.h"
#include "core/RefPtr.h"
#include "elements/Text.h"
#include "elements/TextSerializer.h"
#include "markup/TemplateSerializer.h"
#include "markup/ViewSerializer.h"
#include "object/View.h"
#include "snOrvix.h"

namespace {

using namespace Sarnic;

constexpr int32_t kItemHeight = 20;

// A list view as tall as the given number of items.
std::string ListMarkup(int rows)
{
    return "<View size='200," + std::to_string(rows * kItemHeight) +
           "'><Template id='ListItem' size='200,20'>"
           "<Text id='Name' size='140,20'/><Text id='Price' size='60,20' margin='140,0,0,0'/>"
           "</Template><Controller type='ListView'/></View>";
}

RefPtr<View> NewList(int rows = 20)
{
    static const bool prepared = [] {
        ControllerNodeCreator<ListViewController>::RegisterNode();
        RegisterVisualPartReader<TextSerializer>(ElementKind::TEXT);
        RegisterTemplateReader();
        RegisterControllerReader();
        return true;
    }();
    (void)prepared;
    snOrvixParser* parser = snCreateOrvixParser();
    const std::string markup = ListMarkup(rows);
    snParserOrvixBuffer(parser, markup.data(), static_cast<int>(markup.size()), 1);
    snOrvixTag* root = snGetParserOrvix(parser, 1);
    snDeleteOrvixParser(parser);
    auto view = AdoptRef(ViewSerializer::CreateFromTag(snGetOrvixTagName(root), root));
    snDeleteOrvixTag(root);
    return view;
}

ListViewController& ListOf(View& view)
{
    return *static_cast<ListViewController*>(view.GetController());
}

SNData ItemValue(int i)
{
    SNData value = SNData::MakeTable();
    value["Name"] = "item " + std::to_string(i);
    value["Price"] = i;
    return value;
}

void Fill(ListViewController& list, int count)
{
    for (int i = 0; i < count; ++i)
        list.AddItem(ItemValue(i));
}

// What a script's "OnEvent" handler does at the least: it looks at the value.
struct SelectionCounter : public Subscriber {
    int64_t selected = 0;
    void Raised(const UIObject*, const char*, const SNData& value)
    {
        selected += value.Find("Selected").ToBoolean() ? 1 : 0;
    }
};

void BM_AddItem(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        RefPtr<View> view = NewList();
        state.ResumeTiming();
        Fill(ListOf(*view), count);
        state.PauseTiming();
        view = nullptr; // the teardown is not what is measured
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AddItem)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Two items in the middle of the list, clicked in turn: every click selects one and
// deselects the other.
template <typename Deliver>
void ClickItems(benchmark::State& state, Deliver deliver)
{
    const int count = static_cast<int>(state.range(0));
    RefPtr<View> view = NewList(count);
    ListViewController& list = ListOf(*view);
    Fill(list, count);
    SelectionCounter counter;
    view->OnEvent.Add(MakeDelegate(&counter, &SelectionCounter::Raised));
    const int first = count / 2 - 1;
    int which = 0;
    for (auto _ : state) {
        deliver(*view, list, first + which);
        which ^= 1;
    }
    benchmark::DoNotOptimize(counter.selected);
    view->OnEvent.Remove(MakeDelegate(&counter, &SelectionCounter::Raised));
}

void BM_ClickItem(benchmark::State& state)
{
    ClickItems(state, [](View&, ListViewController& list, int index) {
        bool handled = false;
        list.GetItem(index)->DispatchClick(SNPoint(10, 10), 1, handled);
    });
}
BENCHMARK(BM_ClickItem)->Arg(10)->Arg(10000);

void BM_ClickThroughList(benchmark::State& state)
{
    ClickItems(state, [](View& view, ListViewController&, int index) {
        bool handled = false;
        view.DispatchClick(SNPoint(10, index * kItemHeight + 10), 1, handled);
    });
}
BENCHMARK(BM_ClickThroughList)->Arg(10)->Arg(10000);

} // namespace

BENCHMARK_MAIN();
