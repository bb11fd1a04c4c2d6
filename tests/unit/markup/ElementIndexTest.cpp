/*
 * Asks the element index for a name at a given place and checks whether an entry comes back, then
 * which kind the entry carries. The same name can be known in one place and unknown in another, so
 * every case pairs the two.
 */
#include "markup/ElementIndex.h"

#include <gtest/gtest.h>

namespace Sarnic {
namespace {

struct IndexCase {
    const char* name;
    unsigned places;
    bool found;
};

class ElementIndexTest : public testing::TestWithParam<IndexCase> {};

TEST_P(ElementIndexTest, FindsElementsOnlyWhereTheyStand)
{
    const IndexCase& c = GetParam();
    // The places are bits that can be joined, as the "Unknown" case does, and a null result means
    // the element may not stand there.
    const ElementIndexEntry* entry = FindElement(c.name, c.places);
    EXPECT_EQ(entry != nullptr, c.found);
}

// "Controller" and "Layout" are found in a view but not in every other place, "event" fails by its
// case alone, and null and empty names are answered with null.
INSTANTIATE_TEST_SUITE_P(
    Index, ElementIndexTest,
    testing::Values(IndexCase{"Event", IN_APPLICATION, true}, IndexCase{"Event", IN_VIEW, true},
                    IndexCase{"Event", IN_IMAGE, true}, IndexCase{"Event", IN_TEXT, true},
                    IndexCase{"Event", IN_EDIT, true}, IndexCase{"event", IN_VISUAL, false},
                    IndexCase{"Controller", IN_VIEW, true},
                    IndexCase{"Controller", IN_IMAGE, false},
                    IndexCase{"Controller", IN_APPLICATION, false},
                    IndexCase{"Layout", IN_VIEW, true}, IndexCase{"Layout", IN_TEXT, false},
                    IndexCase{"Unknown", IN_VISUAL | IN_APPLICATION, false},
                    IndexCase{nullptr, IN_VIEW, false}, IndexCase{"", IN_VIEW, false}));

TEST(ElementIndexKindTest, EntriesSayWhatTheElementMakes)
{
    // The entries are used without a null check, which rests on the three lookups in a view that
    // the cases above expect to succeed.
    EXPECT_EQ(FindElement("Event", IN_VIEW)->kind, ElementKind::EVENT_HANDLERS);
    EXPECT_EQ(FindElement("Controller", IN_VIEW)->kind, ElementKind::CONTROLLER);
    EXPECT_EQ(FindElement("Layout", IN_VIEW)->kind, ElementKind::LAYOUT);
}

} // namespace
} // namespace Sarnic
