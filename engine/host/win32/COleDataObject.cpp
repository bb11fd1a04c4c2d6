/*
 * Serves one block of global memory to drop targets through IDataObject. SetData takes ownership
 * of the block, and GetData gives each caller a fresh copy, so the stored block stays until it is
 * replaced or the object is destroyed. Both turn the OLE records into plain values and leave the
 * decision to the DragFormatCheck functions. QueryGetData judges the descriptor alone, so it can
 * accept the format before SetData has stored a block, while GetData fails until then.
 */
#include "host/win32/COleDataObject.h"

#include <cstring>

#include "host/DragFormatCheck.h"

namespace Sarnic::Windows {

namespace {

DragFormatRequest ToRequest(const FORMATETC& format)
{
    return {format.cfFormat, format.dwAspect, format.lindex, format.tymed};
}

} // namespace

COleDataObject::COleDataObject() : format_(RegisterClipboardFormatW(kFormatName)) {}

COleDataObject::~COleDataObject()
{
    if (storedMedium_.hGlobal)
        GlobalFree(storedMedium_.hGlobal);
}

HRESULT COleDataObject::GetData(FORMATETC* format, STGMEDIUM* medium)
{
    if (!format || !medium)
        return E_FAIL;
    const DragFormatRequest request = ToRequest(*format);
    // The caller must fill in tymed before the call: it is read here as a condition and not
    // written.
    const uint32_t kind = medium->tymed;
    if (!CanGetData(&request, &kind, format_) || !storedMedium_.hGlobal)
        return E_FAIL;
    HGLOBAL copy = CopyStored();
    // The copy is never handed out without its contents.
    if (!copy)
        return E_OUTOFMEMORY;
    medium->hGlobal = copy;
    return S_OK;
}

HGLOBAL COleDataObject::CopyStored() const
{
    const SIZE_T size = GlobalSize(storedMedium_.hGlobal);
    HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!copy)
        return nullptr;
    const void* from = GlobalLock(storedMedium_.hGlobal);
    void* to = GlobalLock(copy);
    if (from && to)
        std::memcpy(to, from, size);
    if (from)
        GlobalUnlock(storedMedium_.hGlobal);
    if (to)
        GlobalUnlock(copy);
    // Both locks are already undone here, so the copy is unlocked when it is freed.
    if (!from || !to) {
        GlobalFree(copy);
        return nullptr;
    }
    return copy;
}

HRESULT COleDataObject::QueryGetData(FORMATETC* format)
{
    if (!format)
        return static_cast<HRESULT>(CheckQueryGetData(nullptr, format_));
    const DragFormatRequest request = ToRequest(*format);
    return static_cast<HRESULT>(CheckQueryGetData(&request, format_));
}

HRESULT COleDataObject::SetData(FORMATETC* format, STGMEDIUM* medium, BOOL release)
{
    if (!format || !medium)
        return E_FAIL;
    const DragFormatRequest request = ToRequest(*format);
    const uint32_t kind = medium->tymed;
    // The checks precede the first change: a refused call leaves the stored block as it was, and
    // the caller still owns its memory.
    if (!CanSetData(&request, &kind, medium->hGlobal != nullptr, release != FALSE, format_))
        return E_FAIL;
    // A handle that is already stored may be passed in again; freeing it would leave storedMedium_
    // holding freed memory.
    if (storedMedium_.hGlobal && storedMedium_.hGlobal != medium->hGlobal)
        GlobalFree(storedMedium_.hGlobal);
    storedFormat_ = {static_cast<CLIPFORMAT>(format_), nullptr, 0, 0, TYMED_HGLOBAL};
    storedMedium_ = {};
    storedMedium_.tymed = TYMED_HGLOBAL;
    storedMedium_.hGlobal = medium->hGlobal;
    storedMedium_.pUnkForRelease = nullptr;
    return S_OK;
}

HRESULT COleDataObject::GetDataHere(FORMATETC*, STGMEDIUM*)
{
    return E_NOTIMPL;
}

HRESULT COleDataObject::GetCanonicalFormatEtc(FORMATETC*, FORMATETC*)
{
    return E_NOTIMPL;
}

HRESULT COleDataObject::EnumFormatEtc(DWORD, IEnumFORMATETC**)
{
    return E_NOTIMPL;
}

HRESULT COleDataObject::DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*)
{
    return E_NOTIMPL;
}

HRESULT COleDataObject::DUnadvise(DWORD)
{
    return E_NOTIMPL;
}

HRESULT COleDataObject::EnumDAdvise(IEnumSTATDATA**)
{
    return E_NOTIMPL;
}

} // namespace Sarnic::Windows
