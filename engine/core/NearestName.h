#pragma once

#include <string>
#include <vector>

namespace Sarnic {

// The candidate a mistyped name most likely meant: the one that differs from it by the
// fewest letters (insertions, deletions, replacements; case differences count half), when
// that is at most a third of the name's length and at least one. Empty when nothing is
// that close, or the name is one of the candidates.
std::string NearestName(const std::string& name, const std::vector<std::string>& candidates);

} // namespace Sarnic
