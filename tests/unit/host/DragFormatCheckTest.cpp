// The data object's answers to drop targets, as plain values.
#include "host/DragFormatCheck.h"

#include <gtest/gtest.h>

namespace Sarnic {
namespace {

// The format id passed as the caller's own in both tests; its neighbour 0xC124 (kOurs + 1) plays
// the foreign format.
constexpr uint32_t kOurs = 0xC123;

TEST(DragFormatCheckTest, QueryGetDataChecksInItsOrder)
{
    struct Case {
        const char* name;
        DragFormatRequest request;
        uint32_t result;
    };
    // Rows two to five each change one field of the accepted first row, so the result must come
    // from that field. Aspect 0 and index 0 pass, while aspect 1 and index -1 are refused. The
    // last three rows drop the winning fault each time: {1, 1, 1, 4} answers for the 4, then with
    // global memory for the format, then with kOurs for the aspect.
    const Case cases[] = {
        {"ours", {kOurs, 0, 0, kDragMediumGlobal}, DragResult::kOk},
        {"content aspect", {kOurs, 1, 0, kDragMediumGlobal}, DragResult::kBadAspect},
        {"another format", {0xC124, 0, 0, kDragMediumGlobal}, DragResult::kBadFormat},
        {"a stream", {kOurs, 0, 0, 4}, DragResult::kBadTymed},
        {"an index", {kOurs, 0, -1, kDragMediumGlobal}, DragResult::kBadIndex},
        // The storage kind comes first, then format, aspect and index.
        {"everything wrong", {1, 1, 1, 4}, DragResult::kBadTymed},
        {"format, aspect, index", {1, 1, 1, kDragMediumGlobal}, DragResult::kBadFormat},
        {"aspect and index", {kOurs, 1, 1, kDragMediumGlobal}, DragResult::kBadAspect},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckQueryGetData(&c.request, kOurs), c.result) << c.name;
    // A null request has a result of its own, distinct from the one for each bad field.
    EXPECT_EQ(CheckQueryGetData(nullptr, kOurs), DragResult::kFail);
}

TEST(DragFormatCheckTest, GetAndSetDataTakeOnlyOurFormatInGlobalMemory)
{
    const DragFormatRequest ours{kOurs, 0, 0, kDragMediumGlobal};
    // Differs from ours in the format alone, as stream does in the medium alone, so a refusal
    // points to one check.
    const DragFormatRequest other{kOurs + 1, 0, 0, kDragMediumGlobal};
    const DragFormatRequest stream{kOurs, 0, 0, 4};
    const uint32_t global = kDragMediumGlobal;
    const uint32_t file = 2;

    EXPECT_TRUE(CanGetData(&ours, &global, kOurs));
    EXPECT_FALSE(CanGetData(&ours, &file, kOurs)) << "the medium's kind on entry";
    EXPECT_FALSE(CanGetData(&other, &global, kOurs));
    EXPECT_FALSE(CanGetData(&stream, &global, kOurs));
    EXPECT_FALSE(CanGetData(nullptr, &global, kOurs));
    EXPECT_FALSE(CanGetData(&ours, nullptr, kOurs));

    // The first flag says that there is a memory object, the second that its ownership passes
    // along; both must be true.
    EXPECT_TRUE(CanSetData(&ours, &global, true, true, kOurs));
    EXPECT_FALSE(CanSetData(&ours, &global, true, false, kOurs)) << "it must own the memory";
    EXPECT_FALSE(CanSetData(&ours, &global, false, true, kOurs)) << "no memory object";
    EXPECT_FALSE(CanSetData(&ours, &file, true, true, kOurs));
    EXPECT_FALSE(CanSetData(&other, &global, true, true, kOurs));
}

} // namespace
} // namespace Sarnic
