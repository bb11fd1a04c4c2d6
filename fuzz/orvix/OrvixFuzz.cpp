// Feeds arbitrary bytes to the markup parser twice: in one chunk and in chunks whose sizes the
// input's first byte picks. Both must agree, and every tree must survive reading, cloning and
// freeing.
#include "../../tests/unit/orvix/OrvixTestTree.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

TagPtr ParseInChunks(const char* bytes, size_t size, size_t chunk)
{
    ParserPtr parser(snCreateOrvixParser());
    size_t at = 0;
    do {
        size_t count = size - at < chunk ? size - at : chunk;
        snParserOrvixBuffer(parser.get(), bytes + at, static_cast<int>(count),
                            at + count == size ? 1 : 0);
        at += count;
    } while (at < size);
    return TagPtr(snGetParserOrvix(parser.get(), 1));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    size_t chunk = data[0] % 64 + 1;
    const char* text = reinterpret_cast<const char*>(data + 1);
    TagPtr whole = ParseInChunks(text, size - 1, size);
    TagPtr pieces = ParseInChunks(text, size - 1, chunk);
    std::string described = Describe(whole.get());
    if (described != Describe(pieces.get()))
        std::abort();
    TagPtr copy(snCloneOrvixTag(whole.get()));
    if (Describe(copy.get()) != described)
        std::abort();
    return 0;
}
