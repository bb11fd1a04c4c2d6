#include "core/OrvixDocument.h"

#include "core/MarkupPlace.h"
#include "platform/Platform.h"
#include "snIOStub.h"

#include <string>

namespace Sarnic {

namespace {

// The parser takes the document in pieces of this size, straight from a stack buffer.
constexpr int kChunkSize = 1024;

void ReportInvalidMarkup(const char* path, const char* reason)
{
    const std::string message =
        std::string("[LoadOrvixDocument]:'") + path + "' is not valid markup: " + reason;
    Platform::DebugOutput(message.c_str());
}

// Feeds the whole stream, the chunk that leaves the stream at its end marked final. Returns
// whether anything was fed.
bool FeedStream(snIOStream& stream, snOrvixParser* parser, const OrvixParserCalls& calls)
{
    char buffer[kChunkSize];
    bool fed = false;
    while (stream.eof(stream.handle) == 0) {
        int count = stream.read(stream.handle, buffer, kChunkSize);
        int last = stream.eof(stream.handle) != 0 ? 1 : 0;
        // A stream that delivers nothing yet claims more is coming would loop forever; the
        // document stays unfinished and so does not parse.
        if (count < 0 || (count == 0 && last == 0))
            break;
        calls.feed(parser, buffer, count, last);
        fed = true;
    }
    return fed;
}

} // namespace

const OrvixParserCalls& LibraryParserCalls()
{
    static const OrvixParserCalls calls = {&snCreateOrvixParser, &snParserOrvixBuffer,
                                           &snGetParserOrvix, &snDeleteOrvixParser};
    return calls;
}

snOrvixTag* LoadOrvixDocument(const char* path)
{
    return LoadOrvixDocument(path, LibraryParserCalls());
}

snOrvixTag* LoadOrvixDocument(const char* path, const OrvixParserCalls& calls)
{
    if (path == nullptr)
        return nullptr;
    // A document that cannot be opened or is empty is an answer, not an error: callers probe
    // paths ("CreateView", templates) and report what matters to them.
    snIOStream* stream = snCreateStub(path, SN_STUB_READ);
    if (stream == nullptr)
        return nullptr;
    snOrvixParser* parser = calls.create();
    bool fed = parser != nullptr && FeedStream(*stream, parser, calls);
    snDeleteStub(stream);
    if (parser == nullptr)
        return nullptr;

    snOrvixTag* root = calls.root(parser, 1);
    // Messages about its elements name the document as the caller spelled the path.
    snSetOrvixTagDocument(root, path);
    ForgetReportedPlaces(path);
    if (root == nullptr && fed) {
        const char* reason = snGetOrvixParserError(parser);
        ReportInvalidMarkup(path, reason ? reason : "");
    }
    calls.destroy(parser);
    return root;
}

} // namespace Sarnic
