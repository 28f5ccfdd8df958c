/*
 * Tests whole key sequences on the real zebqj process, from the key press on the panel bus to the
 * message at the router controller. client_ sends key records and receives the drawing, which
 * board_ collects, while controller_ plays the router and records the commands it gets. The
 * drawing is read only inside WaitUntil, so the other waits and Settle go through it. Tests that
 * expect silence settle first, since a missing message can't be waited for.
 */
#include "BusPortLock.h"
#include "BusTestClient.h"
#include "ControllerStandIn.h"
#include "KeyFaceBoard.h"
#include "TestFiles.h"
#include "TestTempDir.h"
#include "VarcBuildPaths.h"
#include "ZebqjProcess.h"

#include "panelBackgroundNetworkConfiguration.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace
{

using C = ControllerStandIn;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

// The first argument of MessagesOf and WaitFor in these tests; the commands below are looked up
// under it.
constexpr int kLoma = 18;
constexpr int kTakeCommand = 0;
constexpr int kLockCommand = 46;
constexpr int kShuffleCommand = 53;
constexpr int kShuffleStatusRequest = 55;

// The physical keys of tests/fixtures/firmware/panel-keys.conf: sources
// CAM1 (1) and CAM2 (2), destinations MON1-MON3 (5-7), preset destinations
// MON2 and MON3, a key switching ganged takes on, a system status key that
// opens the network configuration menu, the navigation keys, the audio
// shuffle's first channel, an ins-to-outs shuffle source, a LOCK key, a
// previous-source key, a key taking CAM2 to MON3 and the system status key
// of the router interface.
enum Key
{
    // These values are sent as key numbers and used to look up faces on the board, so they have to
    // match the layout of the fixture.
    kCam1 = 0,
    kCam2 = 1,
    kMon1 = 2,
    kMon2 = 3,
    kMon3 = 4,
    kPresetMon2 = 5,
    kPresetMon3 = 6,
    kGangedOn = 7,
    kNetworkMenu = 8,
    kHome = 9,
    kBack = 10,
    kTake = 11,
    kClear = 12,
    kShuffleChannel1 = 13,
    kShuffleInsToOuts = 14,
    kLock = 15,
    kPreviousSource = 16,
    kCam2ToMon3 = 17,
    kRouterInterface = 18,
};

// Keys of the built-in network configuration menu on a 38-key panel.
constexpr int kNetMask = 20;
// The two digits needed to type 255.
constexpr int kNetDigit2 = 9;
constexpr int kNetDigit5 = 12;
constexpr int kNetSave = 15;
constexpr int kNetBack = 34;

// A take as "source>destination/levels".
std::string TakeText(uint16_t source, uint16_t destination, uint32_t levels)
{
    char text[32];
    std::snprintf(text, sizeof text, "%u>%u/%04x", unsigned(source), unsigned(destination), unsigned(levels));
    return text;
}

// The real zebqj on the panel fixture, its router link on the stand-in
// controller and its front-panel bus on a client playing a QJ32 panel.
class PanelKeysEndToEndTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setenv(NETCONFIG_CHASSIS_ENV, (fs::path(varc_build::kPeersDir) / "chassis-stand-in.sh").c_str(), 1);
        setenv("CHASSIS_RECORD", dir_.File("chassis.txt").c_str(), 1);
        WriteWholeFile(dir_.File("panel.conf"),
                       ReadWholeFile((fs::path(varc_build::kFixturesDir) / "firmware" / "panel-keys.conf").string()));
        ASSERT_EQ(zebqj_.Configure({"ipsc", "127.0.0.1"}), 0);
        ASSERT_EQ(zebqj_.Configure({"commtype", "tov3"}), 0);
        ASSERT_EQ(zebqj_.Configure({"program", "panel.conf"}), 0);
        ASSERT_TRUE(zebqj_.SetControllerPort(controller_.Port()));
        zebqj_.Start();
        ASSERT_TRUE(zebqj_.WaitForOutput("Router is UP\n", 20000)) << zebqj_.Output();
        ASSERT_TRUE(client_.Connect());
        client_.SendBody(BusTestClient::ModuleReset(1, 3));
        // Source and destination names on the keys show that the menu is drawn, so tests can press
        // keys at once.
        ASSERT_TRUE(WaitUntil([&] { return board_.Top(kCam1) == "CAM1" && board_.Shows(kMon3, "MON3"); })) << Console();
    }

    void TearDown() override
    {
        unsetenv(NETCONFIG_CHASSIS_ENV);
        unsetenv("CHASSIS_RECORD");
        // A test may already have seen the process end by itself, and then there is nothing to
        // stop.
        if (zebqj_.Pid() > 0)
        {
            EXPECT_EQ(zebqj_.Stop(), 1) << Console();
        }
        EXPECT_EQ(zebqj_.Output().find("Sanitizer"), std::string::npos) << Console();
    }

    // Reads what zebqj draws until the condition holds; false on time-out.
    bool WaitUntil(const std::function<bool()>& shown, int timeoutMs = 10000)
    {
        const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
        // The condition is checked before the clock, so one that already holds succeeds even with
        // no time left. Whatever arrives in between is applied to the board, which keeps its state
        // from one wait to the next.
        while (!shown())
        {
            if (Clock::now() > end)
                return false;
            std::string body;
            if (client_.ReadBody(body, 100))
                board_.ApplyBody(body);
        }
        return true;
    }

    // Keeps reading for a while, so that what the keys caused has happened.
    void Settle(int milliseconds = 500)
    {
        // The condition can't hold, so this reads for the full time.
        WaitUntil([] { return false; }, milliseconds);
    }

    bool WaitForConsole(const std::string& text, int timeoutMs = 10000)
    {
        // Searches everything printed since the start, so a text that has appeared once matches at
        // once from then on.
        return WaitUntil([&] { return zebqj_.Output().find(text) != std::string::npos; }, timeoutMs);
    }

    void Press(int key) { client_.SendBody(BusTestClient::KeyRecord(1, key, 1)); }
    void Release(int key) { client_.SendBody(BusTestClient::KeyRecord(1, key, 0)); }
    void Tap(int key)
    {
        Press(key);
        Release(key);
    }

    std::vector<std::string> Takes() const
    {
        std::vector<std::string> takes;
        for (const C::Message& message : controller_.MessagesOf(kLoma, kTakeCommand))
        {
            // Source and destination are 16-bit and the levels 32-bit, all big-endian, at offsets
            // 0, 2 and 4.
            const std::string data = message.Data();
            takes.push_back(TakeText(C::GetBE16(data, 0), C::GetBE16(data, 2), C::GetBE32(data, 4)));
        }
        return takes;
    }

    // The takes once `count` arrived and nothing more came for a while.
    std::vector<std::string> TakesWhen(size_t count)
    {
        // The result is ignored on purpose: after a time-out the list is too short and the
        // caller's comparison reports it. Settling afterwards lets a surplus take show up too.
        WaitUntil([&] { return controller_.MessagesOf(kLoma, kTakeCommand).size() >= count; });
        Settle();
        return Takes();
    }

    // Selects a preset destination and gives it a source.
    void PresetTake(int presetKey, int sourceKey)
    {
        Tap(presetKey);
        Tap(sourceKey);
    }

    std::string Chassis() const
    {
        // The file appears when the script first runs, so an empty string means that no chassis
        // change was made.
        return fs::exists(dir_.File("chassis.txt")) ? ReadWholeFile(dir_.File("chassis.txt")) : std::string();
    }

    std::string Console() const
    {
        const std::string output = zebqj_.Output();
        return output.substr(output.size() > 6000 ? output.size() - 6000 : 0);
    }

    // The lock comes first and is released last. The process follows the directory and the
    // controller it works with, so it is destroyed before them.
    BusPortLock portLock_;
    TestTempDir dir_;
    ControllerStandIn controller_;
    ZebqjProcess zebqj_{dir_.Path()};
    BusTestClient client_;
    KeyFaceBoard board_;
};

// Levels 0 to 2, one bit each.
const uint32_t kAllLevels = 0x7;

TEST_F(PanelKeysEndToEndTest, HoldingASourceTakesItToEachDestinationPressedAndTheKeysShowTheNewSource)
{
    // While CAM1 is held each destination is taken at once. The release then ends the multi-take,
    // which the console line confirms, without sending anything for the source itself.
    Press(kCam1);
    Tap(kMon1);
    Tap(kMon2);
    Release(kCam1);
    ASSERT_TRUE(WaitForConsole("Multi-Take  Abort")) << Console();
    EXPECT_EQ(TakesWhen(2), (std::vector<std::string>{TakeText(1, 5, kAllLevels), TakeText(1, 6, kAllLevels)}))
        << "nothing more is sent on the release";
    EXPECT_TRUE(WaitUntil([&] { return board_.Top(kMon1) == "CAM1" && board_.Top(kMon2) == "CAM1"; }))
        << board_.Top(kMon1) << "|" << board_.Top(kMon2);

    // A destination chosen first takes the source tapped next.
    Tap(kMon3);
    Tap(kCam2);
    EXPECT_EQ(TakesWhen(3).back(), TakeText(2, 7, kAllLevels));
    EXPECT_TRUE(WaitUntil([&] { return board_.Top(kMon3) == "CAM2"; })) << board_.Top(kMon3);
}

TEST_F(PanelKeysEndToEndTest, ASecondSourcePressedWhileTheFirstIsHeldAbortsTheTake)
{
    // With MON1 active, a plain tap on CAM1 would take it there. The take waits for the release,
    // which is what leaves room for the second source to cancel it.
    Tap(kMon1);
    Press(kCam1);
    Press(kCam2);
    Release(kCam2);
    Release(kCam1);
    ASSERT_TRUE(WaitForConsole("Take Abort\n")) << Console();
    Settle();
    EXPECT_TRUE(Takes().empty());
}

TEST_F(PanelKeysEndToEndTest, GangedDestinationsTakeTheSourceLastAddedFirstAndTheActiveOneLast)
{
    Tap(kGangedOn);
    // MON1 is tapped first and again at the end, so it is both the oldest entry and the active
    // destination. It still gets one take, the last: 7, 6, 5.
    for (int destination : {kMon1, kMon2, kMon3, kMon1})
        Tap(destination);
    Tap(kCam2);
    EXPECT_EQ(TakesWhen(3), (std::vector<std::string>{TakeText(2, 7, kAllLevels), TakeText(2, 6, kAllLevels),
                                                      TakeText(2, 5, kAllLevels)}))
        << Console();
}

TEST_F(PanelKeysEndToEndTest, TakeSendsThePendingPresetTakesInIndexOrderOnce)
{
    PresetTake(kPresetMon2, kCam1);
    PresetTake(kPresetMon3, kCam1);
    // A new source for MON2 replaces its take in the place the old one had.
    PresetTake(kPresetMon2, kCam2);
    ASSERT_TRUE(WaitUntil([&] { return board_.Top(kPresetMon2) == "CAM2"; })) << board_.Top(kPresetMon2);
    Settle();
    EXPECT_TRUE(Takes().empty()) << "preset takes wait for TAKE";

    // Expected are 2>6 and then 1>7: MON2 is still first but carries its new source.
    Tap(kTake);
    EXPECT_EQ(TakesWhen(2), (std::vector<std::string>{TakeText(2, 6, kAllLevels), TakeText(1, 7, kAllLevels)}))
        << Console();
    Tap(kTake);
    Settle();
    EXPECT_EQ(Takes().size(), 2u) << "nothing is left pending";
}

TEST_F(PanelKeysEndToEndTest, ClearDropsTheActivePresetTakeOrAllOfThemWhenItHasNone)
{
    PresetTake(kPresetMon2, kCam1);
    PresetTake(kPresetMon3, kCam2);
    // MON3 was selected last and is the active destination, so its take is dropped and MON2's is
    // the one sent.
    Tap(kClear);
    ASSERT_TRUE(WaitForConsole("Clear 1 dest")) << Console();
    Tap(kTake);
    EXPECT_EQ(TakesWhen(1), (std::vector<std::string>{TakeText(1, 6, kAllLevels)}));

    PresetTake(kPresetMon2, kCam1);
    PresetTake(kPresetMon3, kCam2);
    // Makes MON1 active, which has no preset take, so CLEAR now drops both pending ones. The count
    // stays at the single take sent earlier.
    Tap(kMon1);
    Tap(kClear);
    ASSERT_TRUE(WaitForConsole("Clear all dests")) << Console();
    Tap(kTake);
    Settle();
    EXPECT_EQ(Takes().size(), 1u);
}

TEST_F(PanelKeysEndToEndTest, TakeSendsAnAudioShuffleEditAndAsksForTheResult)
{
    Tap(kMon1);
    ASSERT_TRUE(WaitUntil([&] { return board_.Shows(kShuffleChannel1, "ECHNL  1"); })) << Console();
    Tap(kShuffleInsToOuts);
    Settle();
    // Choosing the destination may already have asked for its shuffle status, so the test waits
    // for the count to grow beyond this one.
    const size_t requestsBefore = controller_.MessagesOf(kLoma, kShuffleStatusRequest).size();
    EXPECT_TRUE(controller_.MessagesOf(kLoma, kShuffleCommand).empty()) << "the edit waits for TAKE";

    Tap(kTake);
    ASSERT_TRUE(WaitUntil([&] { return controller_.MessagesOf(kLoma, kShuffleStatusRequest).size() > requestsBefore; }))
        << Console();
    const auto commands = controller_.MessagesOf(kLoma, kShuffleCommand);
    ASSERT_EQ(commands.size(), 1u);
    // The ins-to-outs shuffle maps channel n to n, so the map is the bytes 0 to 15. The leading
    // zero byte is kept because it is appended as a char.
    std::string channels;
    for (char channel = 0; channel < 16; channel++)
        channels += channel;
    const std::string levelBit = C::LE32(0x1);
    // The command is the 16-byte map, the destination and the level mask, 22 bytes in all. Unlike
    // takes and locks, shuffle messages are little-endian.
    EXPECT_EQ(commands[0].Data(), channels + C::LE16(5) + levelBit);
    EXPECT_EQ(controller_.MessagesOf(kLoma, kShuffleStatusRequest).back().Data(), C::LE16(5) + C::LE16(1) + levelBit);
    EXPECT_TRUE(Takes().empty());
}

TEST_F(PanelKeysEndToEndTest, ChoosingAnotherDestinationDiscardsAPendingShuffleEdit)
{
    Tap(kMon1);
    ASSERT_TRUE(WaitUntil([&] { return board_.Shows(kShuffleChannel1, "ECHNL  1"); })) << Console();
    Tap(kShuffleInsToOuts);
    // Waiting for the flash makes sure the edit was pending before the destination changes;
    // otherwise the missing command would prove nothing.
    ASSERT_TRUE(WaitUntil([&] { return board_.Shows(kShuffleChannel1, "ECHNL  1", KeyFaceBoard::kFlash); }))
        << "the edited channel flashes until it is taken";
    Tap(kMon2);
    Settle();
    Tap(kTake);
    Settle();
    EXPECT_TRUE(controller_.MessagesOf(kLoma, kShuffleCommand).empty()) << Console();
}

TEST_F(PanelKeysEndToEndTest, TheLockKeyLocksTheActiveDestinationOrEveryGangedOne)
{
    // A lock message is 12 bytes: 2, the level mask, the destination and a zero, all big-endian.
    const std::string lock = C::BE32(2) + C::BE32(kAllLevels);
    Tap(kMon1);
    Tap(kLock);
    ASSERT_TRUE(controller_.WaitFor(kLoma, kLockCommand, 1, 10000)) << Console();
    EXPECT_EQ(controller_.MessagesOf(kLoma, kLockCommand)[0].Data(), lock + C::BE16(5) + C::BE16(0));

    // MON1 was chosen before the mode was on, so it is not in the list.
    Tap(kGangedOn);
    Tap(kMon2);
    Tap(kMon3);
    Tap(kLock);
    ASSERT_TRUE(controller_.WaitFor(kLoma, kLockCommand, 3, 10000)) << Console();
    Settle();
    const auto locks = controller_.MessagesOf(kLoma, kLockCommand);
    ASSERT_EQ(locks.size(), 3u);
    // Index 0 is still the first lock of MON1. The ganged ones go out with the destination added
    // last first, so MON3 comes before MON2.
    EXPECT_EQ(locks[1].Data(), lock + C::BE16(7) + C::BE16(0));
    EXPECT_EQ(locks[2].Data(), lock + C::BE16(6) + C::BE16(0));
}

TEST_F(PanelKeysEndToEndTest, ALockDuringPresetSelectionLocksAndTheSelectionGoesOn)
{
    // Selecting MON2 as a preset makes it the destination for the lock too, hence the 6 in the
    // message. The source tapped afterwards still belongs to the preset.
    Tap(kPresetMon2);
    Tap(kLock);
    ASSERT_TRUE(controller_.WaitFor(kLoma, kLockCommand, 1, 10000)) << Console();
    EXPECT_EQ(controller_.MessagesOf(kLoma, kLockCommand)[0].Data(),
              C::BE32(2) + C::BE32(kAllLevels) + C::BE16(6) + C::BE16(0));
    Tap(kCam1);
    Settle();
    EXPECT_TRUE(Takes().empty()) << "CAM1 became MON2's preset take";
    Tap(kTake);
    EXPECT_EQ(TakesWhen(1), (std::vector<std::string>{TakeText(1, 6, kAllLevels)})) << Console();
}

TEST_F(PanelKeysEndToEndTest, PreviousSourceTakesTheEarlierSourcesBack)
{
    // Gives MON1 a source before the take, so that there is an earlier one to return to.
    controller_.ReportCrosspoint(5, kAllLevels, 1);
    ASSERT_TRUE(WaitUntil([&] { return board_.Top(kMon1) == "CAM1"; }));
    Tap(kMon1);
    Tap(kCam2);
    ASSERT_EQ(TakesWhen(1), (std::vector<std::string>{TakeText(2, 5, kAllLevels)}));
    Tap(kPreviousSource);
    EXPECT_EQ(TakesWhen(2).back(), TakeText(1, 5, kAllLevels)) << Console();
}

// One take per earlier source, on all the levels that source had.
TEST_F(PanelKeysEndToEndTest, PreviousSourceOnAPresetDestinationPreparesOneTakePerEarlierSource)
{
    // CAM1 on levels 0x5 and CAM2 on 0x2 together cover 0x7. The take of CAM2 on all levels
    // replaces that split, and the previous-source key has to bring it back as two takes.
    controller_.ReportCrosspoint(6, 0x5, 1);
    controller_.ReportCrosspoint(6, 0x2, 2);
    ASSERT_TRUE(WaitUntil([&] { return board_.Top(kMon2) == "CAM1"; }));
    Tap(kMon2);
    Tap(kCam2);
    ASSERT_EQ(TakesWhen(1), (std::vector<std::string>{TakeText(2, 6, kAllLevels)}));

    Tap(kPresetMon2);
    Tap(kPreviousSource);
    // This is the line for the second of the two takes, so both have been prepared once it
    // appears.
    ASSERT_TRUE(WaitForConsole("###DBTPRVSRC pst dest   6 src   2 lvl    2")) << Console();
    Settle();
    EXPECT_EQ(Takes().size(), 1u) << "the earlier sources wait for TAKE";
    Tap(kTake);
    EXPECT_EQ(TakesWhen(3),
              (std::vector<std::string>{TakeText(2, 6, kAllLevels), TakeText(1, 6, 0x5), TakeText(2, 6, 0x2)}))
        << Console();
}

TEST_F(PanelKeysEndToEndTest, AComboKeyTakesItsSourceToItsDestination)
{
    // No source or destination is selected beforehand; the key carries both.
    Tap(kCam2ToMon3);
    EXPECT_EQ(TakesWhen(1), (std::vector<std::string>{TakeText(2, 7, kAllLevels)})) << Console();
    EXPECT_TRUE(WaitUntil([&] { return board_.Top(kMon3) == "CAM2"; })) << board_.Top(kMon3);
}

TEST_F(PanelKeysEndToEndTest, DestinationKeysFollowTheRoutersCrosspointsAndLocks)
{
    // The change comes from the router with no key pressed. The top line follows the new source
    // while the key goes on showing its own name.
    controller_.ReportCrosspoint(5, kAllLevels, 2);
    EXPECT_TRUE(WaitUntil([&] { return board_.Top(kMon1) == "CAM2"; })) << board_.Top(kMon1);
    EXPECT_TRUE(board_.Shows(kMon1, "MON1"));

    controller_.ReportLock(5, {0x1, 0x1});
    EXPECT_TRUE(WaitUntil([&] { return board_.Shows(kMon1, " <LOCK> ", KeyFaceBoard::kFlash); })) << Console();
    EXPECT_FALSE(board_.Shows(kMon2, " <LOCK> ", KeyFaceBoard::kFlash));
}

TEST_F(PanelKeysEndToEndTest, TakeAndClearShowRouterDownWhileTheLinkIsDown)
{
    // Listening stops before the connection is closed, so that zebqj can't connect again and bring
    // the link back up.
    controller_.StopListening();
    controller_.CloseConnection();
    for (int key : {kTake, kClear})
    {
        EXPECT_TRUE(WaitUntil(
            [&] {
                return board_.Shows(key, " ROUTER ", KeyFaceBoard::kFlash) &&
                       board_.Shows(key, "  DOWN  ", KeyFaceBoard::kFlash);
            }))
            << "key " << key << "\n"
            << Console();
    }
}

TEST_F(PanelKeysEndToEndTest, BackAfterSavingAPanelAddressResetsThePanel)
{
    Tap(kNetworkMenu);
    ASSERT_TRUE(WaitUntil([&] { return board_.Shows(kNetSave, "SAVE"); })) << Console();
    // The digits 2, 5, 5 fill the first group of the mask, and SAVE hands it to the chassis script
    // as 255.001.001.001.
    for (int key : {kNetMask, kNetDigit2, kNetDigit5, kNetDigit5, kNetSave})
        Tap(key);
    ASSERT_TRUE(WaitUntil([&] { return Chassis() == "-mask1\n255.001.001.001\n--\n"; })) << Chassis() << Console();
    // Saving alone leaves the process running; the reset comes with BACK, which ends it with
    // status 1.
    EXPECT_NE(zebqj_.Pid(), -1);

    Tap(kNetBack);
    EXPECT_TRUE(WaitUntil([&] { return board_.Row(0, 16).find("PANEL IS RESETTING") != std::string::npos; }))
        << board_.Row(0, 16);
    EXPECT_EQ(zebqj_.WaitForExit(20000), 1) << Console();
    EXPECT_NE(zebqj_.Output().find("Shutdown() Doing Hard Reset"), std::string::npos);
}

TEST_F(PanelKeysEndToEndTest, TheRouterInterfaceKeySwitchesToTheOtherLinkThroughAPanelRestart)
{
    ASSERT_TRUE(WaitUntil([&] { return board_.Shows(kRouterInterface, " TOV3   "); })) << Console();
    // The fixture configured TOV3, so one tap selects LOMA. The new label appears after the panel
    // restart that the console reports.
    Tap(kRouterInterface);
    ASSERT_TRUE(WaitForConsole("### Doing Panel Restart")) << Console();
    EXPECT_TRUE(WaitUntil([&] { return board_.Shows(kRouterInterface, " LOMA   "); })) << Console();
    ASSERT_EQ(zebqj_.Configure({"flashtopsave", "top-after.txt"}), 0);
    const std::string settings = ReadWholeFile(dir_.File("top-after.txt"));
    // The pattern stops at the next opening bracket, so a Type line of a later section can't
    // match.
    EXPECT_TRUE(std::regex_search(settings, std::regex("\\[FLASH_TOP_ROUTERCOMM\\][^[]*\nType:\\s*@1\n")))
        << "the settings keep the new link type (1 LOMA)\n"
        << settings;
}

TEST_F(PanelKeysEndToEndTest, BackWithoutAChassisChangeReturnsToTheMenu)
{
    Tap(kNetworkMenu);
    ASSERT_TRUE(WaitUntil([&] { return board_.Shows(kNetSave, "SAVE"); })) << Console();
    Tap(kNetBack);
    EXPECT_TRUE(WaitUntil([&] { return board_.Top(kCam1) == "CAM1"; })) << board_.Top(kCam1);
    // Leaves time for a late reset or script call to show before their absence is checked.
    Settle();
    EXPECT_EQ(Chassis(), "");
    EXPECT_EQ(zebqj_.Output().find("PANEL IS RESETTING"), std::string::npos);
}

} // namespace
