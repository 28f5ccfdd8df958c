#include "CQJConfigurator.h"
#include "ConfigToolRun.h"
#include "QJPanelFixture.h"

#include <filesystem>

namespace
{
class QJConfigEndToEndTest : public QJPanelFixture
{
protected:
    void SetUp() override
    {
        QJPanelFixture::SetUp();
        setenv("VARC_ROOT", folder.Path().c_str(), 1);
        tool_.UseLoopbackController();
    }
    void TearDown() override
    {
        unsetenv("VARC_ROOT");
        QJPanelFixture::TearDown();
    }

    TestTempDir toolFolder_;
    ConfigToolRun tool_{toolFolder_.Path().string()};
};
} // namespace

TEST_F(QJConfigEndToEndTest, ZebqjConfigTakesEveryObjectOfAWrittenText)
{
    CreateFixturePanel();
    CQJConfigurator writer;
    ASSERT_EQ(writer.CreateConfigFile("QJFIX", "ZEB-QJ32", false), 1);
    const ConfigToolResult result = tool_.Run({"program", writer.GetFileName()});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    for (const char* failure : {"FATAL", "Abort", "Bad Parse", "returned error", "ERROR"})
        EXPECT_EQ(result.output.find(failure), std::string::npos) << failure << "\n" << result.output;
    EXPECT_TRUE(std::filesystem::exists(toolFolder_.File("flashFileEncodeBase.dat")));
}
