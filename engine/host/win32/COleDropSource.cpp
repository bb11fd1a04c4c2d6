/*
 * Steers a running drag from two inputs, the Escape state and the mouse buttons, and keeps no
 * state between calls.
 */
#include "host/win32/COleDropSource.h"

namespace Sarnic::Windows {

HRESULT COleDropSource::QueryContinueDrag(BOOL escapePressed, DWORD keyState)
{
    // Tested first, so Escape wins even when the button is already up.
    if (escapePressed)
        return DRAGDROP_S_CANCEL;
    if (!(keyState & MK_LBUTTON))
        return DRAGDROP_S_DROP;
    return S_OK;
}

HRESULT COleDropSource::GiveFeedback(DWORD)
{
    return DRAGDROP_S_USEDEFAULTCURSORS;
}

} // namespace Sarnic::Windows
