#include "EditorJourney.h"

#include <gtest/gtest.h>

#include <utility>

namespace
{

constexpr int kSendToAllDevices = 32771;
constexpr int kSendToPanelsOnly = 32779;
constexpr int kProgramByArea = 32863;
constexpr int kVerifyAllPanels = 32783;

// On the sample nothing is on line: each command that programs or verifies
// the whole installation says that nothing went, as Program on one device
// does, instead of ending without a word.
TEST(ProgramAllJourney, WithNothingOnLineEachCommandOverAllDevicesSaysThatNothingWent)
{
    EditorJourney journey;
    ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts();
    const std::pair<int, const char*> commands[] = {
        {kSendToAllDevices, "No device is ACTIVE: nothing was sent. Program failed."},
        {kSendToPanelsOnly, "No device is ACTIVE: nothing was sent. Program failed."},
        {kVerifyAllPanels, "No panel is ACTIVE: nothing was verified. Verify failed."},
    };
    for (const auto& [command, told] : commands)
    {
        SCOPED_TRACE(command);
        const size_t shown = journey.Messages().Texts().size();

        ASSERT_TRUE(journey.Click(command));

        ASSERT_TRUE(journey.Settle([&] { return journey.Messages().Texts().size() > shown; }, 10000))
            << "no word after the command";
        EXPECT_EQ(journey.Messages().Texts().back(), told);
    }
}

// The tests' editor has no file server: start-up has told so once. The
// tool bar's program-by-area, with nothing on line, then says why nothing
// went instead of ending without a word.
TEST(ProgramAllJourney, WithoutAFileServerProgramByAreaSaysWhyNothingWasSent)
{
    EditorJourney journey;
    ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts();
    const size_t shown = journey.Messages().Texts().size();

    ASSERT_TRUE(journey.Click(kProgramByArea));

    ASSERT_TRUE(journey.Settle([&] { return journey.Messages().Texts().size() > shown; }, 10000))
        << "no word after the command";
    EXPECT_NE(journey.Messages().Texts().back().find("No NFS server serves the transfer folder"), std::string::npos)
        << journey.MessageTexts();
}

} // namespace
