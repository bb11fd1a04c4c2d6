// A fresh folder under the system's temporary folder, removed with everything in it at the
// end of its scope. Paths cross the engine's interfaces as UTF-8, so it hands them out so.
#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

namespace SnTest {

class TempDir
{
public:
    TempDir()
    {
        static std::atomic<unsigned> counter{0};
        std::random_device random;
        auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        path_ = std::filesystem::temp_directory_path() /
                ("sn-test-" + std::to_string(stamp) + "-" + std::to_string(random()) + "-" +
                 std::to_string(counter++));
        std::filesystem::create_directories(path_);
    }
    ~TempDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The file `utf8Name` inside the folder.
    std::filesystem::path Path(std::string_view utf8Name) const
    {
        return path_ / std::filesystem::u8path(utf8Name);
    }

    // The same as a UTF-8 string, ready for the engine's interfaces.
    std::string Utf8(std::string_view utf8Name) const { return Path(utf8Name).u8string(); }

    // Writes `bytes` to `utf8Name` (through the wide file interface on Windows) and returns its
    // UTF-8 path.
    std::string Write(std::string_view utf8Name, std::string_view bytes) const
    {
        std::ofstream file(Path(utf8Name), std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return Utf8(utf8Name);
    }

private:
    std::filesystem::path path_;
};

} // namespace SnTest
