#include "platform/win32/WinApi.h"

#include <climits>
#include <vector>

#include "core/UtfSystem.h"

namespace Sarnic::UtfSystem {

namespace {
constexpr UINT kCodePageUtf8 = 65001;
} // namespace

// Output buffers hold the longest possible result and a zero: 3 bytes per UTF-16 unit, one
// UTF-16 unit per byte. Texts whose buffer size would not fit the int of the interface
// convert to nothing.

std::string ToMultiByte(const char16_t* units, size_t length)
{
    if (length == 0 || length > static_cast<size_t>(INT_MAX - 1) / 3)
        return std::string();
    std::vector<char> buffer(length * 3 + 1, 0);
    const int written = WideCharToMultiByte(kCodePageUtf8, 0, reinterpret_cast<LPCWCH>(units),
                                            static_cast<int>(length), buffer.data(),
                                            static_cast<int>(length * 3), nullptr, nullptr);
    return std::string(buffer.data(), written > 0 ? static_cast<size_t>(written) : 0);
}

std::u16string ToWideChar(const char* bytes, size_t length)
{
    if (length == 0 || length > static_cast<size_t>(INT_MAX - 1))
        return std::u16string();
    std::vector<char16_t> buffer(length + 1, 0);
    const int written = MultiByteToWideChar(kCodePageUtf8, 0, bytes, static_cast<int>(length),
                                            reinterpret_cast<LPWSTR>(buffer.data()),
                                            static_cast<int>(length));
    return std::u16string(buffer.data(), written > 0 ? static_cast<size_t>(written) : 0);
}

} // namespace Sarnic::UtfSystem
