#pragma once

#include <string>

namespace snhost {

// snhost --check: reads the application document and then every markup file in its folder
// tree the way the running application reads them (from the document's folder), without
// running a script or binding a handler, so that the engine says every mistake it can know
// without running. Views are made and dropped; other applications in the tree are read in
// turn; documents with other roots (templates, fonts) are read when a resource names them.
// Answers the number of messages: the engine's and those about files that do not parse.
// The process is in load-only mode afterwards.
int CheckApplicationTree(const std::string& file);

} // namespace snhost
