/*
 * Follows the router status from the setters to the face of a status key, and a key press from the
 * processor to its effect. Setters write the global systemStatus and queue a redraw message, which
 * the tests either take off the queue themselves or leave to the panel passes. The processor tests
 * instead fill a control structure by hand and run one step at a time. Because the status, the
 * queue and the reprogrammed flag are shared by the whole process, the fixture clears or restores
 * them around a test.
 */
#include "KeyFaceFixture.h"

#include "deviceData.h"
#include "flashFile.h"
#include "panel.h"
#include "panelBackgroundSystemStatus.h"
#include "panelConfig.h"
#include "panelMenuFunctions.h"
#include "panelToMenu.h"
#include "zebqj.h"

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace
{

// Logical button 1 of the home menu (key 1) serves as the system status key.
constexpr uint16_t kKey = 1;

class SystemStatusTest : public KeyFaceTest
{
protected:
    void SetUp() override
    {
        KeyFaceTest::SetUp();
        // The whole record is copied so that TearDown can undo direct writes to its fields as well
        // as those made by setters.
        saved_ = systemStatus;
        globalPanelReprogrammed = 0;
        DrainMessages();
    }

    void TearDown() override
    {
        systemStatus = saved_;
        globalPanelReprogrammed = 0;
        KeyFaceTest::TearDown();
    }

    // Empties the queue without checking it, so that messages left over from earlier steps do not
    // count in the next PanellessMessages.
    static void DrainMessages()
    {
        PANEL_BACKGROUND_MSG_STRUCT message{};
        while (PANEL_BackgroundProcMessageDeQue(&message) == 1)
            ;
    }

    // The messages queued since the last look, as their opcodes; every one
    // of them must name no panel.
    static std::vector<uint16_t> PanellessMessages()
    {
        std::vector<uint16_t> opCodes;
        PANEL_BACKGROUND_MSG_STRUCT message{};
        while (PANEL_BackgroundProcMessageDeQue(&message) == 1)
        {
            EXPECT_EQ(message.pnlPtr, nullptr);
            opCodes.push_back(message.opCode);
        }
        return opCodes;
    }

    // Sets up the same button again on each call, so a reference from an earlier call still shows
    // the current key. Tests change paramsPnl through it before they draw.
    static PANEL_LOGICAL_MENU_BUTTON_DATA& StatusKey(uint32_t key) { return Make(kKey, PNL_FCN_SYSTEM_STATUS, key); }

    // Reads the top settings back from their file rather than from memory, which is how a test can
    // tell that a change was written through. The output of the read is captured to keep it out of
    // the test log.
    static FLASH_STRUCT_TOP StoredTop()
    {
        FLASH_STRUCT_TOP record{};
        testing::internal::CaptureStdout();
        FlashFilePanelTopRead(&record);
        testing::internal::GetCapturedStdout();
        return record;
    }

    PANEL_BACKGROUND_SYSTEM_STATUS saved_{};
};

TEST_F(SystemStatusTest, EverySetterStoresItsValueAndAsksForAllPanelsToBeRedrawn)
{
    // A reference to the live record, so the stored checks below see what the setter has just
    // written.
    const PANEL_BACKGROUND_SYSTEM_STATUS_ROUTER& router = systemStatus.router;
    struct Case
    {
        const char* name;
        std::function<int()> set;
        std::function<bool()> stored;
    };
    const std::string longAddress = "127.000.000.001:65535-tail";
    const Case cases[] = {
        {"active", [] { return PnlBgrndSystemStatusRouterActiveSet(1); },
         [&]
         {
             return router.active == 1;
         }},
        {"interface", [] { return PnlBgrndSystemStatusRouterInterfaceSet(3); },
         [&]
         {
             return router.interfaceType == 3;
         }},
        {"levels", [] { return PnlBgrndSystemStatusRouterLevelsSet(0x8001); },
         [&]
         {
             return router.activeLevelBits == 0x8001;
         }},
        {"all", [] { return PnlBgrndSystemStatusRouterAllSet(1, 2, 0xF0); },
         [&]
         {
             return router.active == 1 && router.interfaceType == 2 && router.activeLevelBits == 0xF0;
         }},
        {"node", [] { return PnlBgrndSystemStatusRouterLomaNodeIDSet(42); },
         [&]
         {
             return router.lomaNodeID == 42;
         }},
        {"port", [] { return PnlBgrndSystemStatusRouterControllerIPPortSet(5000); },
         [&]
         {
             return router.controllerIPPortBKGD == 5000;
         }},
        {"address", [] { return PnlBgrndSystemStatusRouterControllerIPAddressSet("127.0.0.1"); },
         [&]
         {
             return std::string(router.controllerIPAddressBKGD) == "127.0.0.1";
         }},
        {"long address", [&] { return PnlBgrndSystemStatusRouterControllerIPAddressSet(longAddress.c_str()); },
         [&]
         {
             // A long address fills the field to its last byte and leaves no terminating zero, so
             // the string is built with an explicit length.
             return std::string(router.controllerIPAddressBKGD, SYSTEM_STATUS_ADDRESS_SIZE) ==
                    longAddress.substr(0, SYSTEM_STATUS_ADDRESS_SIZE);
         }},
        {"no address", [] { return PnlBgrndSystemStatusRouterControllerIPAddressSet(nullptr); },
         [&]
         {
             // A null address has to clear the whole field, not just its first character.
             const char zeros[SYSTEM_STATUS_ADDRESS_SIZE] = {};
             return std::memcmp(router.controllerIPAddressBKGD, zeros, sizeof zeros) == 0;
         }},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.set(), 0) << c.name;
        EXPECT_TRUE(c.stored()) << c.name;
        // Exactly one message is expected per setter, also for the one that stores three values at
        // once.
        EXPECT_EQ(PanellessMessages(), std::vector<uint16_t>{PPROC_OPCODE_ALL_PANELS_UPDATE}) << c.name;
    }

    // The cases above leave active at 1, the interface at 2 and the levels at 0xF0, so the zeros
    // below can come from this reset alone.
    EXPECT_EQ(PnlBgrndSystemStatusInit(), 0);
    EXPECT_EQ(router.active, 0);
    EXPECT_EQ(router.interfaceType, 0u);
    EXPECT_EQ(router.activeLevelBits, 0u);
    EXPECT_EQ(router.lomaNodeID, 42) << "the node id is no part of the start-up reset";
    EXPECT_EQ(PanellessMessages(), std::vector<uint16_t>{PPROC_OPCODE_ALL_PANELS_UPDATE});
}

TEST_F(SystemStatusTest, AFailedUpdatePrintsItsCommandAndStillRedrawsAllPanels)
{
    struct Case
    {
        uint16_t op;
        uint32_t sub;
        int result;
        const char* output;
    };
    // The first two rows name a subcommand that fails and prints its command. The last two return
    // 0 and print nothing, though op 9 changes no status either.
    const Case cases[] = {
        {SYS_STATUS_OP_ROUTER, 7, -1,
         "systemStatus Error op 1 result -1\n --> p1 7 p2 9 p3 0 p4 0 p5 0\n"
         " --> ptr1 0 ptr2 0 ptr3 0 ptr4 0 ptr5 0\n"},
        {SYS_STATUS_OP_MISC, 1, -1,
         "systemStatus Error op 2 result -1\n --> p1 1 p2 9 p3 0 p4 0 p5 0\n"
         " --> ptr1 0 ptr2 0 ptr3 0 ptr4 0 ptr5 0\n"},
        {SYS_STATUS_OP_MISC, 0, 0, ""},
        {9, 0, 0, ""},
    };
    // Fills the record with values other than zero, so that an update which wrongly cleared a
    // field would show in the comparison.
    PnlBgrndSystemStatusRouterAllSet(1, 3, 0x3);
    DrainMessages();
    const PANEL_BACKGROUND_SYSTEM_STATUS before = systemStatus;
    for (const Case& c : cases)
    {
        SYSTEM_STATUS_UPDATE_CMD command{};
        command.op = c.op;
        command.params[0] = c.sub;
        // The 9 marks the second parameter: params[0] is printed as p1 and params[1] as p2.
        command.params[1] = 9;
        testing::internal::CaptureStdout();
        EXPECT_EQ(PnlBgrndSystemStatusUpdate(&command), c.result) << c.op << "/" << c.sub;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.output) << c.op << "/" << c.sub;
        EXPECT_EQ(std::memcmp(&systemStatus, &before, sizeof before), 0) << c.op << "/" << c.sub;
        EXPECT_EQ(PanellessMessages(), std::vector<uint16_t>{PPROC_OPCODE_ALL_PANELS_UPDATE});
    }
}

TEST_F(SystemStatusTest, ARouterChangeRedrawsTheStatusKeyWithoutAskingForIt)
{
    StatusKey(SYS_STATUS_BTN_ROUTER_ACTIVE);
    PnlBgrndSystemStatusRouterActiveSet(0);
    // The passes carry the queued redraw to the key; no Draw is called here, unlike in the tests
    // of the key's text.
    Passes(3);
    EXPECT_EQ(Line(kKey, kFace, 2), "IS DOWN");
    PnlBgrndSystemStatusRouterActiveSet(1);
    Passes(3);
    EXPECT_EQ(Line(kKey, kFace, 2), " IS UP");
}

// The processor driven by hand: the machine's part is played by the test.
class SystemStatusProcessorTest : public SystemStatusTest
{
protected:
    // Prepares one command for the processor. The state argument is the key's, 1 for a press and 0
    // for a release, while the processor's own state is controls_.state and is left as it was.
    // Both result flags are cleared, so a 1 found after Run was set by that step.
    void Message(uint16_t state, uint16_t opCode, uint16_t newCommand = 1)
    {
        controls_.cmd.pnlPtr = Panel();
        controls_.cmd.btnPtr = &Panel()->menuArrayPtr[kKey];
        controls_.cmd.state = state;
        controls_.cmd.opCode = opCode;
        controls_.newCommand = newCommand;
        controls_.continueProcessing = 0;
        controls_.updateRegionControls = 0;
    }
    // Runs one processor step and returns what it printed. It does not renew the command, so a
    // second Run sees whatever the first left in controls_.
    std::string Run()
    {
        testing::internal::CaptureStdout();
        PnlBgrndSystemStatus(&controls_);
        return testing::internal::GetCapturedStdout();
    }

    PPROC_CONTROL_DATA_STRUCT controls_{};
};

TEST_F(SystemStatusProcessorTest, BackOrHomeCancelsWhateverTheState)
{
    for (uint16_t state :
         {PPROC_BKGD_STATE_SYSTEM_STATUS_NEW, PPROC_BKGD_STATE_SYSTEM_STATUS_DOWN, PPROC_BKGD_STATE_SYSTEM_STATUS})
    {
        for (uint16_t opCode : {PPROC_OPCODE_NAVKEY_BACK, PPROC_OPCODE_NAVKEY_HOME})
        {
            // Set anew in each round, because the step before has left the state at cancel.
            controls_.state = state;
            Message(1, opCode);
            EXPECT_EQ(Run(), "") << state << "/" << opCode;
            EXPECT_EQ(controls_.state, PPROC_BKGD_STATE_CANCEL_ACTION);
            EXPECT_EQ(controls_.updateRegionControls, 1);
            EXPECT_EQ(controls_.continueProcessing, 1);
        }
    }
}

TEST_F(SystemStatusProcessorTest, APressAndItsReleaseRunTheKeyAndRedrawItsPanel)
{
    StatusKey(SYS_STATUS_BTN_ROUTER_LEVELS);
    controls_.state = PPROC_BKGD_STATE_SYSTEM_STATUS_NEW;
    Message(1, PPROC_OPCODE_SYSTEM_STATUS, 0);
    Run();
    EXPECT_EQ(controls_.state, PPROC_BKGD_STATE_SYSTEM_STATUS_NEW) << "nothing new: nothing happens";

    Message(1, PPROC_OPCODE_SYSTEM_STATUS);
    Run();
    EXPECT_EQ(controls_.state, PPROC_BKGD_STATE_SYSTEM_STATUS_DOWN);
    EXPECT_EQ(controls_.newCommand, 0);
    EXPECT_EQ(controls_.updateRegionControls, 1);
    EXPECT_EQ(controls_.continueProcessing, 1);
    // The press is still in the command but newCommand is 0. If it were taken again, a press in
    // the DOWN state would cancel the action.
    Run();
    EXPECT_EQ(controls_.state, PPROC_BKGD_STATE_SYSTEM_STATUS_DOWN) << "the press is not consumed twice";

    // Cleared so that the 1 expected below, bit 0 by itself, stems from the release.
    panelData.panelUpdateBits = 0;
    Message(0, PPROC_OPCODE_SYSTEM_STATUS);
    EXPECT_EQ(Run(), "");
    EXPECT_EQ(controls_.state, PPROC_BKGD_STATE_IDLE);
    EXPECT_EQ(controls_.newCommand, 0);
    EXPECT_EQ(panelData.panelUpdateBits, 1u);

    // The same release as before, but from the NEW state, where no press has come first; it
    // cancels instead of going idle.
    controls_.state = PPROC_BKGD_STATE_SYSTEM_STATUS_NEW;
    Message(0, PPROC_OPCODE_SYSTEM_STATUS);
    Run();
    EXPECT_EQ(controls_.state, PPROC_BKGD_STATE_CANCEL_ACTION) << "a release without its press";
    EXPECT_EQ(controls_.continueProcessing, 1);
}

TEST_F(SystemStatusProcessorTest, AnotherKeyWhileTheKeyIsHeldOrAStrangeStateCancelsWithItsLine)
{
    struct Case
    {
        uint16_t state;
        uint16_t keyState;
        uint16_t opCode;
        const char* line;
    };
    // While the key is held, a second press of a status key gives the first line. Another opcode
    // gives the line ending in 2, whether that key is pressed or released. The last row enters a
    // state the processor does not handle and gets the state's number printed.
    const Case cases[] = {
        {PPROC_BKGD_STATE_SYSTEM_STATUS_DOWN, 1, PPROC_OPCODE_SYSTEM_STATUS, "SYS_STATUS DOWN Abort\n"},
        {PPROC_BKGD_STATE_SYSTEM_STATUS_DOWN, 1, PPROC_OPCODE_SOURCE_BUTTON, "SYS_STATUS DOWN Abort 2\n"},
        {PPROC_BKGD_STATE_SYSTEM_STATUS_DOWN, 0, PPROC_OPCODE_SOURCE_BUTTON, "SYS_STATUS DOWN Abort 2\n"},
        {PPROC_BKGD_STATE_SYSTEM_STATUS, 1, PPROC_OPCODE_SYSTEM_STATUS, "SYS STAT BAD STATE 28\n"},
    };
    for (const Case& c : cases)
    {
        controls_.state = c.state;
        Message(c.keyState, c.opCode);
        EXPECT_EQ(Run(), c.line);
        EXPECT_EQ(controls_.state, PPROC_BKGD_STATE_CANCEL_ACTION) << c.line;
        EXPECT_EQ(controls_.continueProcessing, 1) << c.line;
    }
}

TEST_F(SystemStatusTest, TheRouterTypeKeySwitchesBetweenLomaAndTov3AndRestartsThePanel)
{
    struct Case
    {
        // The interface type in the live status, from which the key works out the new type; the
        // configured type is ENET in each round.
        uint32_t recorded;
        int16_t stored;
        bool restart;
    };
    const Case cases[] = {
        {ROUTER_COMTYPE_TOV3, ROUTER_COMTYPE_LOMA, true},
        {ROUTER_COMTYPE_LOMA, ROUTER_COMTYPE_TOV3, true},
        {ROUTER_COMTYPE_ENET, ROUTER_COMTYPE_ENET, false},
        {ROUTER_COMTYPE_NONE, ROUTER_COMTYPE_ENET, false},
    };
    const std::filesystem::path top = PANEL_TOP_FILE;
    for (const Case& c : cases)
    {
        // Removed in each round, so that finding the file after the tap means this tap wrote it.
        std::filesystem::remove(top);
        // Starts from a type the key does not switch to, so ENET afterwards means that nothing was
        // changed.
        PanelConfig_SetRouterConfigType(ROUTER_COMTYPE_ENET, 0);
        systemStatus.router.interfaceType = c.recorded;
        globalPanelReprogrammed = 0;
        StatusKey(SYS_STATUS_BTN_ROUTER_TYPE);
        Tap(0, kKey);
        EXPECT_EQ(PanelConfig_GetRouterConfigType(), c.stored) << c.recorded;
        EXPECT_EQ(globalPanelReprogrammed, c.restart ? 1 : 0) << c.recorded;
        ASSERT_EQ(std::filesystem::exists(top), c.restart) << c.recorded;
        if (c.restart)
        {
            EXPECT_EQ(StoredTop().routerCom.config.type, c.stored) << "written through";
        }
    }
}

TEST_F(SystemStatusTest, TheNetworkKeyOpensTheNetworkConfigurationMenu)
{
    StatusKey(SYS_STATUS_BTN_NETWORK_CONFIGURATION);
    Tap(0, kKey);
    ASSERT_NE(panelData.mdataPtrWeLoadedPanelMenu, nullptr);
    EXPECT_STREQ(panelData.mdataPtrWeLoadedPanelMenu->text8[0], "NETWORK");
    EXPECT_STREQ(panelData.mdataPtrWeLoadedPanelMenu->text8[1], "CONFIG");
    PANEL_MenuOperationBack(0, 0);
    EXPECT_EQ(MenuId(), 100) << "the menu was pushed over the home menu";
}

TEST_F(SystemStatusTest, EachKeyShowsItsPartOfTheStatus)
{
    // The name has 15 characters. The name key shows the first 8, STUDIO-7, with parameter 0 and
    // the remaining 7, CONTROL, with parameter 1.
    PanelConfig_SetPanelNameText("STUDIO-7CONTROL", 0);
    struct Case
    {
        uint32_t key;
        uint32_t param0;
        std::function<void()> given;
        const char* top;
        const char* bottom;
        bool on;
    };
    auto router = [](uint16_t active, uint32_t type)
    {
        // Captures by value, since the arguments are gone by the time the returned function runs.
        // It writes the record directly and so queues no message; the loop draws the key itself.
        return [=]
        {
            systemStatus.router.active = active;
            systemStatus.router.interfaceType = type;
        };
    };
    // Rows run in order and what they set stays: the name SHORT has to follow the two rows that
    // need the long one, and with 5 characters it leaves the second part empty. Levels are shown
    // as four hex digits, 0x3 as 0003, and the node as three digits, 7 as 007. The on colour is
    // expected for a router that is down or has no interface.
    const Case cases[] = {
        {0, 0, router(1, 1), " ROUTER", " IS UP", false},
        {0, 0, router(0, 1), " ROUTER", "IS DOWN", true},
        {1, 0, router(1, 0), "RTR INTF", " NONE", true},
        {1, 0, router(1, 1), "RTR INTF", " LOMA", false},
        {1, 0, router(1, 2), "RTR INTF", " ENET", false},
        {1, 0, router(1, 3), "RTR INTF", " TOV3", false},
        {1, 0, router(1, 4), "RTR INTF", " ????", false},
        {2, 0, [] { systemStatus.router.activeLevelBits = 0x3; }, "RTR LVLS", "  0003", false},
        {2, 0, [] { systemStatus.router.activeLevelBits = 0xBEEF; }, "RTR LVLS", "  beef", false},
        {3, 0, [] { systemStatus.router.lomaNodeID = 7; }, "LOMA NOD", "  007", false},
        {4, 0, [] {}, "PANEL", "STUDIO-7", false},
        {4, 1, [] {}, "NAME", "CONTROL", false},
        {4, 1, [] { PanelConfig_SetPanelNameText("SHORT", 0); }, "NAME", "", false},
        {6, 0, [] {}, "SRC CNT", "     2", false},
        {7, 0, [] {}, "DST CNT", "  002", false},
        {8, 0, [] {}, "NETWORK", "CONFIGUR", false},
    };
    for (const Case& c : cases)
    {
        c.given();
        PANEL_LOGICAL_MENU_BUTTON_DATA& key = StatusKey(c.key);
        key.paramsPnl[0] = c.param0;
        Draw(kKey);
        const std::string label = std::to_string(c.key) + " " + c.bottom;
        EXPECT_EQ(Line(kKey, kFace, 0), c.top) << label;
        EXPECT_EQ(Line(kKey, kFace, 2), c.bottom) << label;
        // The colours are read after the drawing, because drawing may set them, as the next test
        // shows.
        EXPECT_TRUE(Shows(kKey, c.on ? key.colorON : key.colorOFF)) << label;
    }
}

TEST_F(SystemStatusTest, TheRouterKeysAlarmInTheErrorColourUnlessConfiguredOtherwise)
{
    systemStatus.router.active = 0;
    PANEL_LOGICAL_MENU_BUTTON_DATA& key = StatusKey(SYS_STATUS_BTN_ROUTER_ACTIVE);
    Draw(kKey);
    EXPECT_EQ(key.colorON, MenuDataSystemColorDefaultGet(PSTAT_COLOR_GENERAL_ERROR));
    EXPECT_TRUE(Shows(kKey, key.colorON));

    // A 5 in paramsPnl[3] takes the place of the error colour. The earlier reference key still
    // names this button, so it shows the new colour.
    StatusKey(SYS_STATUS_BTN_ROUTER_ACTIVE).paramsPnl[3] = 5;
    Draw(kKey);
    EXPECT_EQ(key.colorON, 5);

    StatusKey(SYS_STATUS_BTN_ROUTER_LEVELS);
    Draw(kKey);
    EXPECT_EQ(key.colorON, MenuDataSystemColorDefaultGetON(PSTAT_COLOR_MENU2)) << "only the two router keys alarm";
}

TEST_F(SystemStatusTest, TheModelKeyIsNotDrawnAndAnUnknownKeyIsBlank)
{
    // Text put there beforehand tells a key that is left alone from one that is blanked: the model
    // key keeps BEFORE, key 9 loses it.
    PanelButtonTextSet(0, kKey, 0, "BEFORE", 8, 7);
    StatusKey(SYS_STATUS_BTN_MISC_PANEL_MODEL);
    Draw(kKey);
    EXPECT_EQ(Line(kKey, kFace, 0), "BEFORE");

    StatusKey(9);
    Draw(kKey);
    EXPECT_EQ(Line(kKey, kFace, 0), "");
    EXPECT_TRUE(Shows(kKey, MenuDataSystemColorDefaultGet(19)));
}

} // namespace
