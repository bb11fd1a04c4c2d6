// Reads a whole snIOStub stream into memory.
#pragma once

#include <vector>

#include "snIOStub.h"

namespace snimage {

// Every byte of the stream from its current position, or false when there is no stream
// or it holds more than kMaxStreamBytes.
bool ReadWholeStream(snIOStream* stream, std::vector<unsigned char>& bytes);

} // namespace snimage
