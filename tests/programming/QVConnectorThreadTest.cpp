#include "ConditionWait.h"
#include "CVarcSettings.h"
#include "DiscoveryStandIn.h"
#include "PreDefinedControllers.h"
#include "QVConnectorThread.h"
#include "RecordingMessageTarget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <set>

namespace
{

using Device = DiscoveryStandIn::Device;
constexpr unsigned kListChanged = WM_USER + 400;

// The defaults describe a device that is accepted; a test spoils one field to have it left out.
Device Panel(const std::string& name, const std::string& model, uint16_t mask = 0, int32_t port = 6000)
{
    Device device;
    device.name = name;
    device.model = model;
    device.moduleMask = mask;
    device.configPort = port;
    device.nodeId = 3;
    return device;
}

// Ten times faster than real time, so that a pass takes about a second.
int64_t FastSeconds()
{
    using namespace std::chrono;
    // 2500 ms of steady time gives 25, which the thread takes for seconds.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count() / 100;
}

class QVConnectorThreadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        thread.SetDestinationOverride("127.0.0.1");
        thread.SetDiscoveryPort(peer.Port());
        thread.SetClock(FastSeconds);
        thread.SetPauses(20, 50);
        TheSettings().preConfiguredControllers.fill(PreConfiguredController{});
    }
    void TearDown() override
    {
        // Stopped before the settings are cleared, so that the thread is not using the table while
        // it changes.
        thread.Stop(true);
        TheSettings().preConfiguredControllers.fill(PreConfiguredController{});
    }

    std::vector<std::string> ListedNames()
    {
        CActiveDeviceList list;
        thread.CopyActiveList(list);
        std::vector<std::string> names;
        for (int i = 0; i < list.Count(); ++i)
            names.push_back(list.GetName(i) + "/" + list.GetModel(i));
        std::sort(names.begin(), names.end());
        return names;
    }

    std::size_t Notices() const
    {
        const auto messages = mainWindow.Messages();
        return static_cast<std::size_t>(
            std::count(messages.begin(), messages.end(), RecordedMessage{kListChanged, 1, 0, false}));
    }

    RecordingMessageTarget mainWindow;
    DiscoveryStandIn peer;
    // Declared last and so destroyed first, before the peer it polls and the window it notifies.
    QVConnectorThread thread;
};

} // namespace

TEST_F(QVConnectorThreadTest, ListsValidRepliesWithExpandedModelsOnce)
{
    Device unterminated = Panel("ABCDEFGHIJKLMNOPQ", "KOR-32");
    Device badIp = Panel("BADIP", "KOR-32");
    badIp.ipAddress = "not-an-ip";
    Device secondTier = Panel("TIER2", "KOR-32");
    secondTier.tier = 2;
    const Device repeated = Panel("REPEAT", "KOR-2");
    peer.SetReplies({
        DiscoveryStandIn::Reply(Panel("P128", "ZEB-64", 0x00FF)),
        DiscoveryStandIn::Reply(Panel("P72", "ZEB-72", 0x0002)),
        DiscoveryStandIn::Reply(Panel("NOPORT", "KOR-32", 0, -1)),
        DiscoveryStandIn::Reply(secondTier),
        DiscoveryStandIn::Reply(repeated),
        DiscoveryStandIn::Reply(repeated),
        DiscoveryStandIn::Reply(Panel("REPEAT", "KOR-64/8")),
        DiscoveryStandIn::Reply(unterminated),
        DiscoveryStandIn::Reply(badIp),
    });
    ASSERT_TRUE(thread.Start());
    ASSERT_TRUE(WaitForCondition([this] { return Notices() == 1; }, 10000));

    // ZEB-64 with the low eight mask bits set is listed as ZEB-128, and ZEB-72 with mask 2 as
    // ZEB-72-2. REPEAT appears once, with the model of its first reply. The port of -1, the second
    // tier, the 17-letter name and the bad address keep the others out.
    const std::vector<std::string> expected = {"P128/ZEB-128", "P72/ZEB-72-2", "REPEAT/KOR-2"};
    EXPECT_EQ(ListedNames(), expected);
    CDeviceRecord entry;
    ASSERT_TRUE(thread.GetDeviceByName("P72", entry));
    EXPECT_EQ(entry.nameServicePort, 5590);
    EXPECT_EQ(entry.nodeId, 3);
    EXPECT_EQ(entry.kind, 1);
    for (const DiscoveryStandIn::Datagram& request : peer.Received())
        EXPECT_EQ(request.bytes, DiscoveryStandIn::Request());
}

TEST_F(QVConnectorThreadTest, WrongLengthDatagramEndsTheCycleAndEachCycleUsesANewSocket)
{
    // Needs real seconds: on the fast clock a cycle could run out of time quickly by itself, and
    // the limit of 3 seconds below would not show that the bad datagram ended it.
    thread.SetClock(MonotonicSeconds);
    peer.SetReplies({std::string(100, '\x01')});
    CActiveDeviceList working;
    const auto started = std::chrono::steady_clock::now();
    thread.DiscoverRound(working);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3));
    const auto requests = peer.Received();
    // A round sends three requests, one for each cycle, and three different source ports show that
    // no socket was used twice.
    ASSERT_EQ(requests.size(), 3u);
    std::set<uint16_t> ports;
    for (const auto& request : requests)
        ports.insert(request.sourcePort);
    EXPECT_EQ(ports.size(), 3u);
    EXPECT_EQ(working.Count(), 0);
}

TEST_F(QVConnectorThreadTest, UnchangedPassPostsNothingAndASilentPeerLeavesThePreDefinedEntries)
{
    TheSettings().preConfiguredControllers[0] = PreDefinedController("JR4", "127.0.0.1");
    peer.SetReplies({DiscoveryStandIn::Reply(Panel("P1", "KOR-32"))});
    ASSERT_TRUE(thread.Start());
    // At three requests a round, the seventh opens the third round. Two rounds have then ended
    // with the same list, yet there is one notice.
    ASSERT_TRUE(peer.WaitForRequests(7, 10000));
    EXPECT_EQ(Notices(), 1u);
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"JR4/PRE-DEFINED", "P1/KOR-32"}));

    peer.SetSilent(true);
    const std::size_t before = peer.Received().size();
    ASSERT_TRUE(WaitForCondition([this] { return Notices() == 2; }, 10000));
    // Six allows for the round under way when the peer fell silent, which may still have heard P1,
    // and one full silent round of three requests.
    EXPECT_LE(peer.Received().size(), before + 6) << "the device left the list within one pass";
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"JR4/PRE-DEFINED"}));
    CDeviceRecord entry;
    EXPECT_TRUE(thread.FindPreDefined("JR4", "PRE-DEFINED", 1, entry));
    // Found although the model asked for differs from the entry's PRE-DEFINED.
    EXPECT_TRUE(thread.FindDeviceUnique("JR4", "JR4-REV-02", 1, entry));
}

// A stop wakes the thread from the pause between polls and from the pause
// between passes, however long they are.
TEST_F(QVConnectorThreadTest, StopEndsEitherPauseAtOnce)
{
    peer.SetReplies({DiscoveryStandIn::Reply(Panel("P1", "KOR-32"))});
    struct Pause
    {
        const char* name;
        int pollMs;
        int passMs;
        std::function<bool()> reached;
    };
    const Pause pauses[] = {
        {"between polls", 5000, 20,
         [this]
         {
             return peer.Received().size() >= 1;
         }},
        {"between passes", 20, 5000,
         [this]
         {
             return Notices() >= 1;
         }},
    };
    for (const Pause& pause : pauses)
    {
        // The pause under test lasts 5000 ms and the other 20 ms, so the thread is soon in the
        // long one. The same object is started again for the second case after its stop.
        thread.SetPauses(pause.pollMs, pause.passMs);
        ASSERT_TRUE(thread.Start()) << pause.name;
        ASSERT_TRUE(WaitForCondition(pause.reached, 10000)) << pause.name;
        const auto asked = std::chrono::steady_clock::now();
        thread.Stop(true);
        // Waiting out the 5000 ms pause would far exceed this limit.
        EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(300)) << pause.name;
    }
}

TEST_F(QVConnectorThreadTest, DestinationFallsBackToAllOnesWithoutSending)
{
    EXPECT_EQ(thread.Destination(), "127.0.0.1");
    thread.SetDestinationOverride("");
    EXPECT_EQ(thread.Destination(), "255.255.255.255");
    EXPECT_EQ(QVConnectorThread::BroadcastDestination(""), "255.255.255.255");
    EXPECT_EQ(QVConnectorThread::BroadcastDestination("127.0.0.255"), "127.0.0.255");
}

TEST_F(QVConnectorThreadTest, RefreshPreDefinedReplacesThePreDefinedEntriesOnly)
{
    CActiveDeviceList list;
    list.AddDevice("P1", "127.0.0.2", 4, 6000, 5590, 4, 1, 1, 0, "KOR-32", 0);
    list.AddDevice("OLD", "127.0.0.3", 0, 5001, 5590, 1, 1, 1, 0, "PRE-DEFINED", 1);
    thread.SetActiveList(list);
    // Name and model are enough for the entry to be taken over; its other fields stay as the
    // fixture left them.
    TheSettings().preConfiguredControllers[0].name = "NEW";
    TheSettings().preConfiguredControllers[0].model = "PRE-DEFINED";
    // The thread is not running, so the change comes from this call alone: OLD goes, NEW comes in
    // from the settings, and P1, a discovered device, stays. The window gets no message for it.
    thread.RefreshPreDefined();
    CDeviceRecord entry;
    EXPECT_TRUE(thread.FindDevice("P1", "KOR-32", 4, entry));
    EXPECT_FALSE(thread.GetDeviceByName("OLD", entry));
    EXPECT_TRUE(thread.GetDeviceByName("NEW", entry));
    EXPECT_TRUE(mainWindow.Messages().empty());
}
