// Building views from markup the host parsed, against a raw expat parse of the same text.
//
//   CreateView/Images  snCreateView of a View with 10,000 Image elements of one file: one
//                      decode, every image sharing its pixels;
//   CreateView/Views   snCreateView of a View with 10,000 plain View children of the same
//                      sizes and margins, for what the tree itself costs;
//   Parse/Images, Parse/Views  XML_Parse of the whole text of each document with no
//                      handlers: the floor of any reader of that text.
//
// Items are elements. Ratios: CreateView time / Parse time of the same document, goal
// 3 or less for the images (bench/ratios.py). CreateView/Images also reports the heap
// that each image beyond the first adds (counter bytes_per_extra_image, goal 2 KB or
// less), from glibc's count of allocated bytes.
#include <benchmark/benchmark.h>
#include <expat.h>
#include <malloc.h>

#include <cstdio>
#include <string>

#include "snEngine.h"
#include "snOrvix.h"

namespace {

constexpr int kElements = 10000;

std::string Picture()
{
    return std::string(SN_BENCH_FIXTURES_DIR) + "/views/tile.png";
}

// A 1280 x 800 View with count children on a grid of 16 x 16 cells; element "Image" with
// the picture, or "View".
std::string Document(const char* element, int count)
{
    const std::string value = std::string(element) == "Image" ? " value=\"" + Picture() + "\"" : "";
    std::string text = "<View size=\"1280,800\">\n";
    char line[512];
    for (int i = 0; i < count; ++i) {
        std::snprintf(line, sizeof line, "  <%s size=\"16,16\" margin=\"%d,%d,0,0\"%s/>\n",
                      element, (i % 80) * 16, (i / 80) % 50 * 16, value.c_str());
        text += line;
    }
    return text + "</View>\n";
}

// The document as the host's element tree, parsed once.
class ParsedDocument {
public:
    explicit ParsedDocument(const std::string& text)
    {
        snOrvixParser* parser = snCreateOrvixParser();
        snParserOrvixBuffer(parser, text.data(), int(text.size()), 1);
        root_ = snGetParserOrvix(parser, 1);
        snDeleteOrvixParser(parser);
    }
    ~ParsedDocument() { snDeleteOrvixTag(root_); }
    ParsedDocument(const ParsedDocument&) = delete;
    ParsedDocument& operator=(const ParsedDocument&) = delete;
    const snOrvixTag* Root() const { return root_; }

private:
    snOrvixTag* root_ = nullptr;
};

size_t HeapInUse()
{
    return mallinfo2().uordblks;
}

// Heap that building the view of the document keeps, until it is destroyed.
size_t HeapOfView(const ParsedDocument& document)
{
    const size_t before = HeapInUse();
    snEngineView* view = snCreateView(document.Root(), nullptr);
    const size_t after = HeapInUse();
    snDestroyView(view);
    return after > before ? after - before : 0;
}

void Parse(benchmark::State& state, const char* element)
{
    const std::string text = Document(element, kElements);
    for (auto _ : state) {
        XML_Parser parser = XML_ParserCreate(nullptr);
        benchmark::DoNotOptimize(XML_Parse(parser, text.data(), int(text.size()), 1));
        XML_ParserFree(parser);
    }
    state.SetItemsProcessed(state.iterations() * kElements);
}

void CreateView(benchmark::State& state, const char* element)
{
    const ParsedDocument document(Document(element, kElements));
    for (auto _ : state) {
        snEngineView* view = snCreateView(document.Root(), nullptr);
        state.PauseTiming();
        snDestroyView(view);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kElements);
    if (std::string(element) == "Image") {
        const ParsedDocument single(Document(element, 1));
        const size_t one = HeapOfView(single);
        const size_t all = HeapOfView(document);
        state.counters["bytes_per_extra_image"] =
            all > one ? double(all - one) / (kElements - 1) : 0.0;
    }
}

BENCHMARK_CAPTURE(Parse, Images, "Image")->Name("Parse/Images")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CreateView, Images, "Image")->Name("CreateView/Images")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Parse, Views, "View")->Name("Parse/Views")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CreateView, Views, "View")->Name("CreateView/Views")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
