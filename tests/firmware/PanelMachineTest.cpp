/*
 * Drives the panel engine's background state machine with simulated keys and directly queued
 * opcodes, and judges it by its state, its stored preset takes and the text it prints. A test
 * brings the panel to a starting point, calls Capture(), performs the step and reads the text with
 * Captured(), so counts of sent takes leave out the preparation. Opcodes queued by hand take
 * effect when Passes() runs the engine.
 */
#include "PanelEngineFixture.h"

#include "panel.h"
#include "panelDataManager.h"

#include <string>

namespace
{

// Menu 100 carries sources 1 and 2 on logical buttons 4 and 5 and
// destinations 5 and 6 on buttons 6 and 7 of logical panel 0.
constexpr uint16_t kSource1 = 4;
constexpr uint16_t kSource2 = 5;
constexpr uint16_t kDest5 = 6;
constexpr uint16_t kDest6 = 7;

// Overlapping matches count too, because the search resumes one character after the last hit: "aa"
// in "aaa" gives 2.
size_t Count(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        count++;
    return count;
}

class PanelMachineTest : public PanelEngineTest
{
protected:
    void SetUp() override
    {
        // The engine is started before the panel's uniQID is read for the ganged call. Passing 0
        // here and in TearDown keeps the 1 set by the ganged test from reaching its neighbours.
        PanelEngineTest::SetUp();
        Start();
        PANEL_DestinationGangedProcess(0, Panel()->uniQID, 0);
    }

    void TearDown() override
    {
        PANEL_DestinationGangedProcess(0, Panel()->uniQID, 0);
        PanelEngineTest::TearDown();
    }

    static PANEL_LOGICAL_PANEL_DATA* Panel() { return &panelData.panels[0]; }
    // Puts the opcode in the machine's queue without running it. The third argument is fixed at 1;
    // a test that needs 0 there calls PANEL_BackgroundQMsgGen itself.
    void Queue(uint16_t opCode) { PANEL_BackgroundQMsgGen(Panel(), 0, 1, opCode); }
};

TEST_F(PanelMachineTest, ADestinationThenASourceSendsOneTake)
{
    Tap(0, kDest5);
    EXPECT_EQ(Panel()->activeDestination, 5);
    EXPECT_EQ(Panel()->activeDestinationType, 1);
    Capture();
    Tap(0, kSource1);
    std::string output = Captured();
    EXPECT_EQ(Count(output, "RTR sendTake s 1 d 5 "), 1u) << output;
    EXPECT_EQ(PPBGDControls.state, PPROC_BKGD_STATE_IDLE);
    uint16_t source = 0;
    EXPECT_EQ(PANEL_BackgroundQActiveSrcDest(0, &source), 0);
    EXPECT_EQ(source, 1);
}

TEST_F(PanelMachineTest, HoldingASourceTakesToEachDestinationAsItIsPressed)
{
    Capture();
    // The source key stays down until both destinations have been pressed and released. Two takes
    // in the whole capture mean that letting go of the source sends no third one.
    Key(0, kSource1, 1);
    Key(0, kDest5, 1);
    Key(0, kDest5, 0);
    Key(0, kDest6, 1);
    Key(0, kDest6, 0);
    Key(0, kSource1, 0);
    std::string output = Captured();
    EXPECT_NE(output.find("SRC-MULTI Sending Take dst 5 src 1"), std::string::npos);
    EXPECT_NE(output.find("SRC-MULTI Sending Take dst 6 src 1"), std::string::npos);
    EXPECT_NE(output.find("Multi-Take  Abort"), std::string::npos);
    EXPECT_EQ(Count(output, "RTR sendTake"), 2u) << output;
    EXPECT_EQ(PPBGDControls.state, PPROC_BKGD_STATE_IDLE);
}

TEST_F(PanelMachineTest, ASecondSourceWhileOneIsHeldCancels)
{
    // With destination 5 already active, the count of 0 takes is due to the second source and not
    // to a missing destination.
    Tap(0, kDest5);
    Capture();
    Key(0, kSource1, 1);
    Key(0, kSource2, 1);
    // Checked while both source keys are still down: the second press itself cancels, and the
    // releases below must not send anything.
    EXPECT_EQ(PPBGDControls.state, PPROC_BKGD_STATE_IDLE);
    Key(0, kSource2, 0);
    Key(0, kSource1, 0);
    std::string output = Captured();
    EXPECT_NE(output.find("Take Abort"), std::string::npos);
    EXPECT_EQ(Count(output, "RTR sendTake"), 0u) << output;
}

TEST_F(PanelMachineTest, AGangedTakeGoesToTheListedDestinationsActiveOneLast)
{
    PANEL_DestinationGangedProcess(1, Panel()->uniQID, 0);
    Tap(0, kDest6);
    Tap(0, kDest5);
    EXPECT_EQ(Panel()->activeDestination, 5);
    Capture();
    Tap(0, kSource2);
    std::string output = Captured();
    size_t first = output.find("Sending GANGED Take dst 6 src 2");
    size_t last = output.find("Sending GANGED Take dst 5 src 2");
    // Both finds must succeed before the comparison, since npos is the largest size_t and a
    // missing second line would pass as "later".
    ASSERT_NE(first, std::string::npos) << output;
    ASSERT_NE(last, std::string::npos) << output;
    EXPECT_LT(first, last);
    EXPECT_EQ(Count(output, "RTR sendTake"), 2u);
}

TEST_F(PanelMachineTest, TakesFollowTheEnabledLevelsAndTheLock)
{
    Tap(0, kDest5);
    Panel()->activeLevelBitsEnabled = 0x2;
    Capture();
    Tap(0, kSource1);
    EXPECT_NE(Captured().find("RTR sendTake s 1 d 5 lvl    2"), std::string::npos);

    Panel()->logicalPanelLockState = 1;
    Capture();
    Tap(0, kSource1);
    std::string output = Captured();
    EXPECT_NE(output.find("PANEL_SndTake aborted lockState 1"), std::string::npos);
    EXPECT_EQ(Count(output, "RTR sendTake"), 0u);
    Panel()->logicalPanelLockState = 0;
}

TEST_F(PanelMachineTest, TakeSendsEveryPendingPresetTakeInIndexOrder)
{
    uint16_t owner = Panel()->uniQID;
    ASSERT_GE(PnlDataManagerPresetTakeAdd(owner, 1, 5, 0x1, 0), 0);
    ASSERT_GE(PnlDataManagerPresetTakeAdd(owner, 2, 6, 0x1, 0), 0);
    ASSERT_GE(PnlDataManagerPresetTakeAdd(owner, 1, 6, 0x2, 0), 0);
    Capture();
    Queue(PPROC_OPCODE_NAVKEY_TAKE);
    Passes(1);
    std::string output = Captured();
    size_t a = output.find("###DBG TAKE DOTAKE src 1 dest 5");
    size_t b = output.find("###DBG TAKE DOTAKE src 2 dest 6");
    size_t c = output.find("###DBG TAKE DOTAKE src 1 dest 6");
    // Checking c alone is enough: a < b < c with c below npos can hold only if all three lines
    // were found.
    ASSERT_NE(c, std::string::npos) << output;
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
    EXPECT_EQ(Count(output, "RTR sendTake"), 3u);
    uint16_t source = 0, destination = 0, type = 0;
    uint32_t levels = 0;
    EXPECT_LT(PnlDataManagerPresetTakeGetByUniQID(owner, &source, &destination, &levels, 0, &type), 0);
}

TEST_F(PanelMachineTest, ClearDropsOnlyThePendingTakeOfTheActiveDestination)
{
    Tap(0, kDest5);
    uint16_t owner = Panel()->uniQID;
    ASSERT_GE(PnlDataManagerPresetTakeAdd(owner, 1, 5, 0x1, 0), 0);
    ASSERT_GE(PnlDataManagerPresetTakeAdd(owner, 2, 6, 0x1, 0), 0);
    Capture();
    Queue(PPROC_OPCODE_NAVKEY_CLEAR);
    Passes(1);
    EXPECT_NE(Captured().find("Clear 1 dest"), std::string::npos);
    uint16_t source = 0, destination = 0, type = 0;
    uint32_t levels = 0;
    ASSERT_GE(PnlDataManagerPresetTakeGetByUniQID(owner, &source, &destination, &levels, 0, &type), 0);
    EXPECT_EQ(destination, 6);
    Capture();
    // The first clear removed the entry for active destination 5 and left the one for 6. With
    // nothing pending for 5 any more, the same opcode now drops what remains.
    Queue(PPROC_OPCODE_NAVKEY_CLEAR);
    Passes(1);
    EXPECT_NE(Captured().find("Clear all dests"), std::string::npos);
    EXPECT_LT(PnlDataManagerPresetTakeGetByUniQID(owner, &source, &destination, &levels, 0, &type), 0);
}

TEST_F(PanelMachineTest, AnActionOfALaterProcessorHandsTheMachineBackIdle)
{
    Queue(PPROC_OPCODE_SYSTEM_STATUS);
    Passes(1);
    EXPECT_EQ(PPBGDControls.state, PPROC_BKGD_STATE_SYSTEM_STATUS_DOWN);
    PANEL_BackgroundQMsgGen(Panel(), 0, 0, PPROC_OPCODE_SYSTEM_STATUS);
    Passes(1);
    EXPECT_EQ(PPBGDControls.state, PPROC_BKGD_STATE_IDLE);
}

TEST_F(PanelMachineTest, AnIllegalStateIsReportedOnEveryPass)
{
    PPBGDControls.state = 7;
    Capture();
    Passes(2);
    // Two passes give two lines, so the first pass leaves the 7 in place; the test has to set the
    // idle state itself.
    EXPECT_EQ(Count(Captured(), "ERR PnlBkGrdMch illegal state 7\n"), 2u);
    PPBGDControls.state = PPROC_BKGD_STATE_IDLE;
}

TEST_F(PanelMachineTest, TheRefreshTimerMarksAllPanelsOnceAfter2500Ms)
{
    PANEL_TimerProcess(PANEL_TIMER_START);
    panelData.panelUpdateBits = 0;
    // Shifting the clock replaces real waiting: 2400 ms is short of the 2500 ms limit, 2400 + 200
    // = 2600 ms is past it. The last check adds no time, so one expiry marks the panels once.
    PANEL_ClockSkewAdd(2400);
    EXPECT_EQ(PANEL_TimerProcess(PANEL_TIMER_CHECK), 0);
    EXPECT_EQ(panelData.panelUpdateBits, 0u);
    PANEL_ClockSkewAdd(200);
    EXPECT_EQ(PANEL_TimerProcess(PANEL_TIMER_CHECK), 1);
    EXPECT_EQ(panelData.panelUpdateBits, 0xFFFFu);
    EXPECT_EQ(PANEL_TimerProcess(PANEL_TIMER_CHECK), 0);
}

TEST_F(PanelMachineTest, TheMessageQueueDropsTheOldestOnAppendAndTheNewestOnInsert)
{
    PANEL_BACKGROUND_MSG_STRUCT message{};
    Capture();
    // The queue holds 15 messages. Appending 1 to 16 pushes out 1; inserting 20 at the front then
    // pushes out 16, so 20, 2, ..., 15 come out. Reusing one message variable works because the
    // queue keeps copies.
    for (uint16_t op = 1; op <= 16; op++)
    {
        message.opCode = op;
        PANEL_BackgroundProcMessageQue(&message);
    }
    message.opCode = 20;
    PANEL_BackgroundProcMessageQueInsert(&message);
    std::string output = Captured();
    EXPECT_NE(output.find("BPQ() buffer full, dumping earliest"), std::string::npos);
    EXPECT_NE(output.find("BPQIns() buffer full, dumping latest"), std::string::npos);
    std::vector<uint16_t> ops;
    while (PANEL_BackgroundProcMessageDeQue(&message))
        ops.push_back(message.opCode);
    ASSERT_EQ(ops.size(), 15u);
    EXPECT_EQ(ops.front(), 20);
    EXPECT_EQ(ops[1], 2);
    EXPECT_EQ(ops.back(), 15);
}

} // namespace
