#include "ApplicationCheck.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "EngineMessages.h"
#include "MarkupFile.h"
#include "snEngine.h"

namespace snhost {

namespace {

// The markup files below the working directory, as the application names them
// ("views/main.xml"), in name order so that the messages come in a stable order.
std::vector<std::string> MarkupFilesBelow()
{
    std::vector<std::string> files;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator it(".", error), end; !error && it != end;
         it.increment(error)) {
        if (it->is_regular_file(error) && it->path().extension() == ".xml")
            files.push_back(it->path().lexically_relative(".").generic_u8string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Reads one file of the tree; answers the messages about it that are not the engine's.
int CheckFile(const std::string& file)
{
    std::string error;
    snapps::MarkupFile markup(file, error);
    if (!markup.Root()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    const std::string root = markup.RootName();
    if (root == "View") {
        snDestroyView(snCreateView(markup.Root(), nullptr));
    } else if (root == "Application") {
        snEndApplication();
        snLoadApplication(file.c_str());
    }
    return 0;
}

} // namespace

int CheckApplicationTree(const std::string& file)
{
    EngineMessages engine;
    int own = 0;
    snLoadApplication(file.c_str());
    engine.Count();
    for (const std::string& other : MarkupFilesBelow()) {
        if (other != file)
            own += CheckFile(other);
        // In order with what the engine says.
        engine.Count();
    }
    snEndApplication();
    return own + engine.Count();
}

} // namespace snhost
