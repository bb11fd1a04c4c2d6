#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "TempDir.h"

namespace Sarnic::Test {

// A fresh folder for application documents, removed with everything in it at the end of
// its scope. The text of a document may name the folder as $DIR.
class DocumentFolder {
public:
    // Writes the text ($DIR replaced) to the file and answers its path.
    std::string Write(const std::string& name, std::string text) const
    {
        const std::string folder = Dir();
        for (size_t at = text.find("$DIR"); at != std::string::npos; at = text.find("$DIR"))
            text.replace(at, 4, folder);
        return dir_.Write(name, text);
    }

    // The folder, as documents name it: with '/' only (Windows takes it too, and a script
    // can quote it as it is), without one at the end.
    std::string Dir() const
    {
        std::string folder = dir_.Utf8("");
        for (char& c : folder)
            c = c == '\\' ? '/' : c;
        while (!folder.empty() && folder.back() == '/')
            folder.pop_back();
        return folder;
    }

    // The file `utf8Name` inside the folder.
    std::filesystem::path Path(std::string_view utf8Name) const { return dir_.Path(utf8Name); }

private:
    SnTest::TempDir dir_;
};

} // namespace Sarnic::Test
