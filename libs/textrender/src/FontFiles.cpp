/*
 * Lists the paths where a font file may be and reads a file whole into a shared buffer. The
 * stream's deleter closes it on every return.
 */
#include "FontFiles.h"

#include "snIOStub.h"

namespace sntext {

namespace {

// Font collections for whole scripts reach tens of megabytes; beyond this a file is not a
// font we want in memory.
constexpr size_t kMaxFontFileBytes = 64u << 20;
constexpr int kReadChunk = 64 * 1024;

// Both slash styles and drive letters count on every platform.
bool IsAbsolute(const std::string& path)
{
    if (path.empty())
        return false;
    if (path[0] == '/' || path[0] == '\\')
        return true;
    return path.size() >= 2 && path[1] == ':'; // a Windows drive letter
}

struct StubCloser {
    void operator()(snIOStream* stream) const { snDeleteStub(stream); }
};

} // namespace

std::vector<std::string> CandidatePaths(const std::string& file, const std::string& folder)
{
    std::vector<std::string> paths;
    if (file.empty())
        return paths;
    if (!folder.empty() && !IsAbsolute(file)) {
        const char last = folder.back();
        // Folder "ui" and file "a.ttf" give "ui/a.ttf", then "a.ttf".
        paths.push_back(last == '/' || last == '\\' ? folder + file : folder + "/" + file);
    }
    paths.push_back(file);
    return paths;
}

std::shared_ptr<const FontBytes> ReadFontFile(const std::string& path)
{
    std::unique_ptr<snIOStream, StubCloser> stream(snCreateStub(path.c_str(), SN_STUB_READ));
    if (!stream)
        return nullptr;
    auto bytes = std::make_shared<FontBytes>();
    for (;;) {
        const size_t used = bytes->size();
        bytes->resize(used + kReadChunk);
        const int count = stream->read(stream->handle, bytes->data() + used, kReadChunk);
        // Any count outside 1 to kReadChunk ends the reading, and the resize drops the unfilled
        // tail of the buffer.
        if (count <= 0 || count > kReadChunk) {
            bytes->resize(used);
            break;
        }
        bytes->resize(used + size_t(count));
        // Checked after each chunk, so the buffer passes the limit by one chunk at most.
        if (bytes->size() > kMaxFontFileBytes)
            return nullptr;
    }
    if (bytes->empty())
        return nullptr;
    // Growing leaves spare capacity, which would be held as long as the font.
    bytes->shrink_to_fit();
    return bytes;
}

} // namespace sntext
