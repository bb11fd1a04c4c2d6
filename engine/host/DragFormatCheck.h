#pragma once

#include <cstdint>

namespace Sarnic {

// What a drag's data object answers a drop target, as plain values: the Windows data
// object maps its FORMATETC and STGMEDIUM records to these, so that the rules hold (and
// are tested) on every system.
namespace DragResult {
constexpr uint32_t kOk = 0x00000000;            // S_OK
constexpr uint32_t kFail = 0x80004005;          // E_FAIL
constexpr uint32_t kBadTymed = 0x80040069;      // DV_E_TYMED
constexpr uint32_t kBadFormat = 0x80040064;     // DV_E_FORMATETC
constexpr uint32_t kBadAspect = 0x8004006B;     // DV_E_DVASPECT
constexpr uint32_t kBadIndex = 0x80040068;      // DV_E_LINDEX
constexpr uint32_t kNotImplemented = 0x80004001; // E_NOTIMPL
} // namespace DragResult

// The one storage kind offered: a global memory object (TYMED_HGLOBAL).
constexpr uint32_t kDragMediumGlobal = 1;

// A format descriptor as a drop target passes it.
struct DragFormatRequest {
    uint32_t format;   // cfFormat
    uint32_t aspect;   // dwAspect
    int32_t index;     // lindex
    uint32_t medium;   // tymed
};

// QueryGetData: E_FAIL without a descriptor; then, in this order, the storage kind, the
// format, the aspect (which must be 0) and the index (0).
uint32_t CheckQueryGetData(const DragFormatRequest* request, uint32_t offeredFormat);

// GetData and SetData accept only the offered format in global memory: the medium's kind
// on entry (GetData) or as given (SetData) is mediumKind. SetData further needs a memory
// object and the release flag, since the data object keeps what it is given.
bool CanGetData(const DragFormatRequest* request, const uint32_t* mediumKind,
                uint32_t offeredFormat);
bool CanSetData(const DragFormatRequest* request, const uint32_t* mediumKind, bool hasMemory,
                bool release, uint32_t offeredFormat);

} // namespace Sarnic
