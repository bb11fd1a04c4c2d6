// The environment initialiser: the type names markup selects, and GDI+ on Windows.
#include <gtest/gtest.h>

#include "ApplicationTestSupport.h"
#include "markup/LayoutFactory.h"
#include "object/Layout.h"

namespace Sarnic {
namespace {

TEST(EnvInitTest, RegistersTheLayoutTypeAndStartsGdiplusOnWindows)
{
    const EnvInit environment;
    Layout* layout = LayoutFactory::Instance().Create("ListLayout");
    ASSERT_NE(layout, nullptr);
    layout->Release();
    EXPECT_EQ(LayoutFactory::Instance().Create("NormalLayout"), nullptr);
#if defined(_WIN32)
    EXPECT_NE(environment.GetGdiplusToken(), 0u);
#else
    EXPECT_EQ(environment.GetGdiplusToken(), 0u);
#endif
}

} // namespace
} // namespace Sarnic
