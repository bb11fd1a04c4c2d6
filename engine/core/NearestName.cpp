#include "core/NearestName.h"

#include <algorithm>
#include <cctype>

namespace Sarnic {

namespace {

// Edit distance in half steps: a letter that differs only in case costs 1; any other
// edit, two neighbouring letters swapped included, costs 2.
int HalfStepDistance(const std::string& a, const std::string& b)
{
    const size_t columns = b.size() + 1;
    std::vector<int> d((a.size() + 1) * columns);
    auto at = [&](size_t i, size_t j) -> int& { return d[i * columns + j]; };
    for (size_t i = 0; i <= a.size(); ++i)
        at(i, 0) = static_cast<int>(2 * i);
    for (size_t j = 0; j <= b.size(); ++j)
        at(0, j) = static_cast<int>(2 * j);
    for (size_t i = 1; i <= a.size(); ++i) {
        for (size_t j = 1; j <= b.size(); ++j) {
            const unsigned char x = static_cast<unsigned char>(a[i - 1]);
            const unsigned char y = static_cast<unsigned char>(b[j - 1]);
            const int replace = x == y ? 0 : (std::tolower(x) == std::tolower(y) ? 1 : 2);
            int best = std::min({at(i - 1, j - 1) + replace, at(i - 1, j) + 2, at(i, j - 1) + 2});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                best = std::min(best, at(i - 2, j - 2) + 2);
            at(i, j) = best;
        }
    }
    return at(a.size(), b.size());
}

} // namespace

std::string NearestName(const std::string& name, const std::vector<std::string>& candidates)
{
    if (std::find(candidates.begin(), candidates.end(), name) != candidates.end())
        return std::string();
    // Two half steps per letter a third of the way through the name; one letter always.
    const int limit = std::max<int>(2, static_cast<int>(2 * name.size() / 3));
    std::string best;
    int bestDistance = limit + 1;
    for (const std::string& candidate : candidates) {
        const int distance = HalfStepDistance(name, candidate);
        if (distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace Sarnic
