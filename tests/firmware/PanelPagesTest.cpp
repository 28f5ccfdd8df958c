/*
 * Checks how a region's menu is laid over the keys mapped to it, page by page, and the tables and
 * queues underneath. The fixture reads the configuration, sets up the panel data and then loads a
 * key map, which a page load needs to find the region's buttons. Tests call the engine's functions
 * directly and compare the resulting data. The ID counter and key queue tests stand outside the
 * fixture and cope with whatever state earlier tests left.
 */
#include "TestTempDir.h"
#include "panel.h"
#include "panelConfig.h"
#include "panelMenuFunctions.h"
#include "panelBackground.h"
#include "panelMenuFunctionsKeys.h"
#include "panelToMenu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <string>
#include <vector>

namespace
{

constexpr uint16_t kKeys = 38;
constexpr uint16_t kSlots = 6;

MENUDATA_LOGICAL_REGION_ELEMENT Entry(uint32_t key, bool sticky = false)
{
    MENUDATA_LOGICAL_REGION_ELEMENT entry{};
    entry.LbuttonIndex = static_cast<uint16_t>(key);
    entry.dataSourceLookupKey = key;
    entry.controlType = PANEL_CONTROL_GENERAL;
    entry.functionCommand = PANELFUNCTIONCommandNone;
    entry.functionStatus = PANELFUNCTIONStatusNone;
    entry.stickyLRE = sticky ? LRE_STICKY : LRE_NOT_STICKY;
    for (int32_t& param : entry.params)
        param = -1;
    return entry;
}

// A region menu whose entries carry their own index as look-up key.
struct RegionMenu
{
    // menu.entries points into this vector, so a test can change an element and the menu sees it.
    // Do not add entries after construction or copy a RegionMenu: growth may move the storage, and
    // a copy's menu would still point at the original's entries.
    std::vector<MENUDATA_LOGICAL_REGION_ELEMENT> entries;
    MENUDATA_LOGICALREGION_STRUCT menu{};

    RegionMenu(uint16_t count, std::vector<uint16_t> sticky, bool rotating = false)
    {
        for (uint16_t i = 0; i < count; i++)
            entries.push_back(Entry(i, std::find(sticky.begin(), sticky.end(), i) != sticky.end()));
        menu.count = count;
        menu.rotatingData = rotating;
        menu.entries = entries.data();
    }
};

// Logical panel 0 region 0 with six slots on keys 0-5 (logical buttons
// 10-15, so that slot and button numbers differ).
class PanelPagesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        previous_ = std::filesystem::current_path();
        // The directory is changed before the configuration is read, so that files named by a
        // relative path are looked up in the temporary folder.
        std::filesystem::current_path(folder_.Path());
        PanelConfig_ReadDataStructure();
        ASSERT_EQ(PANEL_PanelDataInit(&panelData, kKeys), 0);
        // A map entry lists physical key, logical panel, logical button, region and slot, so slot
        // 3 becomes {3, 0, 13, 0, 3}.
        for (uint16_t slot = 0; slot < kSlots; slot++)
            map_.entries[slot] = {slot, 0, static_cast<uint16_t>(10 + slot), 0, slot};
        map_.activeCount = kSlots;
        PANEL_PanelMapLoadByPtr(&panelData, &map_);
        PANEL_PanelMenuButtonDataClear(&panelData, PANEL_ALL_PANELS);
        // The key queue is not part of the fixture and can hold events from an earlier test, which
        // would upset the press-on-load checks.
        DrainKeyQueue();
    }

    void TearDown() override
    {
        DrainKeyQueue();
        PANEL_PanelDataShutdown();
        // The old directory is restored before folder_ is destroyed, since some platforms refuse
        // to delete the current directory.
        std::filesystem::current_path(previous_);
    }

    static void DrainKeyQueue()
    {
        PANEL_BUTTON_COMMAND_STRUCT event;
        while (PANELButtonDeQue(&event))
            ;
    }

    static PANEL_LOGICAL_PANEL_DATA* Panel() { return &panelData.panels[0]; }
    // Adds the offset of 10 used in the map, turning a region slot into a logical button: slot 5
    // is button 15.
    static const PANEL_LOGICAL_MENU_BUTTON_DATA& Slot(uint16_t slot) { return Panel()->menuArrayPtr[10 + slot]; }

    static std::vector<uint32_t> ShownKeys()
    {
        std::vector<uint32_t> keys;
        for (uint16_t slot = 0; slot < kSlots; slot++)
            keys.push_back(Slot(slot).dataSourceLookupKey);
        return keys;
    }

    MENUDATA_PANELMAP_HEADER map_{};
    TestTempDir folder_;
    std::filesystem::path previous_;
};

TEST_F(PanelPagesTest, StickyEntriesStayInTheirSlotsOnEveryPage)
{
    // Two sticky entries leave four moving slots per page. The other 12 entries split into 1-4,
    // 6-9 and 10-13, which fills three pages exactly; entry 5 is passed over because it already
    // has its slot.
    RegionMenu region(14, {0, 5});
    const std::vector<std::vector<uint32_t>> pages = {
        {0, 1, 2, 3, 4, 5},
        {0, 6, 7, 8, 9, 5},
        {0, 10, 11, 12, 13, 5},
    };
    for (uint16_t page = 0; page < pages.size(); page++)
    {
        ASSERT_EQ(PANEL_LogicalRegionPageLoad(Panel(), 0, &region.menu, page), 0) << page;
        EXPECT_EQ(ShownKeys(), pages[page]) << "page " << page;
        EXPECT_EQ(Panel()->regions[0].stickyBtnCnt, 2);
        EXPECT_EQ(Panel()->regions[0].page, page);
        EXPECT_EQ(Slot(0).stickyPnl, 0);
        EXPECT_EQ(Slot(5).stickyPnl, 5);
        EXPECT_EQ(Slot(1).stickyPnl, PANEL_NONE);
        EXPECT_EQ(Slot(3).regionIndex, 3);
    }
}

TEST_F(PanelPagesTest, APageStartingBeyondTheMenuChangesNothing)
{
    RegionMenu region(14, {0, 5});
    ASSERT_EQ(PANEL_LogicalRegionPageLoad(Panel(), 0, &region.menu, 2), 0);
    testing::internal::CaptureStdout();
    // Page 3 would start at entry 14 of a menu that ends at 13, so the load is refused, and page
    // number and buttons remain those of page 2.
    EXPECT_EQ(PANEL_LogicalRegionPageLoad(Panel(), 0, &region.menu, 3), -1);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("###DBG PNL_LRLD(err1) wrkIdx 14 mdCount 14"),
              std::string::npos);
    EXPECT_EQ(Panel()->regions[0].page, 2);
    EXPECT_EQ(ShownKeys(), (std::vector<uint32_t>{0, 10, 11, 12, 13, 5}));
    EXPECT_EQ(PANEL_LogicalRegionPageLoad(Panel(), 0, nullptr, 0), -1);
}

TEST_F(PanelPagesTest, RotatingDataShowsTheFirstEntriesOnEveryPage)
{
    RegionMenu region(14, {0, 5}, true);
    ASSERT_EQ(PANEL_LogicalRegionPageLoad(Panel(), 0, &region.menu, 2), 0);
    // Even for page 2 the entries start at 0, while the page number asked for is still stored.
    EXPECT_EQ(ShownKeys(), (std::vector<uint32_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(Panel()->regions[0].page, 2);
}

TEST_F(PanelPagesTest, SlotsPastTheMenuBecomeBlankButtons)
{
    RegionMenu region(4, {});
    ASSERT_EQ(PANEL_LogicalRegionPageLoad(Panel(), 0, &region.menu, 0), 0);
    for (uint16_t slot = 4; slot < kSlots; slot++)
    {
        const PANEL_LOGICAL_MENU_BUTTON_DATA& blank = Slot(slot);
        EXPECT_EQ(blank.dataSourceLookupKey, 0xFFFFFFFFu);
        EXPECT_EQ(blank.region, PANEL_NONE);
        // indexPBtn counts the blank buttons from 0, so slots 4 and 5 get 0 and 1.
        EXPECT_EQ(blank.indexPBtn, slot - 4);
        EXPECT_EQ(blank.paramsPnl[2], 0xFFFFFFFFu);
        EXPECT_STREQ(blank.text8_1, "        ");
        EXPECT_TRUE(blank.functionCommand == PANELFUNCTIONCommandNone);
    }
}

TEST_F(PanelPagesTest, PressOnLoadQueuesOnePressAndReleaseUntilReArmed)
{
    RegionMenu region(6, {});
    region.entries[2].optionsLRE = LRE_OPTION_PRESS_ON_LOAD | LRE_OPTION_FULL_MENU_2;
    auto queued = []
    {
        std::vector<std::pair<uint16_t, uint16_t>> events;
        PANEL_BUTTON_COMMAND_STRUCT event;
        while (PANELButtonDeQue(&event))
        {
            EXPECT_EQ(event.Pbutton, 2);
            events.emplace_back(event.Lbutton, event.Lstate);
        }
        return events;
    };
    // Entry 2 sits in slot 2, that is logical button 10 + 2 = 12: a press (1), then a release (0).
    const std::vector<std::pair<uint16_t, uint16_t>> pressAndRelease = {{12, 1}, {12, 0}};

    ASSERT_EQ(PANEL_LogicalRegionPageLoad(Panel(), 0, &region.menu, 0), 0);
    EXPECT_EQ(queued(), pressAndRelease);
    // The load rewrites the low option bits in the menu entry itself, which keeps the reload below
    // from pressing again. Restoring the defaults re-arms the entry; the 6 it returns matches the
    // number of entries, not the one that had been pressed.
    EXPECT_EQ(region.entries[2].optionsLRE & 3, LRE_OPTION_PRESS_DONE);
    EXPECT_EQ(Slot(2).optionsPnl, 2);
    ASSERT_EQ(PANEL_LogicalRegionPageLoad(Panel(), 0, &region.menu, 0), 0);
    EXPECT_TRUE(queued().empty());

    EXPECT_EQ(PANEL_mdataRestoreDefaults_RGN(&region.menu), 6);
    ASSERT_EQ(PANEL_LogicalRegionPageLoad(Panel(), 0, &region.menu, 0), 0);
    EXPECT_EQ(queued(), pressAndRelease);
}

TEST_F(PanelPagesTest, GeneratedPagesReserveANavigationKeyForTheStandardVariant)
{
    struct Case
    {
        uint32_t variant;
        uint16_t count;
        uint16_t copies;
    };
    // Variant 0 gives up the last of three slots to a navigation key, leaving 2 copies, but fills
    // a two-slot page with copies; variant 1 uses all three slots for copies.
    for (const Case& c : {Case{0, 3, 2}, Case{0, 2, 2}, Case{1, 3, 3}})
    {
        PanelConfig_SetKELCustom(c.variant, 0);
        MENUDATA_LOGICAL_REGION_ELEMENT pattern = Entry(50);
        MENUDATA_LOGICALREGION_STRUCT* menu = nullptr;
        ASSERT_EQ(PANEL_LogicalRegionPageBuildSoft(&pattern, c.count, &menu), 0);
        EXPECT_EQ(menu->count, c.count);
        EXPECT_EQ(menu->dataIsSoft_mdRgn, 1);
        for (uint16_t i = 0; i < c.copies; i++)
            EXPECT_EQ(menu->entries[i].dataSourceLookupKey, 50u + i) << c.variant << "/" << c.count;
        // The pattern's key is moved on past the copies, for example to 50 + 2 = 52, so a further
        // page can continue from it.
        EXPECT_EQ(pattern.dataSourceLookupKey, 50u + c.copies);
        if (c.copies < c.count)
        {
            const MENUDATA_LOGICAL_REGION_ELEMENT& nav = menu->entries[c.copies];
            EXPECT_EQ(nav.stickyLRE, LRE_STICKY);
            EXPECT_EQ(nav.dataSourceLookupKey, 2u);
            EXPECT_TRUE(nav.functionCommand == PANELFUNCTIONCommandMenuEmbeddedNavigation);
        }
        // This page was never pushed, so no BACK will delete it and the test does so itself.
        EXPECT_EQ(PANEL_mdataLogicalMenuDelete(menu), 0);
    }
    PanelConfig_SetKELCustom(0, 0);
}

TEST_F(PanelPagesTest, MapElementsOutsideThePanelAreSkippedButCounted)
{
    MENUDATA_PANELMAP_HEADER map{};
    map.entries[0] = {0, 0, 0, 0, 0};
    map.entries[1] = {kKeys, 0, 1, 0, 1}; // beyond the panel's keys
    map.entries[2] = {1, 20, 0, 0, 0};    // no such logical panel
    map.entries[3] = {2, 1, 0, 9, 0};     // no such region
    map.entries[4] = {3, 1, 200, 0, 0};   // no such logical button
    map.entries[5] = {4, 2, 4, 3, 0};
    map.activeCount = 6;
    testing::internal::CaptureStdout();
    PANEL_PanelMapLoadByPtr(&panelData, &map);
    std::string output = testing::internal::GetCapturedStdout();
    // The message prints the key in hexadecimal: 0x26 is 38.
    EXPECT_NE(output.find("MPIFT() skipping a mapping entry PB 26 LP 0 LB 1"), std::string::npos);
    // Panel 0 counts entries 0 and 1 although 1 is skipped, and panel 1 counts the refused entries
    // 3 and 4. The region count takes in just the accepted entry.
    EXPECT_EQ(panelData.panels[0].activeButtons, 2);
    EXPECT_EQ(panelData.panels[0].regions[0].buttonCountRegion, 1);
    EXPECT_EQ(panelData.panels[1].activeButtons, 2);
    EXPECT_EQ(panelData.panels[2].regions[3].buttonCountRegion, 1);
    EXPECT_EQ(panelData.LpanelActiveCount, 3);
    EXPECT_EQ(panelData.physicalButtonConfig[4].Lpanel, 2);
    uint16_t panel = 0;
    uint16_t button = 0;
    // SetUp had put key 2 on logical button 12. Its new entry is refused, and loading the map has
    // dropped the old assignment, so the key ends up unmapped.
    PANELMapPtoL(2, &panel, &button);
    EXPECT_EQ(panel, PANEL_NONE);
    uint16_t key = 0;
    PANELMapLtoP(2, 4, &key);
    EXPECT_EQ(key, 4);
}

TEST_F(PanelPagesTest, UpdateBitsMarkOnePanelAllPanelsOrTheNavigationPanel)
{
    panelData.panelUpdateBits = 0;
    PANEL_LogicalPanelUpdate(3);
    // Each panel has one bit: panel 3 is 1 << 3 = 0x8, and the navigation panel uses the top one,
    // 1 << 15 = 0x8000.
    EXPECT_EQ(panelData.panelUpdateBits, 0x8u);
    PANEL_LogicalPanelUpdate(PANEL_ALL_PANELS);
    EXPECT_EQ(panelData.panelUpdateBits, 0xFFFFu);
    panelData.panelUpdateBits = 0;
    PANEL_NavPanelUpdate();
    EXPECT_EQ(panelData.panelUpdateBits, 0x8000u);
}

TEST_F(PanelPagesTest, GotoStatesSettleAndAreRedrawnInTheNextPass)
{
    panelData.panelUpdateBits = 0;
    panelData.panels[0].state = PANEL_STATE_ACTIVE_GOTO;
    panelData.panels[1].state = PANEL_STATE_BACKGROUND_GOTO;
    PANELStatus();
    EXPECT_EQ(panelData.panels[0].state, PANEL_STATE_ACTIVE);
    EXPECT_EQ(panelData.panels[1].state, PANEL_STATE_BACKGROUND);
    // 0x8003 is panels 0 and 1, just settled, plus bit 15. After the second call 0x3 is gone
    // although the test does not clear it.
    EXPECT_EQ(panelData.panelUpdateBits, 0x8003u);
    PANELStatus();
    EXPECT_EQ(panelData.panelUpdateBits, 0x8000u); // panel 15 is disabled here
}

TEST(PanelUniQID, CountsUpAndWrapsFrom65535To10000)
{
    uint16_t id = PANEL_UniQIDGet();
    ASSERT_GE(id, 10000);
    uint16_t next = PANEL_UniQIDGet();
    EXPECT_EQ(next, static_cast<uint16_t>(id + 1));
    // Starting from whatever ID earlier tests reached, the loop walks up to the largest 16-bit
    // value. The counter then resumes at 10000, so the wrap does not hand out lower values.
    while (next != 65535)
        next = PANEL_UniQIDGet();
    EXPECT_EQ(PANEL_UniQIDGet(), 10000);
    EXPECT_EQ(PANEL_UniQIDGet(), 10001);
}

TEST(PanelKeyQueue, TheSixteenthEventDropsTheOldest)
{
    PANEL_BUTTON_COMMAND_STRUCT event;
    // No fixture runs here, so leftover events are removed first. The queue keeps 15: of events 0
    // to 15, number 0 is dropped.
    while (PANELButtonDeQue(&event))
        ;
    testing::internal::CaptureStdout();
    for (uint16_t i = 0; i < 16; i++)
        PANELButtonQue(0, i, 1, i, 0);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("BPQ() buffer full, dumping earliest"), std::string::npos);
    std::vector<uint16_t> buttons;
    while (PANELButtonDeQue(&event))
        buttons.push_back(event.Lbutton);
    ASSERT_EQ(buttons.size(), 15u);
    EXPECT_EQ(buttons.front(), 1);
    EXPECT_EQ(buttons.back(), 15);
}

} // namespace
