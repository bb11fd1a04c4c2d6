#pragma once

#include "host/win32/OleHeaders.h"

namespace Sarnic::Windows {

// The IUnknown part of an engine object that OLE calls through one interface I, whose
// id is iid: QueryInterface answers I and IUnknown, and the reference count starts at 1,
// which belongs to the creator. The last Release deletes the object.
template <typename I, const IID& iid>
class ComObject : public I {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) final
    {
        if (!out)
            return E_POINTER;
        if (IsEqualIID(riid, iid) || IsEqualIID(riid, IID_IUnknown)) {
            *out = static_cast<I*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }

    ULONG STDMETHODCALLTYPE AddRef() final { return static_cast<ULONG>(++count_); }

    ULONG STDMETHODCALLTYPE Release() final
    {
        const LONG count = --count_;
        if (count == 0)
            delete this;
        return static_cast<ULONG>(count);
    }

protected:
    ComObject() = default;
    virtual ~ComObject() = default;

private:
    LONG count_ = 1;
};

} // namespace Sarnic::Windows
