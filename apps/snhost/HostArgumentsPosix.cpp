#include "HostOptions.h"

namespace snhost {

// Arguments are bytes here, UTF-8 by convention.
std::vector<std::string> Utf8Arguments(int argc, char** argv)
{
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

} // namespace snhost
