#pragma once

#include <string>

#include "snOrvix.h"

namespace snapps {

// A markup file parsed by the program itself, in one chunk, as a host of the view functions
// does. Its root is named (snSetOrvixTagDocument) so that the engine's messages about it say
// where. Owns the root.
class MarkupFile {
public:
    // Named by its path. On failure Root() is null and the message says why, with the path.
    MarkupFile(const std::string& path, std::string& error);
    // Named as the application would name it ("views/main.xml").
    MarkupFile(const std::string& path, const std::string& document, std::string& error);
    ~MarkupFile();
    MarkupFile(const MarkupFile&) = delete;
    MarkupFile& operator=(const MarkupFile&) = delete;

    snOrvixTag* Root() const { return root_; }
    std::string RootName() const;

private:
    snOrvixTag* root_ = nullptr;
};

} // namespace snapps
