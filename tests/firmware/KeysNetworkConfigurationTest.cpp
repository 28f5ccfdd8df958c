#include "MenuDataFixture.h"

#include "panelBackgroundNetworkConfiguration.h"
#include "panelConfig.h"

#include "TestFiles.h"
#include "VarcBuildPaths.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

constexpr uint16_t kDigit0 = PANEL_BACKGROUND_BTN_NETCONFIG_KEYPAD_0;

class NetworkConfigurationTest : public MenuDataTest
{
protected:
    void SetUp() override
    {
        MenuDataTest::SetUp();
        record_ = Folder() / "chassis.txt";
        // The path must be in the environment before Startup runs, because Startup is where the
        // chassis program is chosen.
        setenv(NETCONFIG_CHASSIS_ENV, (std::filesystem::path(varc_build::kPeersDir) / "chassis-stand-in.sh").c_str(),
               1);
        setenv("CHASSIS_RECORD", record_.c_str(), 1);
        PnlBgrndNetworkConfigurationStartup();
        PanelConfig_SetControllerIPAddress("127.0.0.1", 0);
        PanelConfig_SetControllerIPPort(5000, 0);
        PnlBgrndNetworkConfigurationInit();
    }

    void TearDown() override
    {
        unsetenv(NETCONFIG_CHASSIS_ENV);
        PnlBgrndNetworkConfigurationStartup();
        MenuDataTest::TearDown();
    }

    static void Keys(const std::vector<uint16_t>& keys)
    {
        for (uint16_t key : keys)
            PnlBgrndNetworkConfigurationProcessAction(key, 0);
    }
    static const NETOWRK_CONFIG_DATA_STRUCT* Work() { return PnlBgrndNetworkConfigurationPtrGet(); }
    static std::string Text(int entry) { return Work()->items[entry].text; }
    // A record file that does not exist reads as an empty string, so a test can also ask about a
    // program that was not started.
    std::string Recorded() const { return std::filesystem::exists(record_) ? ReadWholeFile(record_) : std::string(); }

    std::filesystem::path record_;
};

TEST_F(NetworkConfigurationTest, LoadsFixedFormAddressesAndThePort)
{
    EXPECT_EQ(Text(0), "001.001.001.001");
    EXPECT_EQ(Text(2), "001.001.001.001");
    EXPECT_EQ(Text(3), "127.000.000.001");
    EXPECT_EQ(Text(4), "5000");
    EXPECT_EQ(Work()->items[3].len, 15);
    EXPECT_EQ(Work()->items[4].len, 4);
    EXPECT_FALSE(PnlBgrndNetworkConfigurationChangedCheck(-1));
}

TEST_F(NetworkConfigurationTest, DigitsSkipTheDotsAndTheCursorRulesHold)
{
    // The digits 1, 9 and 2 overwrite places 0 to 2, and the cursor then steps over the dot at 3
    // to place 4.
    Keys({PANEL_BACKGROUND_BTN_NETCONFIG_PANEL_IP, kDigit0 + 1, kDigit0 + 9, kDigit0 + 2});
    EXPECT_EQ(Text(0), "192.001.001.001");
    EXPECT_EQ(Work()->textIdx, 4);
    EXPECT_TRUE(PnlBgrndNetworkConfigurationChangedCheck(0));
    EXPECT_FALSE(PnlBgrndNetworkConfigurationChangedCheck(1));
    // -1 asks about all entries together, and an index past the last entry, such as 7, counts as
    // unchanged.
    EXPECT_TRUE(PnlBgrndNetworkConfigurationChangedCheck(-1));
    EXPECT_FALSE(PnlBgrndNetworkConfigurationChangedCheck(7));

    struct Move
    {
        uint16_t key;
        uint16_t from;
        uint16_t to;
    };
    // Left from 4 and right from 2 jump the dot at 3, and right from 10 jumps the one at 11. The
    // ends 0 and 14 hold the cursor. Display key 3 goes to the start of the fourth part, 3 * 4 =
    // 12.
    const Move moves[] = {
        {PANEL_BACKGROUND_BTN_NETCONFIG_MOVE_LEFT, 4, 2},      {PANEL_BACKGROUND_BTN_NETCONFIG_MOVE_LEFT, 2, 1},
        {PANEL_BACKGROUND_BTN_NETCONFIG_MOVE_RIGHT, 2, 4},     {PANEL_BACKGROUND_BTN_NETCONFIG_MOVE_RIGHT, 10, 12},
        {PANEL_BACKGROUND_BTN_NETCONFIG_MOVE_RIGHT, 14, 14},   {PANEL_BACKGROUND_BTN_NETCONFIG_MOVE_LEFT, 0, 0},
        {PANEL_BACKGROUND_BTN_NETCONFIG_DISPLAY_1 + 3, 0, 12},
    };
    for (const Move& move : moves)
    {
        PnlBgrndNetworkConfigurationPtrGet()->textIdx = move.from;
        Keys({move.key});
        EXPECT_EQ(Work()->textIdx, move.to) << "key " << move.key << " from " << move.from;
    }
}

TEST_F(NetworkConfigurationTest, ThePortFillsFourPlacesAndCancelRestoresTheLoadedValues)
{
    // The cursor stops at the last place, 3, so the fifth digit overwrites the fourth: 6123
    // becomes 6124.
    Keys({PANEL_BACKGROUND_BTN_NETCONFIG_CONTROLLER_PORT, kDigit0 + 6, kDigit0 + 1, kDigit0 + 2, kDigit0 + 3,
          kDigit0 + 4});
    EXPECT_EQ(Text(4), "6124");
    EXPECT_EQ(Work()->textIdx, 3);
    Keys({PANEL_BACKGROUND_BTN_NETCONFIG_DISPLAY_1 + 1});
    EXPECT_EQ(Work()->textIdx, 3) << "a display key beyond the entry does not move the cursor";
    Keys({PANEL_BACKGROUND_BTN_NETCONFIG_CANCEL});
    EXPECT_EQ(Text(4), "5000");
    EXPECT_EQ(Work()->itemIdx, 0);
    EXPECT_FALSE(PnlBgrndNetworkConfigurationChangedCheck(-1));
}

TEST_F(NetworkConfigurationTest, SavingOnlyThePortStoresItAndNeedsNoReset)
{
    Keys({PANEL_BACKGROUND_BTN_NETCONFIG_CONTROLLER_PORT, kDigit0 + 6, kDigit0 + 0, kDigit0 + 0, kDigit0 + 1,
          PANEL_BACKGROUND_BTN_NETCONFIG_SAVE});
    EXPECT_EQ(PanelConfig_GetcontrollerIPPort(), 6001);
    EXPECT_EQ(Recorded(), "");
    EXPECT_EQ(PnlBgrndNetworkConfigurationCheckReset(), 0);
}

TEST_F(NetworkConfigurationTest, SavingTheMaskRunsTheChassisProgramWithItsOwnArguments)
{
    // The digits 1 and 0 turn the controller's 127 into 107. That address goes to the panel
    // configuration, while the mask alone is handed to the chassis program and asks for a reset.
    Keys({PANEL_BACKGROUND_BTN_NETCONFIG_PANEL_MASK, kDigit0 + 2, kDigit0 + 5, kDigit0 + 5,
          PANEL_BACKGROUND_BTN_NETCONFIG_CONTROLLER_IP, kDigit0 + 1, kDigit0 + 0, PANEL_BACKGROUND_BTN_NETCONFIG_SAVE});
    EXPECT_EQ(Recorded(), "-mask1\n255.001.001.001\n--\n");
    EXPECT_EQ(std::string(PanelConfig_GetControllerIPAddress()), "107.000.000.001");
    EXPECT_EQ(Work()->resetNeeded, 1);
    Keys({PANEL_BACKGROUND_BTN_NETCONFIG_SAVE});
    EXPECT_EQ(Recorded(), "-mask1\n255.001.001.001\n--\n-mask1\n255.001.001.001\n--\n")
        << "the changed marks stay set after a save";
}

TEST_F(NetworkConfigurationTest, AnAddressPartAbove255NeverReachesTheChassisProgram)
{
    // The gateway now reads 999 in its first part, so the save neither starts the program nor asks
    // for a reset.
    Keys({PANEL_BACKGROUND_BTN_NETCONFIG_GATEWAY, kDigit0 + 9, kDigit0 + 9, kDigit0 + 9,
          PANEL_BACKGROUND_BTN_NETCONFIG_SAVE});
    EXPECT_EQ(Recorded(), "");
    EXPECT_EQ(Work()->resetNeeded, 0);
}

TEST_F(NetworkConfigurationTest, AProgramPathWithABlankIsRefused)
{
    // Startup reads the variable anew, and a path with a blank falls back to the default program.
    setenv(NETCONFIG_CHASSIS_ENV, "/tmp/a b", 1);
    PnlBgrndNetworkConfigurationStartup();
    EXPECT_STREQ(PnlBgrndNetworkConfigurationChassisProgram(), NETCONFIG_CHASSIS_DEFAULT);
}

} // namespace
