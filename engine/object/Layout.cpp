/*
 * Supplies the default SetProperties, which accepts the attributes and does nothing.
 */
#include "object/Layout.h"

namespace Sarnic {

void Layout::SetProperties(const SNData&) {}

} // namespace Sarnic
