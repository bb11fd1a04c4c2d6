#pragma once

#include "host/win32/OleHeaders.h"

namespace Sarnic::Windows {

// The engine as the source of a drag: the drag goes on while the left button is held,
// Escape cancels it, releasing the button drops, and the system's drag cursors are shown.
// Created with a count of 1 that belongs to the creator.
class COleDropSource final : public IDropSource {
public:
    COleDropSource() = default;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escapePressed, DWORD keyState) override;
    HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD effect) override;

private:
    virtual ~COleDropSource() = default;

    LONG count_ = 1;
};

} // namespace Sarnic::Windows
