#include "core/OrvixDocument.h"

#include "core/MarkupPlace.h"
#include "platform/Platform.h"
#include "snIOStub.h"

#include <string>

namespace Sarnic {

namespace {

// The parser takes the document in pieces of this size, straight from a stack buffer.
constexpr int kChunkSize = 1024;

// Far beyond any interface's markup: a longer stream is a mistake (a device, a log file)
// whose tree would take the 32-bit process's memory.
constexpr long long kMaxDocumentBytes = 32ll << 20;

void ReportInvalidMarkup(const char* path, const char* reason)
{
    const std::string message =
        std::string("[LoadOrvixDocument]:'") + path + "' is not valid markup: " + reason;
    Platform::DebugOutput(message.c_str());
}

void ReportTooLarge(const char* path)
{
    const std::string message = std::string("[LoadOrvixDocument]:'") + path +
                                "' is larger than " + std::to_string(kMaxDocumentBytes) +
                                " bytes: not read";
    Platform::DebugOutput(message.c_str());
}

enum class FeedResult { Nothing, Fed, TooLarge };

// Feeds the stream, the chunk that leaves the stream at its end marked final, until the
// parser refuses a chunk: nothing after a markup error can make the document valid, and an
// endless stream must end.
FeedResult FeedStream(snIOStream& stream, snOrvixParser* parser, const OrvixParserCalls& calls)
{
    char buffer[kChunkSize];
    FeedResult result = FeedResult::Nothing;
    long long total = 0;
    while (stream.eof(stream.handle) == 0) {
        int count = stream.read(stream.handle, buffer, kChunkSize);
        int last = stream.eof(stream.handle) != 0 ? 1 : 0;
        // A stream that delivers nothing yet claims more is coming would loop forever; the
        // document stays unfinished and so does not parse.
        if (count < 0 || (count == 0 && last == 0))
            break;
        total += count;
        if (total > kMaxDocumentBytes)
            return FeedResult::TooLarge;
        result = FeedResult::Fed;
        if (calls.feed(parser, buffer, count, last) == 0)
            break;
    }
    return result;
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
    const FeedResult fed =
        parser != nullptr ? FeedStream(*stream, parser, calls) : FeedResult::Nothing;
    snDeleteStub(stream);
    if (parser == nullptr)
        return nullptr;

    snOrvixTag* root = fed == FeedResult::Fed ? calls.root(parser, 1) : nullptr;
    // Messages about its elements name the document as the caller spelled the path.
    snSetOrvixTagDocument(root, path);
    ForgetReportedPlaces(path);
    if (fed == FeedResult::TooLarge) {
        ReportTooLarge(path);
    } else if (root == nullptr && fed == FeedResult::Fed) {
        const char* reason = snGetOrvixParserError(parser);
        ReportInvalidMarkup(path, reason ? reason : "");
    }
    calls.destroy(parser);
    return root;
}

} // namespace Sarnic
