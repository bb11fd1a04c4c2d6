#include "elements/RichEditImp.h"

namespace Sarnic {

// There are no text services here: every field takes the failure path.
RichEdit* Creator<RichEdit>::CreateInstance()
{
    return new RichEditImp;
}

} // namespace Sarnic
