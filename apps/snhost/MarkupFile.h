#pragma once

#include <string>

#include "snOrvix.h"

namespace snhost {

// A markup file parsed by the host itself, as a host of the view functions does, its root
// named by the path so that the engine's messages say where. Owns the root.
class MarkupFile {
public:
    // On failure Root() is null and the message says why, with the path.
    MarkupFile(const std::string& path, std::string& error);
    ~MarkupFile();
    MarkupFile(const MarkupFile&) = delete;
    MarkupFile& operator=(const MarkupFile&) = delete;

    snOrvixTag* Root() const { return root_; }
    std::string RootName() const;

private:
    snOrvixTag* root_ = nullptr;
};

} // namespace snhost
