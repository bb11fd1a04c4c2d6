#include "host/win32/COleDropSource.h"

namespace Sarnic::Windows {

HRESULT COleDropSource::QueryInterface(REFIID riid, void** out)
{
    if (!out)
        return E_POINTER;
    if (IsEqualIID(riid, IID_IDropSource) || IsEqualIID(riid, IID_IUnknown)) {
        *out = static_cast<IDropSource*>(this);
        AddRef();
        return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
}

ULONG COleDropSource::AddRef()
{
    return static_cast<ULONG>(++count_);
}

ULONG COleDropSource::Release()
{
    const LONG count = --count_;
    if (count == 0)
        delete this;
    return static_cast<ULONG>(count);
}

HRESULT COleDropSource::QueryContinueDrag(BOOL escapePressed, DWORD keyState)
{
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
