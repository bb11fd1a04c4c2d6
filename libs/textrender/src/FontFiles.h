// Where font files are and how they are read.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace sntext {

using FontBytes = std::vector<unsigned char>;

// The paths to try for a font element's "file": inside `folder` first (when the path is
// relative and a folder is known), then the path as written (the working directory).
std::vector<std::string> CandidatePaths(const std::string& file, const std::string& folder);

// A whole font file read through snIOStub (so UTF-8 paths work on Windows); null when it
// cannot be opened, is empty, or is larger than any font we accept.
std::shared_ptr<const FontBytes> ReadFontFile(const std::string& path);

// Faces to fall back on when a font's own file is missing, most wanted first
// (FontFilesPosix.cpp, FontFilesWin32.cpp).
std::vector<std::string> SystemFallbackFaces();

} // namespace sntext
