#include "Watch.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#endif

#include "ChildProcess.h"

namespace snrender {

namespace {

namespace fs = std::filesystem;

// How often the files are looked at: quick enough for an editor pane, cheap for the disk.
constexpr std::chrono::milliseconds kPollInterval{250};

// Changes whenever a file in the tree is added, removed, renamed, resized or written: a mix
// of each file's path, size and last write. (A "newest write" alone would not do: the file
// clock's epoch lies in the future, so every count is negative.)
struct TreeState {
    size_t files = 0;
    uint64_t fingerprint = 0;

    bool operator==(const TreeState& o) const
    {
        return files == o.files && fingerprint == o.fingerprint;
    }
    bool operator!=(const TreeState& o) const { return !(*this == o); }
};

uint64_t Mix(uint64_t hash, uint64_t value)
{
    // Order matters so that two files swapping their sizes still change the state.
    return (hash ^ value) * 0x100000001b3ULL + 0x9e3779b97f4a7c15ULL;
}

#ifdef _WIN32
// The C library's file times on Windows count whole seconds, which misses a file saved twice
// within one second; the system's own count is in 100 ns steps.
bool SizeAndWriteTime(const fs::path& file, uint64_t& size, int64_t& written)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(file.wstring().c_str(), GetFileExInfoStandard, &data))
        return false;
    size = (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    written = static_cast<int64_t>((static_cast<uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) |
                                   data.ftLastWriteTime.dwLowDateTime);
    return true;
}
#else
bool SizeAndWriteTime(const fs::path& file, uint64_t& size, int64_t& written)
{
    std::error_code error;
    size = fs::file_size(file, error);
    if (error)
        return false;
    written = fs::last_write_time(file, error).time_since_epoch().count();
    return !error;
}
#endif

void AddFile(const fs::path& file, TreeState& state)
{
    uint64_t size = 0;
    int64_t written = 0;
    if (!SizeAndWriteTime(file, size, written))
        return;
    ++state.files;
    state.fingerprint = Mix(state.fingerprint, std::hash<std::string>{}(file.u8string()));
    state.fingerprint = Mix(state.fingerprint, static_cast<uint64_t>(size));
    state.fingerprint = Mix(state.fingerprint, static_cast<uint64_t>(written));
}

TreeState LookAt(const fs::path& folder, const RenderOptions& options, const fs::path& output)
{
    TreeState state;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        // The picture it writes is no input.
        if (it->is_regular_file(error) && !fs::equivalent(it->path(), output, error))
            AddFile(it->path(), state);
    }
    AddFile(fs::u8path(options.view), state);
    if (!options.application.empty())
        AddFile(fs::u8path(options.application), state);
    return state;
}

} // namespace

int WatchAndRender(const std::string& program, const RenderOptions& options)
{
    const fs::path base = fs::u8path(options.application.empty() ? options.view
                                                                 : options.application);
    std::error_code error;
    const fs::path folder = fs::absolute(base, error).parent_path();
    const fs::path output = fs::absolute(fs::u8path(options.output), error);
    TreeState rendered;
    int status = 0;
    for (int count = 0; options.renders == 0 || count < options.renders;) {
        const TreeState now = LookAt(folder, options, output);
        if (count == 0 || now != rendered) {
            rendered = now;
            status = RunChild(program, SingleRenderArguments(options));
            ++count;
            std::printf("snrender: render %d %s\n", count, status == 0 ? "written" : "failed");
            std::fflush(stdout);
            continue;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    return status;
}

} // namespace snrender
