/*
 * Decides on plain integers whether a drag request is acceptable; CanSetData builds on CanGetData,
 * while CheckQueryGetData stands apart because it must name the reason for a refusal.
 */
#include "host/DragFormatCheck.h"

namespace Sarnic {

uint32_t CheckQueryGetData(const DragFormatRequest* request, uint32_t offeredFormat)
{
    if (!request)
        return DragResult::kFail;
    // The first mismatch decides the answer: a request wrong in both medium and format gets
    // kBadTymed.
    if (request->medium != kDragMediumGlobal)
        return DragResult::kBadTymed;
    if (request->format != offeredFormat)
        return DragResult::kBadFormat;
    if (request->aspect != 0)
        return DragResult::kBadAspect;
    if (request->index != 0)
        return DragResult::kBadIndex;
    return DragResult::kOk;
}

bool CanGetData(const DragFormatRequest* request, const uint32_t* mediumKind,
                uint32_t offeredFormat)
{
    // The null tests come first because the later operands dereference both pointers.
    return request && mediumKind && request->format == offeredFormat &&
           request->medium == kDragMediumGlobal && *mediumKind == kDragMediumGlobal;
}

bool CanSetData(const DragFormatRequest* request, const uint32_t* mediumKind, bool hasMemory,
                bool release, uint32_t offeredFormat)
{
    return CanGetData(request, mediumKind, offeredFormat) && hasMemory && release;
}

} // namespace Sarnic
