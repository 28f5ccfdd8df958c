#include "CVarcApp.h"
#include "EditorJourney.h"
#include "MessageBox.h"
#include "PrivateNetworkNamespace.h"

#include <QApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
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
    // A network of the test's own, entered before the editor starts, hides an
    // NFS server that runs on this machine (without root, that needs a
    // machine that serves no transfer folder).
    const PrivateNetworkNamespace network;
    EditorJourney journey;
    ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts();
    const size_t shown = journey.Messages().Texts().size();

    ASSERT_TRUE(journey.Click(kProgramByArea));

    ASSERT_TRUE(journey.Settle([&] { return journey.Messages().Texts().size() > shown; }, 10000))
        << "no word after the command";
    EXPECT_NE(journey.Messages().Texts().back().find("No NFS server serves the transfer folder"), std::string::npos)
        << journey.MessageTexts();
}

// Holds a box that another thread than the GUI thread asks for until the
// program's end has asked the programming worker to stop, so that the run
// that asked goes on while the program ends. Put in over the journey's own,
// it stays the responder until the journey's own, going, puts back the one
// from before the journey.
class WorkerBoxHeldUntilTheEnd : public IMessageBoxResponder
{
public:
    int Answer(const MessageBoxCall& call) override
    {
        if (QThread::currentThread() == QApplication::instance()->thread())
            return FirstButtonOf(call.type);
        asked = true;
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        CVarcApp* app = CVarcApp::Instance();
        while (app != nullptr && !app->programmingWorker.IsStopRequested() && std::chrono::steady_clock::now() < limit)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return FirstButtonOf(call.type);
    }

    std::atomic<bool> asked{false};
};

// A run of Program All still under way when the program ends (here held in
// its box) works on the document: the document goes only once the run's
// thread has ended. Under AddressSanitizer a run that reached the freed
// document ends the test program.
TEST(ProgramAllJourney, ARunUnderWayWhenTheProgramEndsIsOverBeforeItsDocumentGoes)
{
    WorkerBoxHeldUntilTheEnd held;
    auto journey = std::make_unique<EditorJourney>();
    ASSERT_FALSE(journey->StartedOn().empty()) << journey->MessageTexts();
    SetMessageBoxResponder(&held);

    ASSERT_TRUE(journey->Click(kSendToAllDevices));
    ASSERT_TRUE(journey->Settle([&held] { return held.asked.load(); }, 10000)) << "the run asked nothing";

    journey.reset();
}

} // namespace
