/*
 * Tests how the first instance of a program claims its name and how later instances reach it. A
 * later Claim returns false and passes on a request, either to come to the front or to open a
 * document, which the first instance answers through a handler while its events are pumped.
 * RunningInstanceCameToFront then tells the later one what the answer was. Tests that check this
 * answer make the later claim on a second thread, because the main thread has to pump while that
 * claim waits. Each test points VARC_ROOT at a temporary folder of its own before creating an
 * instance.
 */
#include "CSingleInstance.h"
#include "EventPump.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <vector>
#include <thread>

TEST(CSingleInstance, ALaterInstanceAsksTheFirstToComeToTheFront)
{
    TestTempDir dir;
    setenv("VARC_ROOT", dir.Path().c_str(), 1);
    CSingleInstance first("Editor");
    ASSERT_TRUE(first.Claim());
    int raised = 0;
    first.SetRaiseHandler(
        [&]
        {
            ++raised;
            return true;
        });

    CSingleInstance second("Editor");
    // Both instances live on this thread, and nothing pumps events for the first one during the
    // claim. The claim still has to return, and the request is handled in the pumping that
    // follows.
    EXPECT_FALSE(second.Claim());
    EXPECT_TRUE(PumpUntil([&] { return raised == 1; }));

    CSingleInstance other("OtherProgram");
    EXPECT_TRUE(other.Claim()) << "another program's name is its own instance";
}

namespace
{

// What the running instance's window did when a later instance asked it
// to come to the front, and whether the later one learns that it is ready.
struct RaiseOutcome
{
    const char* name;
    // When false, the test does not pump events while the later instance waits, so the raise
    // handler gets no chance to answer.
    bool answersInTime;
    bool cameToFront;
    bool laterLearnsItCame;
};

class CSingleInstanceAnswer : public ::testing::TestWithParam<RaiseOutcome>
{
};

// In the last row the handler would return true, but its answer does not come in time, so the
// later instance must not report that the window came to the front.
const RaiseOutcome kOutcomes[] = {
    {"WindowReady", true, true, true},
    {"BoxInFrontOrNoWindow", true, false, false},
    {"BusyOutsideItsEventLoop", false, true, false},
};

} // namespace

TEST_P(CSingleInstanceAnswer, TellsALaterInstanceWhetherItsWindowCameToTheFront)
{
    TestTempDir dir;
    setenv("VARC_ROOT", dir.Path().c_str(), 1);
    CSingleInstance first("Editor");
    ASSERT_TRUE(first.Claim());
    const bool cameToFront = GetParam().cameToFront;
    first.SetRaiseHandler([cameToFront] { return cameToFront; });

    CSingleInstance second("Editor");
    std::atomic<bool> asked{false};
    bool claimed = true;
    std::thread later(
        [&]
        {
            claimed = second.Claim();
            asked = true;
        });
    if (GetParam().answersInTime)
    {
        EXPECT_TRUE(PumpUntil([&] { return asked.load(); }));
    }
    // In the busy case nothing has been pumped by now, so this join returns only because Claim
    // gives up waiting by itself.
    later.join();

    EXPECT_FALSE(claimed);
    EXPECT_EQ(second.RunningInstanceCameToFront(), GetParam().laterLearnsItCame);
}

// The row names become part of the test names, where GoogleTest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Outcomes, CSingleInstanceAnswer, ::testing::ValuesIn(kOutcomes),
                         [](const ::testing::TestParamInfo<RaiseOutcome>& info) { return info.param.name; });

// A later instance with a document hands it over: the running one's open
// handler gets the path, not the raise handler or the helpers' message
// handler, and its answer tells the later one whether the document was
// taken.
TEST(CSingleInstance, ALaterInstanceHandsItsDocumentToTheFirst)
{
    TestTempDir dir;
    setenv("VARC_ROOT", dir.Path().c_str(), 1);
    CSingleInstance first("Editor");
    ASSERT_TRUE(first.Claim());
    int raised = 0;
    std::vector<std::string> messages;
    first.SetRaiseHandler(
        [&]
        {
            ++raised;
            return true;
        });
    first.SetMessageHandler([&](const std::string& message) { messages.push_back(message); });

    for (const bool takes : {true, false})
    {
        std::vector<std::string> opened;
        // Set again in each round because it captures that round's own vector and answer; the
        // handler of the round before refers to a vector that is gone.
        first.SetOpenHandler(
            [&](const std::string& path)
            {
                opened.push_back(path);
                return takes;
            });
        CSingleInstance second("Editor");
        std::atomic<bool> asked{false};
        bool claimed = true;
        std::thread later(
            [&]
            {
                // The space in the path checks that it arrives as one piece.
                claimed = second.Claim("/plant/Studio A.vrc");
                asked = true;
            });
        EXPECT_TRUE(PumpUntil([&] { return asked.load(); }));
        later.join();

        EXPECT_FALSE(claimed);
        EXPECT_EQ(opened, std::vector<std::string>{"/plant/Studio A.vrc"});
        EXPECT_EQ(second.RunningInstanceCameToFront(), takes);
    }
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(messages.empty());
}
