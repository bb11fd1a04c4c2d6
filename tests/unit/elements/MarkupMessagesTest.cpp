// Every mistake an author can make in markup is said once, with the file and line: one
// fixture per mistake in tests/fixtures/messages, read the way the application reads it,
// and the message it must give in the table beside them (which the check of snhost reads
// too).
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ApplicationTestSupport.h"
#include "core/MarkupPlace.h"
#include "elements/GlobalFunctions.h"
#include "object/View.h"

namespace Sarnic {
namespace {

struct MessageCase {
    // Relative to the fixture folder: a view file is made with "CreateView", any other
    // document runs as an application.
    std::string document;
    std::string message;
};

// The table of tests/fixtures/messages/expected-messages.txt.
std::vector<MessageCase> ReadCases()
{
    std::vector<MessageCase> cases;
    std::ifstream file(std::string(SN_FIXTURES_DIR) + "/messages/expected-messages.txt");
    std::string line;
    while (std::getline(file, line)) {
        const size_t first = line.find('\t');
        const size_t second = line.find('\t', first + 1);
        if (line.empty() || line[0] == '#' || second == std::string::npos)
            continue;
        cases.push_back({line.substr(first + 1, second - first - 1), line.substr(second + 1)});
    }
    return cases;
}

class MarkupMessagesTest : public Test::ApplicationTest,
                           public testing::WithParamInterface<MessageCase> {
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        previous_ = std::filesystem::current_path();
        // Paths in the fixtures resolve from their folder, as for a running application.
        std::filesystem::current_path(std::string(SN_FIXTURES_DIR) + "/messages");
        ForgetReportedPlaces();
        capture.Take();
    }
    void TearDown() override
    {
        std::filesystem::current_path(previous_);
        ApplicationTest::TearDown();
    }

    static void Read(const std::string& document)
    {
        if (document.compare(0, 6, "views/") == 0) {
            const RefPtr<View> view = AdoptRef(CreateViewByName(document.c_str()));
        } else if (Application* application = LoadApplication(document.c_str(), false)) {
            End(application);
        }
    }

private:
    std::filesystem::path previous_;
};

TEST_P(MarkupMessagesTest, SaysWhatToFixOnceWithFileAndLine)
{
    const MessageCase& c = GetParam();
    Read(c.document);
    EXPECT_EQ(capture.Take(), std::vector<std::string>{c.message});
    // Read again, the document says its mistakes again.
    if (c.document.compare(0, 6, "views/") == 0) {
        Read(c.document);
        EXPECT_EQ(capture.Take(), std::vector<std::string>{c.message});
    }
}

INSTANTIATE_TEST_SUITE_P(Mistakes, MarkupMessagesTest, testing::ValuesIn(ReadCases()));

TEST(MarkupMessagesTable, IsRead)
{
    EXPECT_FALSE(ReadCases().empty());
}

using TemplateMessagesTest = Test::ApplicationTest;

TEST_F(TemplateMessagesTest, ATemplateSaysItsMistakeOnceForAllItsViews)
{
    capture.Take();
    const std::string templates =
        Write("templates.xml", "<Templates>\n<Template id=\"tmRow\" sise=\"1,1\"/>\n</Templates>");
    Application* application = Load("<Application><Resource type=\"template\" src=\"" +
                                     templates + "\"/></Application>");
    ASSERT_NE(application, nullptr);
    for (int i = 0; i < 3; ++i) {
        const RefPtr<View> view = AdoptRef(CreateViewByName("tmRow"));
    }
    EXPECT_EQ(capture.Take(),
              std::vector<std::string>{templates + ":2: attribute \"sise\" is not read on a "
                                                   "Template; did you mean \"size\"?"});
    End(application);
}

} // namespace
} // namespace Sarnic
