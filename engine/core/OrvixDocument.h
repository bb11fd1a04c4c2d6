#pragma once

#include "snOrvix.h"

// Reading a markup document from a file: the stream library opens it, the markup library
// parses it.

namespace Sarnic {

// The parser calls the loader makes, in the markup library's own signatures. The library's
// functions are the only ones the engine uses; tests pass forwarding ones to watch the feed.
struct OrvixParserCalls
{
    snOrvixParser*(SNORVIX_CALL* create)();
    int(SNORVIX_CALL* feed)(snOrvixParser* parser, const char* bytes, int length, int last);
    snOrvixTag*(SNORVIX_CALL* root)(snOrvixParser* parser, int detach);
    void(SNORVIX_CALL* destroy)(snOrvixParser* parser);
};

// The markup library's parser calls.
const OrvixParserCalls& LibraryParserCalls();

// The root element of the document at `path` (UTF-8), or null when the file cannot be opened,
// is empty, does not parse or is larger than the loader reads (32 MiB). The last two are
// written to the debug output with the path; reading stops at the first chunk the parser
// refuses. The caller frees the root with snDeleteOrvixTag.
snOrvixTag* LoadOrvixDocument(const char* path);

// The same with the given parser calls.
snOrvixTag* LoadOrvixDocument(const char* path, const OrvixParserCalls& calls);

} // namespace Sarnic
