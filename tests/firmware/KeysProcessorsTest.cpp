/*
 * These tests run the background processors of the panel keys one at a time on a hand-made panel
 * with four keys and one control block. A processor is a state machine: Message places a press or
 * release in the control block, Run calls the processor until it stops asking for more, and the
 * state it leaves decides how the next message is taken. Results are read from the control block,
 * the panel, the keys and the captured output. The lock state, the audio shuffle data and the
 * waiting preset takes live outside the fixture, so they are restored or set up again around the
 * tests that use them.
 */
#include "panelBackground.h"
#include "panelDataManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{

// One processor driven by hand: the machine's part (state changes, new
// messages) is played by the test.
class KeysProcessorsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::memset(&panel_, 0, sizeof panel_);
        std::memset(buttons_, 0, sizeof buttons_);
        std::memset(&controls_, 0, sizeof controls_);
        panel_.menuArrayPtr = buttons_;
        // Zero is a real level number here, so the cleared panel needs another value to show no
        // level.
        panel_.activeLevelToStatus = 0xFFFF;
        // The parameters start with all bits set because 0 and 1 carry meaning for some keys, such
        // as the audio shuffle source keys. A test that needs a parameter sets it itself.
        for (auto& button : buttons_)
            std::memset(button.paramsPnl, 0xFF, sizeof button.paramsPnl);
        // The panel lock processor changes the entry of panelData that LpanelActive selects, not
        // panel_. Both values are global, so they are kept here and put back in TearDown.
        savedActive_ = panelData.LpanelActive;
        savedLock_ = panelData.panels[0].logicalPanelLockState;
        panelData.LpanelActive = 0;
    }

    void TearDown() override
    {
        panelData.LpanelActive = savedActive_;
        panelData.panels[0].logicalPanelLockState = savedLock_;
    }

    // State 1 is a press and 0 a release. The processor state in controls_.state is left alone on
    // purpose, so a release is handled in the state its press led to.
    void Message(uint16_t button, uint16_t state, uint16_t opCode)
    {
        controls_.cmd.pnlPtr = &panel_;
        controls_.cmd.btnPtr = &buttons_[button];
        controls_.cmd.state = state;
        controls_.cmd.opCode = opCode;
        controls_.newCommand = 1;
        controls_.continueProcessing = 0;
    }

    // Runs the processor while it asks to, as the machine does.
    template <typename Processor>
    void Run(Processor processor)
    {
        // The flag is cleared before each call, so the processor has to ask again for every
        // further step. Cancel and idle end the loop even when the flag is set, because from there
        // on the machine, not the processor, takes over.
        do
        {
            controls_.continueProcessing = 0;
            processor(&controls_);
        } while (controls_.continueProcessing == 1 && controls_.state != PPROC_BKGD_STATE_CANCEL_ACTION &&
                 controls_.state != PPROC_BKGD_STATE_IDLE);
    }

    template <typename Processor>
    std::string PressRelease(Processor processor, uint16_t stateNew, uint16_t button, uint16_t opCode)
    {
        // The start state is set for the press alone, since the release must find the state the
        // press left. One capture spans both halves, so the returned text holds the output of the
        // whole key stroke.
        testing::internal::CaptureStdout();
        controls_.state = stateNew;
        Message(button, 1, opCode);
        Run(processor);
        Message(button, 0, opCode);
        Run(processor);
        return testing::internal::GetCapturedStdout();
    }

    PANEL_LOGICAL_PANEL_DATA panel_;
    PANEL_LOGICAL_MENU_BUTTON_DATA buttons_[4];
    PPROC_CONTROL_DATA_STRUCT controls_;
    uint16_t savedActive_ = 0;
    uint16_t savedLock_ = 0;
};

TEST_F(KeysProcessorsTest, ASalvoOnALockedPanelSendsNothingButTheKeyStillLights)
{
    // The lock is set on the panel the message points to. The abort line shows that the salvo was
    // held back, while the fired mark and the idle state show that the key still goes through its
    // full cycle.
    panel_.logicalPanelLockState = 1;
    buttons_[0].dataSourceLookupKey = 5;
    buttons_[0].updateState = 1;
    std::string output =
        PressRelease(PnlBgrndSystemSalvo, PPROC_BKGD_STATE_SYSTEM_SALVO_NEW, 0, PPROC_OPCODE_SYSTEM_SALVO);
    EXPECT_NE(output.find("PANEL_SystemSalvo aborted lockState 1\n"), std::string::npos) << output;
    EXPECT_EQ(buttons_[0].updateState, PNLBGRND_SALVO_FIRED);
    EXPECT_EQ(controls_.state, PPROC_BKGD_STATE_IDLE);
}

TEST_F(KeysProcessorsTest, AReleaseWithoutItsPressCancels)
{
    // The NEW state expects a press, so a release leads straight to cancel. The flag is left at 1
    // to have the machine go on and deal with the cancel, and the key keeps its old look.
    controls_.state = PPROC_BKGD_STATE_SYSTEM_SALVO_NEW;
    Message(0, 0, PPROC_OPCODE_SYSTEM_SALVO);
    PnlBgrndSystemSalvo(&controls_);
    EXPECT_EQ(controls_.state, PPROC_BKGD_STATE_CANCEL_ACTION);
    EXPECT_EQ(controls_.continueProcessing, 1);
    EXPECT_EQ(buttons_[0].updateState, 0);
}

TEST_F(KeysProcessorsTest, AnotherKeyWhileOneIsHeldAbortsWithItsLines)
{
    struct Case
    {
        uint16_t state;
        uint16_t opCode;
        const char* line;
        uint16_t refresh;
    };
    // Both cases are presses during the DOWN state. A key of another kind ends the salvo without a
    // region refresh, and a second salvo key ends it with one.
    const Case cases[] = {
        {1, PPROC_OPCODE_SOURCE_BUTTON, "SYSTEM_SALVO DOWN Abort 2\n", 0},
        {1, PPROC_OPCODE_SYSTEM_SALVO, "SYSTEM_SALVO DOWN Abort\n", 1},
    };
    for (const Case& c : cases)
    {
        controls_.state = PPROC_BKGD_STATE_SYSTEM_SALVO_DOWN;
        // The flag is cleared for each case, so the value checked below comes from this call and
        // not from the case before.
        controls_.updateRegionControls = 0;
        Message(1, c.state, c.opCode);
        testing::internal::CaptureStdout();
        PnlBgrndSystemSalvo(&controls_);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.line);
        EXPECT_EQ(controls_.state, PPROC_BKGD_STATE_CANCEL_ACTION);
        // The processor has used up the message, so the key that caused the abort is not handled a
        // second time.
        EXPECT_EQ(controls_.newCommand, 0);
        EXPECT_EQ(controls_.updateRegionControls, c.refresh);
    }
}

TEST_F(KeysProcessorsTest, ThePanelLockKeyTogglesTheActivePanelAndRefusesOtherKeys)
{
    // Lookup key 0 is the toggle, so two strokes take the lock of panels[0] from 0 to 1 and back
    // to 0. Key 1 with lookup key 3 prints its refusal and leaves the lock as it was.
    PressRelease(PnlBgrndPanelLock, PPROC_BKGD_STATE_PANEL_LOCK_NEW, 0, PPROC_OPCODE_PANEL_LOCK);
    EXPECT_EQ(panelData.panels[0].logicalPanelLockState, 1);
    EXPECT_EQ(panel_.logicalPanelLockState, 0) << "the key's own panel is not the active one";
    PressRelease(PnlBgrndPanelLock, PPROC_BKGD_STATE_PANEL_LOCK_NEW, 0, PPROC_OPCODE_PANEL_LOCK);
    EXPECT_EQ(panelData.panels[0].logicalPanelLockState, 0);
    buttons_[1].dataSourceLookupKey = 3;
    std::string output = PressRelease(PnlBgrndPanelLock, PPROC_BKGD_STATE_PANEL_LOCK_NEW, 1, PPROC_OPCODE_PANEL_LOCK);
    EXPECT_NE(output.find("PANEL LOCK FCN 3 not supported at this time\n"), std::string::npos);
    EXPECT_EQ(panelData.panels[0].logicalPanelLockState, 0);
}

TEST_F(KeysProcessorsTest, SwitchingOffTheOnlyEnabledBreakawayLevelShowsNoLevel)
{
    // 0x5 means the destination has levels 0 and 2, and 0x1 means level 0 is enabled. Switching
    // off level 0 leaves mask 0 and no level to show, level 2 then gives 1 << 2 = 0x4, and level 1
    // is missing from 0x5, so its key changes nothing.
    panel_.activeLevelBitsDestination = 0x5;
    panel_.activeLevelBitsEnabled = 0x1;
    panel_.activeLevelToStatus = 0;
    buttons_[0].dataSourceLookupKey = 0;
    PressRelease(PnlBgrndRouterLevelBPS, PPROC_BKGD_STATE_LEVEL_BPS_NEW, 0, PPROC_OPCODE_ROUTER_LEVEL_BPS);
    EXPECT_EQ(panel_.activeLevelBitsEnabled, 0u);
    EXPECT_EQ(panel_.activeLevelToStatus, PNLBGRND_LEVEL_NONE);
    buttons_[1].dataSourceLookupKey = 2;
    PressRelease(PnlBgrndRouterLevelBPS, PPROC_BKGD_STATE_LEVEL_BPS_NEW, 1, PPROC_OPCODE_ROUTER_LEVEL_BPS);
    EXPECT_EQ(panel_.activeLevelBitsEnabled, 0x4u);
    EXPECT_EQ(panel_.activeLevelToStatus, 2);
    buttons_[2].dataSourceLookupKey = 1;
    PressRelease(PnlBgrndRouterLevelBPS, PPROC_BKGD_STATE_LEVEL_BPS_NEW, 2, PPROC_OPCODE_ROUTER_LEVEL_BPS);
    EXPECT_EQ(panel_.activeLevelBitsEnabled, 0x4u) << "a level the destination lacks is not switched";
}

TEST_F(KeysProcessorsTest, ClearWhileALevelKeyIsHeldResetsTheLevelSelection)
{
    panel_.activeLevelBits_CurrentSet = 0x3;
    panel_.activeLevelBits_PendingTakes = 0x1;
    panel_.activeDestinationType = 2;
    controls_.state = PPROC_BKGD_STATE_LEVEL_DOWN;
    // The operation code decides here, not the key: clear drops both level masks, sets the
    // destination type back to 1 and forgets the background destination.
    Message(0, 1, PPROC_OPCODE_NAVKEY_CLEAR);
    PnlBgrndRouterLevels(&controls_);
    EXPECT_EQ(controls_.state, PPROC_BKGD_STATE_CANCEL_ACTION);
    EXPECT_EQ(panel_.activeLevelBits_CurrentSet, 0u);
    EXPECT_EQ(panel_.activeLevelBits_PendingTakes, 0u);
    EXPECT_EQ(panel_.activeDestinationType, 1);
    EXPECT_EQ(controls_.activeDestinationBKGrnd, 0xFFFF);
}

TEST_F(KeysProcessorsTest, InsToOutsSetsEveryChannelAndLightsTakeUntilAbandoned)
{
    PnlBgrndAudioShuffleDataInit(AUDSHFL_INIT_ALL);
    buttons_[0].dataSourceLookupKey = 0;
    // Parameter 1 with lookup key 0 makes this the key that connects each channel to the input of
    // the same number. The shuffle is then complete in one stroke and waits for a take.
    buttons_[0].paramsPnl[0] = 1;
    PressRelease(PnlBgrndAudioShuffle, PPROC_BKGD_STATE_AUDIO_SHUFFLE_SRC_NEW, 0, PPROC_OPCODE_AUDIO_SHUFFLE_SRC);
    const AUDIO_SHUFFLE_DATA* data = PnlBgrndAudioShuffleDataGet();
    for (int channel = 0; channel < AUDSHFL_CHANNELS; channel++)
        EXPECT_EQ(data->shuffleDataInProc[channel], channel);
    EXPECT_EQ(PnlBgrndAudioShuffleTakeControl(AUDSHFL_TAKE_PENDING_GET, 0), 1);
    EXPECT_EQ(controls_.state, PPROC_BKGD_STATE_IDLE);
    // A failed send keeps the take pending, so the choice is not lost. Abandoning it clears the
    // pending mark, the channels and the router destination together.
    EXPECT_EQ(PnlBgrndAudioShuffleTakeControl(AUDSHFL_TAKE_SEND, 0), -1) << "no router level: nothing is sent";
    EXPECT_EQ(PnlBgrndAudioShuffleTakeControl(AUDSHFL_TAKE_PENDING_GET, 0), 1);
    PnlBgrndAudioShuffleTakeControl(AUDSHFL_TAKE_ABANDON, 1);
    EXPECT_EQ(PnlBgrndAudioShuffleTakeControl(AUDSHFL_TAKE_PENDING_GET, 0), 0);
    EXPECT_EQ(data->shuffleDataInProc[3], AUDSHFL_XPOINT_PENDING);
    EXPECT_EQ(data->routerDestInProc, 0xFFFF);
}

TEST_F(KeysProcessorsTest, HoldingASourceKeySetsEveryChannelTouched)
{
    PnlBgrndAudioShuffleDataInit(AUDSHFL_INIT_ALL);
    // With parameter 0 the lookup key is the source number, and 16 puts the silent mark into a
    // channel. Keys 1 and 2 stand for channels 2 and 7.
    buttons_[0].dataSourceLookupKey = 16;
    buttons_[0].paramsPnl[0] = 0;
    buttons_[1].dataSourceLookupKey = 2;
    buttons_[2].dataSourceLookupKey = 7;
    controls_.state = PPROC_BKGD_STATE_AUDIO_SHUFFLE_SRC_NEW;
    Message(0, 1, PPROC_OPCODE_AUDIO_SHUFFLE_SRC);
    Run(PnlBgrndAudioShuffle);
    // The source key gets no release before this loop, so both channel presses arrive while it is
    // held, and each sets its own channel at once. Channel 0 is not pressed and stays pending.
    for (uint16_t channelKey : {uint16_t(1), uint16_t(2)})
    {
        Message(channelKey, 1, PPROC_OPCODE_AUDIO_SHUFFLE_LEVEL);
        Run(PnlBgrndAudioShuffle);
    }
    testing::internal::CaptureStdout();
    Message(0, 0, PPROC_OPCODE_AUDIO_SHUFFLE_SRC);
    Run(PnlBgrndAudioShuffle);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "AudShfl Multi-Take  Abort\n");
    const AUDIO_SHUFFLE_DATA* data = PnlBgrndAudioShuffleDataGet();
    EXPECT_EQ(data->shuffleDataInProc[2], AUDSHFL_XPOINT_SILENT);
    EXPECT_EQ(data->shuffleDataInProc[7], AUDSHFL_XPOINT_SILENT);
    EXPECT_EQ(data->shuffleDataInProc[0], AUDSHFL_XPOINT_PENDING);
    EXPECT_EQ(controls_.state, PPROC_BKGD_STATE_IDLE);
    // The shuffle data outlives the fixture, so it is put back to its initial state for the tests
    // that follow.
    PnlBgrndAudioShuffleDataInit(AUDSHFL_INIT_ALL);
}

TEST_F(KeysProcessorsTest, ASecondSourceForAPresetDestinationReplacesTheFirst)
{
    ASSERT_EQ(PnlDataManagerDataInit(), 0);
    panel_.uniQID = 10077;
    buttons_[0].dataSourceLookupKey = 5;
    buttons_[1].dataSourceLookupKey = 1;
    buttons_[2].dataSourceLookupKey = 2;
    PressRelease(PnlBgrndDestinationPreset, PPROC_BKGD_STATE_DEST_PRESET_NEW, 0,
                 PPROC_OPCODE_DESTINATION_PRESET_BUTTON);
    // After the destination stroke the processor waits for a source instead of going idle, and the
    // loop below relies on that state.
    ASSERT_EQ(controls_.state, PPROC_BKGD_STATE_DEST_PRESET_SRC);
    EXPECT_EQ(panel_.activeDestinationType, PNLBGRND_PRESET_DESTINATION);
    EXPECT_EQ(controls_.activeDestinationBKGrnd, 5);
    // Without menu data the engine knows no record of destination 5.
    panel_.activeDestination = 5;
    panel_.activeLevelBitsDestination = 0x3;
    // The state is not set again between the strokes, so the second source also shows that the
    // processor still waits for sources after the first one was taken.
    for (uint16_t source : {uint16_t(1), uint16_t(2)})
    {
        for (uint16_t state : {uint16_t(1), uint16_t(0)})
        {
            Message(source, state, PPROC_OPCODE_SOURCE_BUTTON);
            Run(PnlBgrndDestinationPreset);
        }
        EXPECT_EQ(controls_.state, PPROC_BKGD_STATE_DEST_PRESET_SRC);
    }
    uint16_t found = 0;
    uint16_t type = 0;
    uint32_t levels = 0x3;
    ASSERT_GE(PnlDataManagerPresetTakeGet(panel_.uniQID, &found, 5, &levels, &type), 0);
    EXPECT_EQ(found, 2);
    EXPECT_EQ(levels, 0x3u);
    // The result counts the takes removed for levels 0 and 1, so a leftover take of source 1 would
    // show up in it.
    EXPECT_EQ(PnlDataManagerPresetTakeClear(panel_.uniQID, 0, 5, 0x3), 1) << "one take waits, not two";
    PnlDataManagerDataShutdown();
}

} // namespace
