#pragma once

#include "host/win32/ComObject.h"

namespace Sarnic::Windows {

// The data of a drag: one global memory object in the clipboard format
// "RW_OLE_DRAG_DROP_FORMAT", which SetData hands over and GetData copies out. Nothing else
// is offered: other formats, storage kinds, aspects and indices are refused with the
// data-object error codes.
class COleDataObject final : public ComObject<IDataObject, IID_IDataObject> {
public:
    // The clipboard format's name; every process that registers it gets the same id.
    static constexpr wchar_t kFormatName[] = L"RW_OLE_DRAG_DROP_FORMAT";

    COleDataObject();

    UINT GetFormat() const { return format_; }

    // A copy of the stored memory in a new movable object that the caller owns.
    HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override;
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC* format, STGMEDIUM* medium) override;
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override;
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC* in, FORMATETC* out) override;
    // Takes the memory object over (the release flag must be set) and frees the one it
    // held before.
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC* format, STGMEDIUM* medium, BOOL release) override;
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD direction, IEnumFORMATETC** out) override;
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC* format, DWORD flags, IAdviseSink* sink,
                                      DWORD* connection) override;
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD connection) override;
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA** out) override;

private:
    // Frees the stored memory object.
    ~COleDataObject() override;

    // A copy of the stored memory, or null.
    HGLOBAL CopyStored() const;

    UINT format_;
    FORMATETC storedFormat_ = {};
    STGMEDIUM storedMedium_ = {};
};

} // namespace Sarnic::Windows
