/*
 * Reads a file through the stub stream into memory, parses it in a single call and keeps the root
 * tag for as long as the object lives.
 */
#include "MarkupFile.h"

#include <vector>

#include "snIOStub.h"

namespace snapps {

// The path serves as the document name too.
MarkupFile::MarkupFile(const std::string& path, std::string& error)
    : MarkupFile(path, path, error)
{
}

MarkupFile::MarkupFile(const std::string& path, const std::string& document, std::string& error)
{
    snIOStream* stream = snCreateStub(path.c_str(), SN_STUB_READ);
    if (!stream) {
        error = path + ": cannot be read";
        return;
    }
    // Gathers the text in blocks of up to 4096 bytes, since the parser gets it whole.
    std::vector<char> text;
    char buffer[4096];
    int count;
    while ((count = stream->read(stream->handle, buffer, sizeof buffer)) > 0)
        text.insert(text.end(), buffer, buffer + count);
    snDeleteStub(stream);

    snOrvixParser* parser = snCreateOrvixParser();
    snParserOrvixBuffer(parser, text.data(), static_cast<int>(text.size()), 1);
    root_ = snGetParserOrvix(parser, 1);
    if (root_) {
        snSetOrvixTagDocument(root_, document.c_str());
    } else {
        // The reason is copied into error before the parser is deleted.
        const char* reason = snGetOrvixParserError(parser);
        error = path + ": " + (reason ? reason : "no markup");
    }
    snDeleteOrvixParser(parser);
}

MarkupFile::~MarkupFile()
{
    snDeleteOrvixTag(root_);
}

std::string MarkupFile::RootName() const
{
    // A std::string must not be built from a null pointer, so a missing name becomes an empty
    // string.
    const char* name = snGetOrvixTagName(root_);
    return name ? name : "";
}

} // namespace snapps
