#include "StreamBytes.h"

#include "ImageLimits.h"

namespace snimage {

namespace {
// One read call's worth; streams need not know their length in advance.
constexpr int kChunkBytes = 64 * 1024;
} // namespace

bool ReadWholeStream(snIOStream* stream, std::vector<unsigned char>& bytes)
{
    bytes.clear();
    if (!stream || !stream->read)
        return false;
    for (;;) {
        size_t used = bytes.size();
        bytes.resize(used + kChunkBytes);
        int count = stream->read(stream->handle, bytes.data() + used, kChunkBytes);
        // A count outside the buffer is a broken stream: keep what came before it.
        if (count <= 0 || count > kChunkBytes) {
            bytes.resize(used);
            return true;
        }
        bytes.resize(used + size_t(count));
        if (bytes.size() > kMaxStreamBytes)
            return false;
    }
}

} // namespace snimage
