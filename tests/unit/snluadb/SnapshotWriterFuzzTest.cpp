#include <cstdint>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "SnapshotWriterFuzzBody.h"

namespace SnLuaDb::Testing {
namespace {

// The fuzz target's body on seeded random inputs and on inputs made to reach the limits.
TEST(SnapshotWriterFuzzTest, RandomValuesStayInsideTheirBlock)
{
    std::mt19937 random(14);
    for (int run = 0; run < 25; ++run) {
        std::vector<uint8_t> bytes(random() % 200);
        for (uint8_t& byte : bytes)
            byte = static_cast<uint8_t>(random());
        FuzzSnapshotWriter(bytes.data(), bytes.size());
    }
}

// As many values as the body keeps on the stack, each a new table stored nowhere: far
// beyond the stack the library guarantees to a caller.
std::vector<uint8_t> SixtyTablesKeptOnTheStack()
{
    std::vector<uint8_t> input;
    for (int i = 0; i < 60; ++i)
        input.insert(input.end(), {5, 0});
    return input;
}

TEST(SnapshotWriterFuzzTest, LimitsStayInsideTheirBlock)
{
    const std::vector<std::vector<uint8_t>> inputs = {
        // 81,915 tables in rows, more than the tables-written list holds.
        {6, 0xFF, 0xFF, 0, 0, 6, 0xFF, 0xFF, 0, 0, 6, 0xFF, 0xFF, 0, 0, 6, 0xFF, 0xFF, 0, 0, 6,
         0xFF, 0xFF, 0, 0},
        {6, 0xFF, 0xFF, 1, 0}, // a chain of 16,383 tables
        // Two strings of 65,790 bytes each (as locals and as a global), a cycle, odd keys.
        {4, 0xFF, 0xFF, 'a', 0, 4, 0xFF, 0xFF, 0xC3, 4, 7, 7, 0, 8, 0},
        SixtyTablesKeptOnTheStack(),
    };
    for (const std::vector<uint8_t>& input : inputs)
        FuzzSnapshotWriter(input.data(), input.size());
}

} // namespace
} // namespace SnLuaDb::Testing
