#pragma once

#include "host/win32/ComObject.h"

namespace Sarnic::Windows {

// The engine as the source of a drag: the drag goes on while the left button is held,
// Escape cancels it, releasing the button drops, and the system's drag cursors are shown.
class COleDropSource final : public ComObject<IDropSource, IID_IDropSource> {
public:
    COleDropSource() = default;

    HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escapePressed, DWORD keyState) override;
    HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD effect) override;

private:
    ~COleDropSource() override = default;
};

} // namespace Sarnic::Windows
