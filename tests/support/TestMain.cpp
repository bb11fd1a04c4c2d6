#include <gtest/gtest.h>

#include "LiveObjectCheck.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // The check goes before the result printer, so that a leak shows as the test's failure
    // in the test's own result line.
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    testing::TestEventListener* printer = listeners.Release(listeners.default_result_printer());
    listeners.Append(new Sarnic::Test::LiveObjectCheck);
    if (printer)
        listeners.Append(printer);
    return RUN_ALL_TESTS();
}
