#pragma once

#include <string>
#include <vector>

namespace snrender {

// Runs the program with the arguments (UTF-8) and waits for it; answers its exit status,
// or -1 when it could not be started.
int RunChild(const std::string& program, const std::vector<std::string>& arguments);

} // namespace snrender
