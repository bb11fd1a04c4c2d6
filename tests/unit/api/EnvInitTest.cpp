// The environment initialiser: the type names markup selects, and GDI+ on Windows.
#include <gtest/gtest.h>

#include "ApplicationTestSupport.h"
#include "EnvInitTestAccess.h"
#include "controllers/Controller.h"
#include "markup/ControllerFactory.h"
#include "markup/LayoutFactory.h"
#include "object/Layout.h"

namespace Sarnic {
namespace {

TEST(EnvInitTest, RegistersTheLayoutTypeAndStartsGdiplusOnWindows)
{
    const EnvInit environment;
    const RefPtr<Layout> layout = AdoptRef(LayoutFactory::Instance().Create("ListLayout"));
    ASSERT_NE(layout.get(), nullptr);
    EXPECT_EQ(LayoutFactory::Instance().Create("NormalLayout"), nullptr);
#if defined(_WIN32)
    EXPECT_NE(EnvInitTestAccess::GdiplusToken(environment), 0u);
#else
    EXPECT_EQ(EnvInitTestAccess::GdiplusToken(environment), 0u);
#endif
}

TEST(EnvInitTest, RegistersEveryControllerType)
{
    const EnvInit environment;
    for (const char* type : {"Button", "CheckBox", "ListView", "Window", "ComboBox",
                             "HorzScrollBar", "VertScrollBar"}) {
        const RefPtr<Controller> controller = AdoptRef(ControllerFactory::Instance().Create(type));
        ASSERT_NE(controller.get(), nullptr) << type;
        EXPECT_STREQ(controller->GetType(), type);
    }
}

} // namespace
} // namespace Sarnic
