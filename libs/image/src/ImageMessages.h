// The library's messages: to the output a host chose (snSetImageOutput), else to the
// system's debug output.
#pragma once

#include <string>

#include "snImage.h"

namespace snimage {

void ImageMessage(const std::string& message);

void SetImageOutput(snImageOutput output);

} // namespace snimage
