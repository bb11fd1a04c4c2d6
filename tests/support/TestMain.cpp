#include <gtest/gtest.h>

#include "LiveObjectCheck.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // End events reach listeners in reverse order: the check, appended after the result
    // printer, runs first, so a leak shows in the test's own result line.
    testing::UnitTest::GetInstance()->listeners().Append(new Sarnic::Test::LiveObjectCheck);
    return RUN_ALL_TESTS();
}
