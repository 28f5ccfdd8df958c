/*
 * These tests turn a key into a source or destination select key and check what its action builds:
 * a generated region in the current menu, a tree of blocks, or a full soft panel menu. Arm writes
 * the key, Select runs the action and hands back its result, and the region and menu data then
 * show the outcome. Many cases share one fixture, so a case that builds something goes HOME before
 * the next one, while a refused case must leave region and menu as they were. The last two tests
 * redraw the panel and read the labels of such keys.
 */
#include "FullSaveStack.h"
#include "GeneratedListsFixture.h"

#include "deviceData.h"
#include "panel.h"
#include "panelBackgroundSelectMenus.h"
#include "panelConfig.h"
#include "panelMenuFunctions.h"
#include "panelMenuFunctionsKeys.h"
#include "zebqj-panelHandler.h"

#include <string>

namespace
{

class KeysSelectMenusTest : public GeneratedListsTest
{
protected:
    // Turns key 0 into a select key of the kind.
    static void Arm(uint32_t kind, TABLE_LIST* list = nullptr, uint32_t group = PANEL_NONE, uint16_t options = 0)
    {
        // All four fields are written on every call, so a case cannot inherit a list, group or
        // option from the one before it.
        PANEL_LOGICAL_MENU_BUTTON_DATA* key = Button(0);
        key->dataSourceLookupKey = kind;
        key->dataSource = list;
        key->paramsPnl[0] = group;
        key->optionsPnl = options;
    }
    // The result is the code of the action itself: 0 when the menu was built and a negative number
    // when it was refused.
    int Select(bool source)
    {
        return Act(source ? SelectMenuSourceProcessAction : SelectMenuDestinationProcessAction, 0);
    }
    static const MENUDATA_LOGICALREGION_STRUCT* FullMenuRegion()
    {
        // A full menu replaces the loaded panel menu, so its keys are found through the menu
        // pointer in panelData, at logical panel 0, region 0. The pointers are followed unchecked,
        // so call this after a successful full menu load.
        return panelData.mdataPtrWeLoadedPanelMenu->Lpanels[0].LpanelPtr->regionLMPtrs[0];
    }
};

TEST_F(KeysSelectMenusTest, EachKindFillsTheRegionWithItsListAndKeysAndABackKey)
{
    struct ListCase
    {
        const char* name;
        bool source;
        uint32_t kind;
        TABLE_LIST* key;  // the key's configured list
        uint32_t group;   // the key's group
        TABLE_LIST* list; // the list the generated keys show
        PANEL_FUNCTION_COMMAND command;
        PANEL_FUNCTION_STATUS status;
        uint16_t control;
    };
    // The direct and preset category kinds take the list from the key itself, so these pointers
    // serve both as the key's list and as the expected one.
    TABLE_LIST* sourceCategory = MenuDataDevTableListGetByUniQID(500);
    TABLE_LIST* destCategory = MenuDataDevTableListGetByUniQID(510);
    // The alpha, group and category kinds find their list by its type and need nothing on the key.
    // The direct kinds use the key's own category or group. A preset kind shows the same list as
    // its direct partner but gives the keys the preset command, status and control type.
    const ListCase cases[] = {
        {"source alpha", true, SELECT_BTN_ALPHA, nullptr, PANEL_NONE, ListOfType(ENTRY_TYPE_LIST_FILTER_SOURCE),
         PANELFUNCTIONCommandSourceSoft, PANELFUNCTIONStatusSourceSoft, PANEL_CONTROL_SOFT_SOURCE},
        {"source group", true, SELECT_BTN_GROUP, nullptr, PANEL_NONE, ListOfType(ENTRY_TYPE_LIST_GROUPNAME_SOURCE),
         PANELFUNCTIONCommandGroupNameSourceSoft, PANELFUNCTIONStatusGroupNameSourceSoft, PANEL_CONTROL_SOFT_SOURCE},
        {"source category", true, SELECT_BTN_CATEGORY, nullptr, PANEL_NONE,
         ListOfType(ENTRY_TYPE_LIST_LOOKUP_CATEGORY_SOURCE), PANELFUNCTIONCommandSourceByCategorySelect,
         PANELFUNCTIONStatusSourceByCategorySelect, PANEL_CONTROL_SOFT_SOURCE},
        {"source category direct", true, SELECT_BTN_CATEGORY_DIRECT, sourceCategory, PANEL_NONE, sourceCategory,
         PANELFUNCTIONCommandSourceSoft, PANELFUNCTIONStatusSourceSoft, PANEL_CONTROL_SOFT_SOURCE},
        {"source group direct", true, SELECT_BTN_GROUP_DIRECT, nullptr, kGroupCameras,
         GroupDevices(kGroupCameras, true), PANELFUNCTIONCommandSourceSoft, PANELFUNCTIONStatusSourceSoft,
         PANEL_CONTROL_SOFT_SOURCE},
        {"destination alpha", false, SELECT_BTN_ALPHA, nullptr, PANEL_NONE,
         ListOfType(ENTRY_TYPE_LIST_FILTER_DESTINATION), PANELFUNCTIONCommandDestinationSoft,
         PANELFUNCTIONStatusDestinationSoft, PANEL_CONTROL_SOFT_DESTINATION},
        {"destination group", false, SELECT_BTN_GROUP, nullptr, PANEL_NONE,
         ListOfType(ENTRY_TYPE_LIST_GROUPNAME_DESTINATION), PANELFUNCTIONCommandDestinationByGroupNameSelect,
         PANELFUNCTIONStatusDestinationByGroupNameSelect, PANEL_CONTROL_SOFT_DESTINATION},
        {"destination category", false, SELECT_BTN_CATEGORY, nullptr, PANEL_NONE,
         ListOfType(ENTRY_TYPE_LIST_LOOKUP_CATEGORY_DESTINATION), PANELFUNCTIONCommandDestinationByCategorySelect,
         PANELFUNCTIONStatusDestinationByCategorySelect, PANEL_CONTROL_SOFT_DESTINATION},
        {"destination category direct", false, SELECT_BTN_CATEGORY_DIRECT, destCategory, PANEL_NONE, destCategory,
         PANELFUNCTIONCommandDestinationSoft, PANELFUNCTIONStatusDestinationSoft, PANEL_CONTROL_SOFT_DESTINATION},
        {"destination category preset", false, SELECT_BTN_CATEGORY_PRESET, destCategory, PANEL_NONE, destCategory,
         PANELFUNCTIONCommandPreset, PANELFUNCTIONStatusPresetSoft, PANEL_CONTROL_DESTINATION_PRESET},
        {"destination group direct", false, SELECT_BTN_GROUP_DIRECT, nullptr, kGroupMonitors,
         GroupDevices(kGroupMonitors, false), PANELFUNCTIONCommandDestinationSoft, PANELFUNCTIONStatusDestinationSoft,
         PANEL_CONTROL_SOFT_DESTINATION},
        {"destination group preset", false, SELECT_BTN_GROUP_PRESET, nullptr, kGroupMonitors,
         GroupDevices(kGroupMonitors, false), PANELFUNCTIONCommandPreset, PANELFUNCTIONStatusPresetSoft,
         PANEL_CONTROL_DESTINATION_PRESET},
    };
    for (const ListCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.list, nullptr);
        // Regions are compared by address: the action has to install another region, and HOME has
        // to bring back this very one.
        const MENUDATA_LOGICALREGION_STRUCT* before = Region();
        Arm(c.kind, c.key, c.group);
        ASSERT_EQ(Select(c.source), 0) << printed_;
        ASSERT_NE(Region(), before);
        ASSERT_EQ(Region()->count, kRegionKeys);
        EXPECT_EQ(Region()->rotatingData, 1);
        // The loop stops one key short because the last key of the region is kept for BACK. The
        // other keys name the list but no entry of it, hence the lookup key PANEL_NONE.
        for (uint16_t i = 0; i + 1 < kRegionKeys; i++)
        {
            const MENUDATA_LOGICAL_REGION_ELEMENT& entry = Region()->entries[i];
            EXPECT_EQ(entry.dataSourceBase, c.list) << i;
            EXPECT_EQ(entry.dataSourceLookupKey, PANEL_NONE) << i;
            EXPECT_EQ(entry.functionCommand, c.command) << i;
            EXPECT_EQ(entry.functionStatus, c.status) << i;
            EXPECT_EQ(entry.controlType, c.control) << i;
        }
        const MENUDATA_LOGICAL_REGION_ELEMENT& last = Region()->entries[kRegionKeys - 1];
        EXPECT_EQ(last.functionCommand, PANELFUNCTIONCommandMenuEmbeddedNavigation);
        EXPECT_EQ(last.dataSourceLookupKey, static_cast<uint32_t>(EMBNAV_BACK));
        // The destination action prints its options line and the source action does not, so
        // finding the line must match the side being tested.
        EXPECT_EQ(printed_.find("###DBG_FULLMENU optionsPnl 0\n") != std::string::npos, !c.source) << printed_;
        // Going HOME here also prepares the next case, which would otherwise take the generated
        // region for its starting point.
        Home();
        EXPECT_EQ(Region(), before) << "HOME takes the generated region away again";
    }
}

TEST_F(KeysSelectMenusTest, TheTreeKindBuildsTheTreeOfAllDevicesInTheRegion)
{
    // The tree works on the master lists, not on the filter lists that the alpha kind shows.
    const struct
    {
        bool source;
        PANEL_FUNCTION_COMMAND command;
        uint16_t master;
    } cases[] = {
        {true, PANELFUNCTIONCommandSourceByTreeSelect, ENTRY_TYPE_LIST_FILTER_SOURCE_MASTER},
        {false, PANELFUNCTIONCommandDestinationByTreeSelect, ENTRY_TYPE_LIST_FILTER_DESTINATION_MASTER},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.source ? "source" : "destination");
        Arm(SELECT_BTN_TREE);
        ASSERT_EQ(Select(c.source), 0) << printed_;
        // Twelve sources or eleven destinations on nine keys a block.
        const MENUDATA_LOGICAL_REGION_ELEMENT* entries = Region()->entries;
        EXPECT_EQ(entries[0].functionCommand, c.command);
        EXPECT_EQ(entries[0].dataSourceBase, ListOfType(c.master));
        // params[0] is the first list entry of a block and params[1] the number of entries in it.
        // Twelve sources give 0/9 and 9/3, eleven destinations 0/9 and 9/2.
        EXPECT_EQ(entries[0].params[0], 0);
        EXPECT_EQ(entries[0].params[1], 9);
        EXPECT_EQ(entries[1].params[0], 9);
        EXPECT_EQ(entries[1].params[1], c.source ? 3 : 2);
        // Two blocks cover the whole list on either side, so the third key has no command, while
        // the last key is still the way back.
        EXPECT_EQ(entries[2].functionCommand, PANELFUNCTIONCommandNone);
        EXPECT_EQ(entries[kRegionKeys - 1].functionCommand, PANELFUNCTIONCommandMenuEmbeddedNavigation);
        Home();
    }
}

TEST_F(KeysSelectMenusTest, AFullMenuKeyLoadsASoftPanelMenuSizedForThePanel)
{
    // The key count does not follow the number in the type name: QJ16 gets the same 32 keys as
    // QJ32, and QJ80 gets 72.
    const struct
    {
        uint32_t panelType;
        uint16_t keys;
    } panels[] = {{ZEBQJ_FP_TYPE_QJ32, 32}, {ZEBQJ_FP_TYPE_QJ16, 32}, {ZEBQJ_FP_TYPE_QJ80, 72}};
    for (const auto& panel : panels)
    {
        SCOPED_TRACE(panel.panelType);
        // The panel type has to be set before the action runs, because the size of the menu is
        // chosen while it is built.
        PanelConfig_SetFrontPanelType(panel.panelType, 0);
        Arm(SELECT_BTN_ALPHA, nullptr, PANEL_NONE, SELECT_OPTION_FULL_MENU);
        ASSERT_EQ(Select(true), 0) << printed_;
        EXPECT_NE(printed_.find("###DBG_FULLMENU(Src) loadmenupush returned 0\n"), std::string::npos) << printed_;
        // A full menu changes the menu ID and leaves an entry in panelData.saveDataID, whereas a
        // generated region stays inside menu 100.
        ASSERT_NE(MenuId(), 100);
        EXPECT_NE(panelData.saveDataID, PANEL_NONE);
        const MENUDATA_LOGICALREGION_STRUCT* region = FullMenuRegion();
        ASSERT_EQ(region->count, panel.keys);
        EXPECT_EQ(region->rotatingData, 1);
        EXPECT_EQ(region->entries[0].functionCommand, PANELFUNCTIONCommandSourceSoft);
        // The last key of a full menu draws on the list too, in the place a generated region keeps
        // for BACK.
        EXPECT_EQ(region->entries[panel.keys - 1].dataSourceBase, ListOfType(ENTRY_TYPE_LIST_FILTER_SOURCE));
        Home();
        EXPECT_EQ(MenuId(), 100);
    }
}

TEST_F(KeysSelectMenusTest, TheSecondFullMenuOptionPutsTheActiveDestinationFirst)
{
    // This option reaches the action as the value 2. Entry 0 then shows the active destination,
    // and the keys of the list start at entry 1.
    Arm(SELECT_BTN_ALPHA, nullptr, PANEL_NONE, SELECT_OPTION_FULL_MENU_ACTIVE_DEST);
    ASSERT_EQ(Select(false), 0) << printed_;
    EXPECT_NE(printed_.find("###DBG_FULLMENU optionsPnl 2\n"), std::string::npos) << printed_;
    EXPECT_NE(printed_.find("###DBG_FULLMENU(Dst) loadmenupush returned 0\n"), std::string::npos);
    const MENUDATA_LOGICALREGION_STRUCT* region = FullMenuRegion();
    EXPECT_EQ(region->entries[0].functionStatus, functionStatusTable[PNL_FCN_DESTINATION_ACTIVE]);
    EXPECT_EQ(region->entries[1].functionCommand, PANELFUNCTIONCommandDestinationSoft);
    EXPECT_EQ(region->entries[1].dataSourceBase, ListOfType(ENTRY_TYPE_LIST_FILTER_DESTINATION));
}

TEST_F(KeysSelectMenusTest, AMissingListIsReportedAndChangesNothing)
{
    // The lists are removed once, before the loop, and the cases below count on them staying away.
    ForgetList(ENTRY_TYPE_LIST_FILTER_SOURCE);
    ForgetList(ENTRY_TYPE_LIST_GROUPNAME_DESTINATION);
    ForgetList(ENTRY_TYPE_LIST_LOOKUP_CATEGORY_SOURCE);
    // Three kinds of gaps are covered: a list type that cannot be found, a direct category key
    // without its own list, and a group that has no destinations or is not defined. 0x10000 does
    // not fit into 16 bits and would become group 0 if it were cut down, so it has to be refused
    // at its full width.
    const struct
    {
        const char* name;
        bool source;
        uint32_t kind;
        uint32_t group;
        uint16_t options;
        const char* line;
    } cases[] = {
        {"source alpha", true, SELECT_BTN_ALPHA, PANEL_NONE, 0, "Could not find SRC GroupName List rc"},
        {"source alpha full menu", true, SELECT_BTN_ALPHA, PANEL_NONE, SELECT_OPTION_FULL_MENU,
         "Could not find SRC GroupName List rc"},
        {"source category", true, SELECT_BTN_CATEGORY, PANEL_NONE, 0, "Could not find SRC GroupName List rc"},
        {"destination group", false, SELECT_BTN_GROUP, PANEL_NONE, 0, "Could not find DEST GroupName List rc"},
        {"source category direct", true, SELECT_BTN_CATEGORY_DIRECT, PANEL_NONE, 0,
         "SSMP(DIR-CAT) SRC CATEGORY Ptr invalid"},
        {"destination category preset", false, SELECT_BTN_CATEGORY_PRESET, PANEL_NONE, 0,
         "SSMP(DIR-CAT) DEST CATEGORY Ptr invalid"},
        {"group without destinations", false, SELECT_BTN_GROUP_DIRECT, kGroupTapes, 0, ""},
        {"group without destinations, preset", false, SELECT_BTN_GROUP_PRESET, kGroupTapes, 0, ""},
        {"undefined group", true, SELECT_BTN_GROUP_DIRECT, 99, 0, ""},
        {"group number beyond the table", true, SELECT_BTN_GROUP_DIRECT, 0x10000, 0, ""},
    };
    // One starting region serves all cases, since a refused action must not replace it and no HOME
    // is needed in between.
    const MENUDATA_LOGICALREGION_STRUCT* before = Region();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Arm(c.kind, nullptr, c.group, c.options);
        EXPECT_EQ(Select(c.source), -1);
        EXPECT_NE(printed_.find(c.line), std::string::npos) << printed_;
        EXPECT_EQ(Region(), before);
        // A region push and a full menu push keep their save IDs in different places, so both are
        // checked for leftovers.
        EXPECT_EQ(Panel()->regions[0].saveDataIDRgn, PANEL_NONE);
        EXPECT_EQ(panelData.saveDataID, PANEL_NONE);
        EXPECT_EQ(MenuId(), 100);
    }
}

TEST_F(KeysSelectMenusTest, UnsupportedKindsAreRefusedWithoutAList)
{
    // The preset kinds 5 and 7 exist for destinations but not for sources, and 8 and 0xFFFF are no
    // kinds on either side.
    const struct
    {
        bool source;
        uint32_t kind;
        const char* printed;
    } cases[] = {
        {true, SELECT_BTN_CATEGORY_PRESET, "SSMPA(dflt) key 5\n"},
        {true, SELECT_BTN_GROUP_PRESET, "SSMPA(dflt) key 7\n"},
        {true, 8, "SSMPA(dflt) key 8\n"},
        {false, 8, ""},
        {false, 0xFFFF, ""},
    };
    const MENUDATA_LOGICALREGION_STRUCT* before = Region();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.kind);
        // The key gets a valid category and group, so the refusal has to come from the kind alone.
        // Its code -3 also sets it apart from the -1 of a missing list.
        Arm(c.kind, MenuDataDevTableListGetByUniQID(510), kGroupMonitors);
        EXPECT_EQ(Select(c.source), -3);
        EXPECT_EQ(printed_, c.printed);
        EXPECT_EQ(Region(), before);
    }
}

TEST_F(KeysSelectMenusTest, ARefusedPushLeavesTheRegionAndReleasesWhatWasBuilt)
{
    // The result depends on which push fails: -4 for a region list, -1 for a full menu or a tree.
    const struct
    {
        const char* name;
        uint32_t kind;
        uint16_t options;
        int result;
    } cases[] = {
        {"region list", SELECT_BTN_ALPHA, 0, -4},
        {"full menu", SELECT_BTN_ALPHA, SELECT_OPTION_FULL_MENU, -1},
        {"tree", SELECT_BTN_TREE, 0, -1},
    };
    const MENUDATA_LOGICALREGION_STRUCT* before = Region();
    // This object keeps the save stack full for as long as it lives, so it has to outlast the
    // loop.
    FullSaveStack full;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Arm(c.kind, nullptr, PANEL_NONE, c.options);
        EXPECT_EQ(Select(false), c.result) << printed_;
        EXPECT_EQ(Region(), before);
        EXPECT_EQ(MenuId(), 100);
    }
}

TEST_F(KeysSelectMenusTest, SelectKeysNameTheirKind)
{
    // The fixture's own keys are read here without Arm, so they have to be drawn once before their
    // lines hold text.
    Redraw();
    // A key that opens a list of groups names its side and kind, while a direct key shows the name
    // of its group or category, which may run over two lines as in ROOM and B. A direct key
    // without a usable target says NO GROUP or NO CAT. The leading blanks are part of the expected
    // text.
    const struct
    {
        uint16_t button;
        const char* top;
        const char* bottom;
    } cases[] = {
        {kSelectByGroup, " SOURCE", " GROUP"},
        {kDestSelectGroupWithoutDestinations, "   NO", " GROUP"},
        {kSourceSelectGroup, "CAMERAS", ""},
        {kDestSelectCategory, "ROOM", "B"},
        {kDestSelectMissingCategory, "   NO", "   CAT"},
        {kDestSelectGroup, "MONITORS", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.button);
        EXPECT_EQ(Line(c.button, 0), c.top);
        EXPECT_EQ(Line(c.button, 2), c.bottom);
    }
}

TEST_F(KeysSelectMenusTest, SelectKeysOfEveryKindNameWhatTheyOpen)
{
    TABLE_LIST* room = MenuDataDevTableListGetByUniQID(510);
    // The kind is judged before the target: a source preset key reads NOT SUPT even with a valid
    // category or group, and so does kind 8. A supported direct or preset group key falls back to
    // NO GROUP when its group is undefined or has no destinations.
    const struct
    {
        bool source;
        uint32_t kind;
        TABLE_LIST* list;
        uint32_t group;
        const char* top;
        const char* bottom;
    } cases[] = {
        {true, SELECT_BTN_ALPHA, nullptr, PANEL_NONE, " SOURCE", " ALPHA"},
        {false, SELECT_BTN_CATEGORY, nullptr, PANEL_NONE, " DEST", "CATEGORY"},
        {true, SELECT_BTN_TREE, nullptr, PANEL_NONE, " SOURCE", " LIST"},
        {true, SELECT_BTN_CATEGORY_PRESET, room, PANEL_NONE, "FUNCTION", "NOT SUPT"},
        {false, SELECT_BTN_CATEGORY_PRESET, room, PANEL_NONE, "ROOM", "B"},
        {true, SELECT_BTN_GROUP_PRESET, nullptr, kGroupCameras, "FUNCTION", "NOT SUPT"},
        {false, SELECT_BTN_GROUP_PRESET, nullptr, kGroupMonitors, "MONITORS", ""},
        {false, SELECT_BTN_GROUP_PRESET, nullptr, kGroupTapes, "   NO", " GROUP"},
        {true, SELECT_BTN_GROUP_DIRECT, nullptr, 99, "   NO", " GROUP"},
        {false, 8, room, kGroupMonitors, "FUNCTION", "NOT SUPT"},
    };
    constexpr uint16_t kKey = 6;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.kind) + (c.source ? " source" : " destination"));
        PANEL_LOGICAL_MENU_BUTTON_DATA* key = Button(kKey);
        // The label comes from the status function, so this is what makes key 6 a source or a
        // destination key; its command is left alone.
        key->functionStatus = c.source ? PANELFUNCTIONStatusSourceSelectMenu : PANELFUNCTIONStatusDestinationSelectMenu;
        key->dataSourceLookupKey = c.kind;
        key->dataSource = c.list;
        key->paramsPnl[0] = c.group;
        // The update state is cleared so that nothing the previous case left there carries over
        // into this redraw of the same key.
        key->updateState = 0;
        Redraw();
        EXPECT_EQ(Line(kKey, 0), c.top);
        EXPECT_EQ(Line(kKey, 2), c.bottom);
    }
}

} // namespace
