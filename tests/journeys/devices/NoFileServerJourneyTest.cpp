#include "CSampleInstallation.h"
#include "LiveControllerOnSample.h"
#include "PrivateNetworkNamespace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// The sample's controller and KOR-32 on line, and no file server to serve
// the transfer folder: the tests' editor starts none, and its start has told
// so once. A network of the test's own, entered before the editor starts,
// hides an NFS server that runs on this machine (without root, that needs a
// machine that serves no transfer folder).
class NoFileServerJourney : private PrivateNetworkNamespace, public LiveControllerOnSample
{
protected:
    void SetUp() override
    {
        LiveControllerOnSample::SetUp();
        GoLive({{CSampleInstallation::kKorPanel, 24, "KOR-32"}});
    }
};

// Each command that programs the installation, clicked again and again,
// says that no file server serves the folder instead of ending without a
// word after the first time; nothing reaches the controller.
TEST_F(NoFileServerJourney, EveryCommandThatProgramsSaysThatNoFileServerServesTheFolder)
{
    const struct
    {
        const char* what;
        int command;
    } commands[] = {
        {"Send Configurations to All Devices", 32771},
        {"Send Config to Panels Only", 32779},
        {"program by area", 32863},
    };
    for (int round = 0; round < 2; ++round)
        for (const auto& command : commands)
        {
            SCOPED_TRACE(command.what);
            const std::size_t shown = NewMessages().size();

            ASSERT_TRUE(journey.Click(command.command));

            ASSERT_TRUE(journey.Settle([&] { return NewMessages().size() > shown; }, 10000))
                << "no word after the command";
            EXPECT_NE(NewMessages().back().find("No NFS server serves the transfer folder"), std::string::npos)
                << journey.MessageTexts();
        }
    EXPECT_TRUE(controller.CommandFiles().empty());
}

} // namespace
