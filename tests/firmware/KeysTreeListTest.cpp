/*
 * Checks how a tree of 25 sources is folded into block keys when a region has only eleven slots.
 * Prepare builds the menu data, maps the slots onto panel 0 and loads a small region by hand. Each
 * test then calls the tree creation and reads the region now loaded back through the panel data.
 * TreeKeys and EmbeddedKinds boil that region down to block ranges and navigation keys, in slot
 * order.
 */
#include "MenuDataFixture.h"

#include "panel.h"
#include "panelBackground.h"
#include "panelMenuFunctions.h"
#include "panelMenuFunctionsKeys.h"

#include <cstdio>
#include <string>
#include <vector>

namespace
{

constexpr uint16_t kSlots = 11;
constexpr uint16_t kFirstButton = 10;

// Logical panel 0 region 0 with eleven slots on keys 0-10 (logical buttons
// 10-20), over menu data of 25 sources; slot 0 holds a source-list key.
class KeysTreeListTest : public MenuDataTest
{
protected:
    void Prepare(uint16_t physicalKeys)
    {
        std::vector<ConfObject> objects = BaseObjects();
        objects[0].lines.clear();
        for (int source = 1; source <= 25; source++)
        {
            char name[16];
            std::snprintf(name, sizeof name, "SRC%02d", source);
            objects[0].lines.push_back(DeviceLine(true, source, name, 0x1, 0));
        }
        ASSERT_EQ(Build(objects), 1) << output_;
        ASSERT_EQ(PANEL_PanelDataInit(&panelData, physicalKeys), 0);
        PANEL_SaveDataInit();
        for (uint16_t slot = 0; slot < kSlots; slot++)
            map_.entries[slot] = {slot, 0, static_cast<uint16_t>(kFirstButton + slot), 0, slot};
        map_.activeCount = kSlots;
        PANEL_PanelMapLoadByPtr(&panelData, &map_);
        PANEL_PanelMenuButtonDataClear(&panelData, PANEL_ALL_PANELS);
        for (uint16_t slot = 0; slot < kSlots; slot++)
            InsertBlankButton(&entries_[slot], slot);
        // The loop above also blanks slot 0, so its command and status have to be set after it.
        entries_[0].functionCommand = PANELFUNCTIONCommandSourceByTreeCreate;
        entries_[0].functionStatus = PANELFUNCTIONStatusSourceByTreeCreate;
        menu_.count = kSlots;
        // The region points straight at the fixture's own array, so entries_ must live as long as
        // the region is loaded.
        menu_.entries = entries_;
        ASSERT_EQ(PANEL_LogicalRegionPageLoad(Panel(), 0, &menu_, 0), 0);
        // Set last, so TearDown skips the pop and the shutdown if an assertion above left early.
        prepared_ = true;
    }

    void TearDown() override
    {
        if (prepared_)
        {
            // Pop while the panel data still exists; the base class may shut the menu data down
            // only after both calls.
            PANEL_LogicalRegionPageLoadPop(Panel(), Panel()->regions[0].saveDataIDRgn);
            PANEL_PanelDataShutdown();
        }
        MenuDataTest::TearDown();
    }

    static PANEL_LOGICAL_PANEL_DATA* Panel() { return &panelData.panels[0]; }
    static const MENUDATA_LOGICALREGION_STRUCT* Loaded() { return Panel()->regions[0].mdataPtrWeLoadedRegion; }

    struct Key
    {
        int first;
        int count;
        bool operator==(const Key& other) const { return first == other.first && count == other.count; }
    };
    // Params 0 and 1 of a select key are its first source position and its number of sources: {20,
    // 5} covers positions 20 to 24.
    static std::vector<Key> TreeKeys()
    {
        std::vector<Key> keys;
        for (uint16_t i = 0; i < Loaded()->count; i++)
            if (Loaded()->entries[i].functionCommand == PANELFUNCTIONCommandSourceByTreeSelect)
                keys.push_back({Loaded()->entries[i].params[0], Loaded()->entries[i].params[1]});
        return keys;
    }
    static std::vector<uint32_t> EmbeddedKinds()
    {
        std::vector<uint32_t> kinds;
        for (uint16_t i = 0; i < Loaded()->count; i++)
            if (Loaded()->entries[i].functionCommand == PANELFUNCTIONCommandMenuEmbeddedNavigation)
                kinds.push_back(Loaded()->entries[i].dataSourceLookupKey);
        return kinds;
    }

    MENUDATA_PANELMAP_HEADER map_{};
    MENUDATA_LOGICAL_REGION_ELEMENT entries_[kSlots]{};
    MENUDATA_LOGICALREGION_STRUCT menu_{};
    bool prepared_ = false;
};

TEST_F(KeysTreeListTest, TwentyFiveSourcesOnTenKeysGiveThreeBlocksAndABackKey)
{
    Prepare(38);
    ASSERT_EQ(PANELFUNCTIONDeviceTreeCreate(Panel(), kFirstButton, TREE_DIRECTION_SOURCE), 0);
    ASSERT_NE(Loaded(), &menu_);
    EXPECT_EQ(Loaded()->count, kSlots);
    // One of the eleven slots goes to the back key, which leaves ten, so 25 sources split into 10
    // + 10 + 5.
    EXPECT_EQ(TreeKeys(), (std::vector<Key>{{0, 10}, {10, 10}, {20, 5}}));
    EXPECT_EQ(EmbeddedKinds(), (std::vector<uint32_t>{EMBNAV_BACK}));
    EXPECT_EQ(Loaded()->entries[kSlots - 1].functionCommand, PANELFUNCTIONCommandMenuEmbeddedNavigation);
}

TEST_F(KeysTreeListTest, ARegionOfTheWholePanelEndsWithPageUpPageDownAndBack)
{
    Prepare(kSlots);
    ASSERT_EQ(PANELFUNCTIONDeviceTreeCreate(Panel(), kFirstButton, TREE_DIRECTION_SOURCE), 0);
    // With as many slots as physical keys, three slots go to navigation. Eight remain, and 25
    // splits into 8 + 8 + 8 + 1.
    EXPECT_EQ(TreeKeys(), (std::vector<Key>{{0, 8}, {8, 8}, {16, 8}, {24, 1}}));
    EXPECT_EQ(EmbeddedKinds(), (std::vector<uint32_t>{EMBNAV_PAGE_UP, EMBNAV_PAGE_DOWN, EMBNAV_BACK}));
}

} // namespace
