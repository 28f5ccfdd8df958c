/*
 * Checks the panel menus, logical panels, regions and key maps that the menu data code builds,
 * both from configuration texts and from its built-in tables. A test usually takes BaseObjects,
 * swaps a few objects through WithObjects, builds, and then walks from the menu table over a
 * menu's logical panels to a region's buttons. Tests of built-in menus call BuildFromFolder with a
 * panel type and no text, which ends in the default menu. Regions and menus obtained from the
 * create and build calls belong to the test and are freed by it, while those reached through Menus
 * or the MenuDataGetMenu calls stay with the menu data.
 */
#include "MenuDataFixture.h"

#include "deviceData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{

// An object is identified by type and id together. A replacement that matches takes the place of
// the whole object, lines and labels included; one without a match is appended. So {6, 100}
// overrides the base menu, while {6, 102} adds a second menu beside it.
std::vector<ConfObject> WithObjects(std::vector<ConfObject> objects, const std::vector<ConfObject>& replacements)
{
    for (const ConfObject& replacement : replacements)
    {
        bool replaced = false;
        for (ConfObject& object : objects)
        {
            if (object.type == replacement.type && object.id == replacement.id)
            {
                object = replacement;
                replaced = true;
            }
        }
        if (!replaced)
            objects.push_back(replacement);
    }
    return objects;
}

// Returns the table by value, but its entries point into the current menu data. Another build
// shuts that data down, so a test that builds in a loop has to fetch the table again each time.
MENUDATA_PANELMENU_TABLE_ARRAY Menus()
{
    MENUDATA_PANELMENU_TABLE_ARRAY array{};
    MenuDataPanelMenuTableInit(&array);
    return array;
}

// lpanel is the position in the menu's packed list, not the logical panel number: Region(menu, 1,
// 0) reaches logical panel 15 when that is the second one stored. Nothing is checked for null, so
// the caller must know that the logical panel exists.
const MENUDATA_LOGICALREGION_STRUCT* Region(const MENUDATA_PANELMENU_HEADER* menu, int lpanel, int region)
{
    return menu->Lpanels[lpanel].LpanelPtr->regionLMPtrs[region];
}

void ExpectBlank(const MENUDATA_LOGICAL_REGION_ELEMENT& button, uint16_t index)
{
    EXPECT_EQ(button.LbuttonIndex, index);
    EXPECT_EQ(button.dataSourceBase, nullptr);
    EXPECT_EQ(button.dataSourceLookupKey, 0xFFFFFFFFu);
    EXPECT_EQ(button.controlType, PANEL_CONTROL_GENERAL);
    EXPECT_EQ(button.functionCommandType, PNL_FCN_NONE);
    EXPECT_EQ(button.functionStatusType, PNL_FCN_NONE);
    for (int32_t param : button.params)
        EXPECT_EQ(param, -1);
    // A blank button carries eight spaces, unlike a configured button without texts, whose strings
    // are empty.
    EXPECT_STREQ(button.text8_1, "        ");
    EXPECT_STREQ(button.text8_3, "        ");
    EXPECT_EQ(button.stickyLRE, LRE_NOT_STICKY);
    EXPECT_EQ(button.optionsLRE, 0);
}

// For menus a test had created, never for entries of Menus(). The teardown still needs the header,
// so the header itself is freed last.
void FreeMenu(MENUDATA_PANELMENU_HEADER* menu)
{
    ConfigObjectTaredownPanelMenu(menu);
    std::free(menu);
}

// The same order as FreeMenu, for a region that was created on its own. Built-in regions come back
// as const pointers and must not be passed here.
void FreeRegion(MENUDATA_LOGICALREGION_STRUCT* region)
{
    ConfigObjectTaredownRegion(region);
    std::free(region);
}

// The panel-map entry of a physical key.
const MENUDATA_PANELMAP_ELEMENT* MapKey(const MENUDATA_PANELMAP_HEADER* map, uint16_t key)
{
    // The entries are searched by key number, so callers need not rely on the map being in key
    // order. A key without an entry gives null.
    for (uint16_t n = 0; n < map->activeCount; n++)
    {
        if (map->entries[n].Pbutton == key)
            return &map->entries[n];
    }
    return nullptr;
}

} // namespace

// Mixes valid lines with faulty ones: a second panel map, an unknown logical panel, a region
// number out of range, a region given twice and an unknown region. Each faulty line is reported
// and skipped, and the menu is still built from the rest.
TEST_F(MenuDataTest, ConfiguredPanelMenuHoldsItsLogicalPanelsRegionsAndMap)
{
    std::vector<ConfObject> objects = WithObjects(
        BaseObjects(),
        {{6,
          100,
          {"CONFIG_LINE_PANELMENU_PANELMAP, 300", "CONFIG_LINE_PANELMENU_ENTRY, 0, 200",
           "CONFIG_LINE_PANELMENU_ENTRY, 15, 201", "CONFIG_LINE_PANELMENU_ENTRY, 3, 999",
           "CONFIG_LINE_PANELMENU_PANELMAP, 301"},
          "\"MAIN\", \"MID\", \"MENU\""},
         {5,
          200,
          {"CONFIG_LINE_LMENU_REGION, 2, 400", "CONFIG_LINE_LMENU_REGION, 9, 400", "CONFIG_LINE_LMENU_REGION, 2, 401",
           "CONFIG_LINE_LMENU_REGION, 3, 888", "CONFIG_LINE_LMENU_ANCHOR, 1"}},
         {5, 201, {"CONFIG_LINE_LMENU_REGION, 0, 401"}},
         {4, 401, {"CONFIG_LINE_LMENU_ROTATING_DATA, 1"}},
         {1, 300, {"MAPDATA_LINE, 0, 0, 0, 2, 0", "MAPDATA_LINE, 1, 16, 0, 0, 0", "MAPDATA_LINE, 37, 15, 5, 0, 5"}}});
    ASSERT_EQ(Build(objects), 1);
    EXPECT_NE(output_.find("Going to build 1 panelMenus"), std::string::npos);
    EXPECT_NE(output_.find("MDPMBFC(1) tried to load 2 panel maps, skipping this one"), std::string::npos);
    EXPECT_NE(output_.find("MDPMBFC(3) LPANEL QID 999 not found"), std::string::npos);
    EXPECT_NE(output_.find("MDLPBFC(1) rgnIdx Range Error 9, skip"), std::string::npos);
    EXPECT_NE(output_.find("MDLPBFC(2) i 2 rgnIdx 2 already Loaded, skip new one"), std::string::npos);
    EXPECT_NE(output_.find("DLPBFC(3) REGION DATA idx 3 QID 888 not found"), std::string::npos);

    MENUDATA_PANELMENU_TABLE_ARRAY menus = Menus();
    ASSERT_EQ(menus.entryCount, 1);
    const MENUDATA_PANELMENU_HEADER* menu = menus.entries[0];
    // A build result of 1 also comes with the default menu, whose id is 10. The id 100 is what
    // shows that the configured menu was built.
    EXPECT_EQ(menu->lookupID, 100);
    EXPECT_EQ(menu->dataIsSoft, 0);
    EXPECT_STREQ(menu->text8[0], "MAIN");
    EXPECT_STREQ(menu->text8[1], "MENU");
    // Logical panels are stored packed. Entries 0 and 15 take positions 0 and 1, and the unknown
    // object 999 for panel 3 takes no position, so LpanelIndex has to be read to learn the panel
    // number.
    ASSERT_EQ(menu->activeCount, 2);
    EXPECT_EQ(menu->Lpanels[0].LpanelIndex, 0);
    EXPECT_EQ(menu->Lpanels[1].index, 1);
    EXPECT_EQ(menu->Lpanels[1].LpanelIndex, 15);

    const MENUDATA_LOGICALPANEL_STRUCT* panel = menu->Lpanels[0].LpanelPtr;
    EXPECT_EQ(panel->anchorLogicalPanel, 1);
    // Regions, in contrast, are indexed by their own number, so unused and failed ones stay null:
    // here 0 was never named, and 3 referred to the missing object 888.
    EXPECT_EQ(panel->regionLMPtrs[0], nullptr);
    ASSERT_NE(panel->regionLMPtrs[2], nullptr);
    EXPECT_EQ(panel->regionLMPtrs[2]->count, 1);
    EXPECT_EQ(panel->regionLMPtrs[3], nullptr);
    EXPECT_EQ(Region(menu, 1, 0)->rotatingData, 1);

    // The element for logical panel 16 is out of range and is not stored.
    ASSERT_NE(menu->panelMapPtr, nullptr);
    ASSERT_EQ(menu->panelMapPtr->activeCount, 2);
    // The fourth number of a map line is the region, here 2 from "0, 0, 0, 2, 0".
    EXPECT_EQ(menu->panelMapPtr->entries[0].region, 2);
    const MENUDATA_PANELMAP_ELEMENT& last = menu->panelMapPtr->entries[1];
    EXPECT_EQ(last.Pbutton, 37);
    EXPECT_EQ(last.Lpanel, 15);
    EXPECT_EQ(last.Lbutton, 5);
    EXPECT_EQ(last.regionIndex, 5);
}

// Covers how the numbers of an entry line end up in a button. Button 2 takes most of the features
// at once, button 0 has a bad function number, button 1 has separate command and status functions,
// and index 300 is out of range.
TEST_F(MenuDataTest, RegionButtonsTakeTheirControlEntriesAttributesAndAppearance)
{
    std::vector<ConfObject> objects = WithObjects(
        BaseObjects(),
        {{10, 600, {"CONFIG_LINE_ROUTERDEVICE_LOOKUP, 1"}},
         {4,
          400,
          {"CONFIG_LINE_LMENU_ENTRY_TEXT, 2, 600, 7, 2, 5, -1, 0, 1, 2, 3, 4, 3, 0, \"SRC\", \"CAM1\", \"X\"",
           "CONFIG_LINE_COLOR, 1, 5", "CONFIG_LINE_COLOR, 0, 28", "CONFIG_LINE_COLOR, 0, 9",
           "CONFIG_LINE_LMENU_ENTRY, 0, 77, 1, 3, 44, 6, -1, -1, -1, -1, -1, 40, 0",
           "CONFIG_LINE_LMENU_ENTRY, 1, -1, 1, 3, 6, 40, -1, -1, -1, -1, -1, 80, 0",
           "CONFIG_LINE_LMENU_ENTRY, 300, -1, 1, 3, 6, 40, -1, -1, -1, -1, -1, 0, 0"}}});
    ASSERT_EQ(Build(objects), 1);
    EXPECT_NE(output_.find("MD_BUILD-RGN(10) LBtnIdx 300 out of range 256 skipping"), std::string::npos);
    EXPECT_NE(output_.find("###ERR MDRGFC() btn 0 bad fcn # cmd 44 sts 6"), std::string::npos);
    EXPECT_NE(output_.find("Process appearance lbtn 2 ON color 5"), std::string::npos);
    EXPECT_NE(output_.find("Process appearance lbtn 2 OFF color 28"), std::string::npos);

    const MENUDATA_LOGICALREGION_STRUCT* region = Region(Menus().entries[0], 0, 0);
    // Index 300 is skipped as a button, yet the region still has the full 256 slots. The slots
    // that no line fills, such as 3 and 255, are made blank.
    ASSERT_EQ(region->count, 256);
    const MENUDATA_LOGICAL_REGION_ELEMENT& button = region->entries[2];
    EXPECT_EQ(button.dataSourceBase, MenuDataDevTableListGetByUniQID(600));
    EXPECT_EQ(button.dataSourceLookupKey, 7u);
    EXPECT_EQ(button.controlType, 2);
    EXPECT_EQ(button.functionCommandType, PNL_FCN_SOURCE);
    // The status field of this line is -1, and the status then follows the command function.
    EXPECT_EQ(button.functionStatusType, PNL_FCN_SOURCE);
    EXPECT_EQ(button.functionCommand, functionCommandTable[PNL_FCN_SOURCE]);
    EXPECT_EQ(button.params[0], 0);
    EXPECT_EQ(button.params[2], 2);
    // Colour lines apply to the entry before them and override params 3 and 4. The entry line
    // gives 3 and 4; the ON line turns param 3 into 5, and the OFF lines leave 9 in param 4, while
    // the logged 28 does not remain.
    EXPECT_EQ(button.params[3], 5);
    EXPECT_EQ(button.params[4], 9);
    EXPECT_STREQ(button.text8_2, "CAM1");
    // The option value 3 sets two things, the sticky state and press-on-load, which are kept in
    // separate fields.
    EXPECT_EQ(button.stickyLRE, LRE_STICKY);
    EXPECT_EQ(button.optionsLRE, LRE_OPTION_PRESS_ON_LOAD);

    const MENUDATA_LOGICAL_REGION_ELEMENT& badFunction = region->entries[0];
    // Object 77 does not exist, so the button has no data source, but it is kept with its options.
    EXPECT_EQ(badFunction.dataSourceBase, nullptr);
    // One bad number clears both functions: command 44 is refused and status 6 is dropped along
    // with it.
    EXPECT_EQ(badFunction.functionCommandType, PNL_FCN_NONE);
    EXPECT_EQ(badFunction.functionStatusType, PNL_FCN_NONE);
    EXPECT_EQ(badFunction.optionsLRE, LRE_OPTION_FULL_MENU_1);
    EXPECT_EQ(badFunction.stickyLRE, LRE_NOT_STICKY);
    EXPECT_EQ(region->entries[1].functionStatusType, PNL_FCN_DESTINATION_TOP);
    EXPECT_EQ(region->entries[1].optionsLRE, LRE_OPTION_FULL_MENU_2);
    EXPECT_STREQ(region->entries[1].text8_1, "");
    ExpectBlank(region->entries[3], 3);
    ExpectBlank(region->entries[255], 255);
}

// A region without any entry line is not left empty; it gets a single blank button, so there is an
// entry 0 to read.
TEST_F(MenuDataTest, RegionWithoutControlsHasOneBlankButton)
{
    ASSERT_EQ(Build(WithObjects(BaseObjects(), {{4, 400, {"CONFIG_LINE_LMENU_ROTATING_DATA, 0"}}})), 1);
    const MENUDATA_LOGICALREGION_STRUCT* region = Region(Menus().entries[0], 0, 0);
    ASSERT_EQ(region->count, 1);
    ExpectBlank(region->entries[0], 0);
}

// Map id 18 names no object in this configuration, yet the menu is accepted with a null map
// pointer. Compare the unknown id 333 in the next test, which makes the build fall back to the
// default menu.
TEST_F(MenuDataTest, ReservedMapIdKeepsTheMapInPlace)
{
    ASSERT_EQ(
        Build(WithObjects(BaseObjects(),
                          {{6, 100, {"CONFIG_LINE_PANELMENU_PANELMAP, 18", "CONFIG_LINE_PANELMENU_ENTRY, 0, 200"}}})),
        1);
    const MENUDATA_PANELMENU_HEADER* menu = Menus().entries[0];
    EXPECT_EQ(menu->lookupID, 100);
    EXPECT_EQ(menu->panelMapPtr, nullptr);
}

TEST_F(MenuDataTest, PanelMenusWithoutMapOrLogicalPanelFallBackToTheDefaultMenu)
{
    // In order: no map line, no logical panel, and a map id that does not exist. Each of them
    // alone is enough for the menu to be refused.
    const std::vector<std::vector<std::string>> refused{
        {"CONFIG_LINE_PANELMENU_ENTRY, 0, 200"},
        {"CONFIG_LINE_PANELMENU_PANELMAP, 300"},
        {"CONFIG_LINE_PANELMENU_PANELMAP, 333", "CONFIG_LINE_PANELMENU_ENTRY, 0, 200"},
    };
    for (const std::vector<std::string>& lines : refused)
    {
        ASSERT_EQ(Build(WithObjects(BaseObjects(), {{6, 100, lines}})), 1);
        EXPECT_NE(output_.find("MDI(-5) retVal -4"), std::string::npos) << lines[0];
        EXPECT_NE(output_.find("ZEBQJ:Building Default Menu"), std::string::npos);
        MENUDATA_PANELMENU_TABLE_ARRAY menus = Menus();
        ASSERT_EQ(menus.entryCount, 1);
        // This 10 is the id of the default menu. The 10 looked up below is the id of the source
        // list in BaseObjects, so the two numbers are unrelated.
        EXPECT_EQ(menus.entries[0]->lookupID, 10);
        // The lists were emptied: the configuration's bins are gone.
        EXPECT_EQ(MenuDataDevTableListGetByUniQID(10), nullptr);
    }
    // Here the list itself names a menu that does not exist, which ends in -1 rather than the -4
    // of a menu found but refused.
    ASSERT_EQ(Build(WithObjects(BaseObjects(), {{7, 12, {"CONFIG_LINE_PANELMENU_LIST_ENTRY, 0, 101"}}})), 1);
    EXPECT_NE(output_.find("MDPMBFC(-1) PANEL MENU QID 101 not found"), std::string::npos);
    EXPECT_NE(output_.find("MDI(-5) retVal -1"), std::string::npos);
}

TEST_F(MenuDataTest, DefaultMenuShowsTheEncodeErrorTableAndNavigationPanelOfEachModel)
{
    struct Case
    {
        uint32_t panelType;
        uint16_t maintenanceButton;
        uint16_t keys;
        std::vector<uint16_t> navKeys;
        std::vector<uint32_t> navOrder;
    };
    // Types 1 and 3 have 38 keys with navigation on the last six. Type 2 has 80 keys, and its
    // navigation takes the last two of each run of 20: 18 and 19, 38 and 39, and so on.
    const Case cases[] = {
        {1, 30, 38, {32, 33, 34, 35, 36, 37}, {2, 1, 3, 5, 4, 0}},
        {3, 30, 38, {32, 33, 34, 35, 36, 37}, {2, 1, 3, 5, 4, 0}},
        {2, 19, 80, {18, 19, 38, 39, 58, 59, 78, 79}, {2, 5, 1, 0, 4, 3}},
    };
    for (const Case& c : cases)
    {
        ASSERT_EQ(BuildFromFolder(c.panelType), 1);
        MENUDATA_PANELMENU_TABLE_ARRAY menus = Menus();
        ASSERT_EQ(menus.entryCount, 1);
        const MENUDATA_PANELMENU_HEADER* menu = menus.entries[0];
        EXPECT_EQ(menu->lookupID, 10);
        EXPECT_STREQ(menu->text8[0], "TOP");
        EXPECT_STREQ(menu->text8[1], "MENU");
        ASSERT_EQ(menu->activeCount, 2);
        EXPECT_EQ(menu->Lpanels[1].LpanelIndex, 15);
        EXPECT_EQ(menu->Lpanels[1].LpanelPtr->dataIsSoft, 1);

        const MENUDATA_LOGICALREGION_STRUCT* errors = Region(menu, 0, 0);
        // The error region has 38 buttons on each model, also on the one with 80 keys.
        ASSERT_EQ(errors->count, 38);
        EXPECT_STREQ(errors->entries[0].text8_1, "ENC");
        EXPECT_STREQ(errors->entries[3].text8_1, "OR ");
        EXPECT_EQ(errors->entries[3].params[3], 1);
        EXPECT_EQ(errors->entries[c.maintenanceButton].functionCommandType, PNL_FCN_MAINT);
        EXPECT_EQ(errors->entries[c.maintenanceButton].dataSourceLookupKey, 2u);
        EXPECT_EQ(errors->entries[13].functionStatusType, PNL_FCN_SYSTEM_STATUS);
        EXPECT_EQ(errors->entries[13].dataSourceLookupKey, 4u);
        EXPECT_EQ(errors->entries[13].params[0], 1);
        EXPECT_EQ(errors->entries[15].dataSourceLookupKey, 8u);
        EXPECT_EQ(errors->entries[20].dataSourceLookupKey, 0xFFFFu);

        const MENUDATA_LOGICALREGION_STRUCT* nav = Region(menu, 1, 0);
        // There are six navigation buttons even for type 2, which maps eight keys to logical panel
        // 15. Its keys 78 and 79 get buttons 6 and 7, past the end of this region.
        ASSERT_EQ(nav->count, 6);
        for (uint16_t n = 0; n < 6; n++)
        {
            EXPECT_EQ(nav->entries[n].functionCommandType, PNL_FCN_NAV);
            EXPECT_EQ(nav->entries[n].dataSourceLookupKey, c.navOrder[n]) << "type " << c.panelType;
        }

        const MENUDATA_PANELMAP_HEADER* map = menu->panelMapPtr;
        ASSERT_EQ(map->activeCount, c.keys);
        uint16_t navButton = 0;
        uint16_t mainButton = 0;
        for (uint16_t key = 0; key < c.keys; key++)
        {
            const MENUDATA_PANELMAP_ELEMENT* element = MapKey(map, key);
            ASSERT_NE(element, nullptr);
            bool isNav = std::find(c.navKeys.begin(), c.navKeys.end(), key) != c.navKeys.end();
            // Navigation is tested first, so on type 3 the keys 32 to 37 belong to panel 15
            // although they are also above 24. Of the other keys there, 8 to 15 and 24 to 31 go to
            // panel 1 and the rest to panel 0.
            EXPECT_EQ(element->Lpanel, isNav ? 15 : (c.panelType == 3 && ((key >= 8 && key < 16) || key >= 24) ? 1 : 0))
                << "type " << c.panelType << " key " << key;
            if (c.panelType == 2)
            {
                // On type 2 the two groups are numbered separately and without gaps. Keys 0 to 17
                // are main buttons 0 to 17, keys 18 and 19 are navigation buttons 0 and 1, and key
                // 20 goes on as main button 18. The keys must therefore be visited in rising
                // order.
                EXPECT_EQ(element->Lbutton, isNav ? navButton++ : mainButton++) << "key " << key;
            }
            EXPECT_EQ(element->regionIndex, element->Lbutton);
            EXPECT_EQ(element->region, 0);
        }
    }
}

// The basic map has no navigation panel, so keys 32 to 37 are ordinary buttons of panel 0 here.
// Panel 0 closes the gap that panel 1 leaves, with key 16 as button 8, whereas the sampled keys of
// panel 1 keep their own number as the button.
TEST_F(MenuDataTest, Qj16BasicMapSplitsTheKeysBetweenTwoLogicalPanels)
{
    ASSERT_EQ(BuildFromFolder(3), 1);
    const MENUDATA_PANELMAP_HEADER* map = MenuDataDefaultMenuPtrsGet()->panelMapBasicPtr;
    struct Expect
    {
        uint16_t key, panel, button;
    };
    for (const Expect& e :
         {Expect{0, 0, 0}, Expect{7, 0, 7}, Expect{8, 1, 8}, Expect{15, 1, 15}, Expect{16, 0, 8}, Expect{23, 0, 15},
          Expect{24, 1, 24}, Expect{31, 1, 31}, Expect{32, 0, 32}, Expect{37, 0, 37}})
    {
        const MENUDATA_PANELMAP_ELEMENT* element = MapKey(map, e.key);
        EXPECT_EQ(element->Lpanel, e.panel) << e.key;
        EXPECT_EQ(element->Lbutton, e.button) << e.key;
    }
}

TEST_F(MenuDataTest, LocateMenuCarriesItsLabelsOnEveryModel)
{
    struct Case
    {
        uint32_t panelType;
        uint16_t count;
        std::vector<uint16_t> starts;
    };
    // The starts are the positions where the label text begins again: twice on the 38-key panel,
    // and at every 20th button on the 80-key one.
    for (const Case& c : {Case{1, 38, {0, 24}}, Case{2, 80, {0, 20, 40, 60}}})
    {
        ASSERT_EQ(BuildFromFolder(c.panelType), 1);
        MENUDATA_PANELMENU_HEADER* menu = nullptr;
        ASSERT_EQ(MenuDataDefaultMenuBuild_LocateMenu(&menu), 0);
        EXPECT_EQ(menu->lookupID, 10);
        EXPECT_STREQ(menu->text8[0], "LOCATE");
        EXPECT_EQ(menu->dataIsSoft, 1);
        // The menu refers to the default map itself and not to a copy.
        EXPECT_EQ(menu->panelMapPtr, MenuDataDefaultMenuPtrsGet()->panelMapBasicPtr);
        const MENUDATA_LOGICALREGION_STRUCT* region = Region(menu, 0, 0);
        ASSERT_EQ(region->count, c.count);
        EXPECT_EQ(region->dataIsSoft_mdRgn, 1);
        for (uint16_t start : c.starts)
        {
            EXPECT_STREQ(region->entries[start].text8_1, "LOC");
            EXPECT_STREQ(region->entries[start + 2].text8_1, "");
            EXPECT_STREQ(region->entries[start + 4].text8_1, "IVE");
        }
        EXPECT_STREQ(region->entries[5].text8_1, "");
        EXPECT_EQ(region->entries[8].params[3], 4);
        EXPECT_EQ(region->entries[16].params[3], 2);
        // Pressing the button runs embedded navigation, while its display is driven by the simple
        // label function, so command and status types differ on purpose.
        EXPECT_EQ(region->entries[16].functionCommandType, PNL_FCN_MENU_EMBEDDED_NAVIGATION);
        EXPECT_EQ(region->entries[16].functionStatusType, PNL_FCN_SIMPLE_LABEL);
        FreeMenu(menu);
    }
}

TEST_F(MenuDataTest, NetworkConfigurationTablesPlaceTheirKeysPerModel)
{
    struct Slot
    {
        uint16_t position;
        uint32_t key;
        const char* line1;
        const char* line2;
    };
    struct Case
    {
        uint32_t panelType;
        uint16_t count;
        std::vector<Slot> slots;
    };
    // A slot gives the position in the region, the lookup key expected there and two text lines.
    // Type 3 holds key 19 twice, at positions 0 and 16, so a lookup key does not identify one
    // position.
    const Case cases[] = {
        {1,
         32,
         {{4, 19, "192.", ""},
          {8, 6, " 1", ""},
          {15, 18, "SAVE", ""},
          {23, 4, "SC(x)", "PORT"},
          {28, 5, " 0", ""},
          {31, 16, "--> ", ""}}},
        {2, 40, {{9, 6, " 1", ""}, {16, 18, "SAVE", ""}, {22, 0, "PANEL", "IP"}, {34, 16, "--> ", ""}}},
        {3, 32, {{0, 19, "192.", ""}, {7, 3, "SC(x)", "IP"}, {16, 19, "192.", ""}, {20, 4, "SC(x)", "PORT"}}},
    };
    for (const Case& c : cases)
    {
        ASSERT_EQ(BuildFromFolder(c.panelType), 1);
        MENUDATA_LOGICALREGION_STRUCT* region = nullptr;
        ASSERT_EQ(MenuDataDefaultMenuCreateRegionalMenu(&region, DEFAULT_MENU_NETWORK_CONFIG), 0);
        ASSERT_EQ(region->count, c.count);
        for (const Slot& slot : c.slots)
        {
            const MENUDATA_LOGICAL_REGION_ELEMENT& button = region->entries[slot.position];
            EXPECT_EQ(button.dataSourceLookupKey, slot.key) << c.panelType << "/" << slot.position;
            EXPECT_STREQ(button.text8_1, slot.line1);
            EXPECT_STREQ(button.text8_2, slot.line2);
            EXPECT_EQ(button.functionCommandType, PNL_FCN_NETWORK_CONFIG);
        }
        // Only the created region is freed; builtIn below belongs to the menu data.
        FreeRegion(region);
        // The built-in network region is the 38-key panel's table on every model.
        const MENUDATA_LOGICALREGION_STRUCT* builtIn = nullptr;
        ASSERT_EQ(MenuDataGetMenu_NetworkConfiguration(&builtIn), 0);
        ASSERT_EQ(builtIn->count, 32);
        EXPECT_STREQ(builtIn->entries[0].text8_1, "NETW");
        EXPECT_EQ(builtIn->entries[0].functionStatusType, PNL_FCN_SIMPLE_LABEL);
        EXPECT_EQ(builtIn->entries[16].params[3], 1);
    }
    // The pointer is fetched while type 3 is in force and read after the rebuild for type 2, so
    // these checks rely on the table staying at the same address.
    const MENUDATA_LOGICAL_REGION_ELEMENT* qj80 = MenuDataDefaultMenuPtrsGet()->defaultMenuPtrNetworkConfig;
    ASSERT_EQ(BuildFromFolder(2), 1);
    // The position in the table and the logical button differ: entry 37 is button 79.
    EXPECT_EQ(qj80[37].LbuttonIndex, 79);
    EXPECT_EQ(qj80[39].functionCommand, nullptr);
    // Entry 39 is zeroed rather than blank: a blank button would have the lookup key 0xFFFFFFFF.
    EXPECT_EQ(qj80[39].dataSourceLookupKey, 0u);
    EXPECT_EQ(qj80[17].params[3], 1);
    MENUDATA_LOGICALREGION_STRUCT* region = nullptr;
    EXPECT_EQ(MenuDataDefaultMenuCreateRegionalMenu(&region, 4), -3);
}

TEST_F(MenuDataTest, RegionalMenusCopyThePatternWithConsecutiveKeys)
{
    ASSERT_EQ(Build(BaseObjects()), 1);
    MENUDATA_LOGICAL_REGION_ELEMENT pattern{};
    // Index 9, the sticky state and the option are set so that the copies can be seen to replace
    // them with their own index and the defaults.
    InsertBlankButton(&pattern, 9);
    pattern.dataSourceLookupKey = 5;
    pattern.stickyLRE = LRE_STICKY;
    pattern.optionsLRE = LRE_OPTION_PRESS_ON_LOAD;
    std::strcpy(pattern.text8_1, "SRC");

    MENUDATA_LOGICALREGION_STRUCT* region = nullptr;
    ASSERT_EQ(MenuDataCreateRegionalMenu(&region, &pattern, 3, 0), 0);
    ASSERT_EQ(region->count, 3);
    for (uint16_t n = 0; n < 3; n++)
    {
        EXPECT_EQ(region->entries[n].LbuttonIndex, n);
        // The lookup key counts up from the pattern's, giving 5, 6 and 7.
        EXPECT_EQ(region->entries[n].dataSourceLookupKey, 5u + n);
        EXPECT_EQ(region->entries[n].stickyLRE, LRE_NOT_STICKY);
        EXPECT_EQ(region->entries[n].optionsLRE, 0);
        EXPECT_STREQ(region->entries[n].text8_1, "SRC");
    }
    FreeRegion(region);

    // The key 0xFFFF is kept as it is in the copies instead of being counted up.
    pattern.dataSourceLookupKey = 0xFFFF;
    ASSERT_EQ(MenuDataCreateRegionalMenu(&region, &pattern, 2, 1), 0);
    // The last argument of 1 puts a destination-active button in front, so two copies make three
    // entries and the copies start at position 1.
    ASSERT_EQ(region->count, 3);
    EXPECT_EQ(region->entries[0].functionStatusType, PNL_FCN_DESTINATION_ACTIVE);
    EXPECT_EQ(region->entries[0].functionCommandType, PNL_FCN_NONE);
    EXPECT_EQ(region->entries[0].stickyLRE, LRE_STICKY);
    EXPECT_EQ(region->entries[0].params[3], MenuDataSystemColorDefaultGetON(PSTAT_COLOR_DESTINATION_ACTIVE));
    EXPECT_EQ(region->entries[1].dataSourceLookupKey, 0xFFFFu);
    EXPECT_EQ(region->entries[2].dataSourceLookupKey, 0xFFFFu);
    EXPECT_EQ(region->entries[2].LbuttonIndex, 2);
    FreeRegion(region);
}

TEST_F(MenuDataTest, LevelsRegionHasOneLevelButtonPerDefinedLevel)
{
    ASSERT_EQ(Build(WithObjects(BaseObjects(),
                                {{9,
                                  17,
                                  {"CONFIG_LINE_LEVEL_ENTRY, 1, \"V\", 0", "CONFIG_LINE_LEVEL_ENTRY, 2, \"A1\", 0",
                                   "CONFIG_LINE_LEVEL_ENTRY, 6, \"A2\", 0"}}})),
              1);
    MENUDATA_LOGICALREGION_STRUCT* region = nullptr;
    ASSERT_EQ(MenuData_BuildRegionalMenu_Levels(&region, 1), 0);
    ASSERT_EQ(region->count, 4);
    EXPECT_EQ(region->dataIsSoft_mdRgn, 1);
    EXPECT_EQ(region->entries[0].functionStatusType, PNL_FCN_DESTINATION_ACTIVE);
    for (uint16_t n = 1; n < 4; n++)
    {
        // The configured levels are 1, 2 and 6, but the keys are 0, 1 and 2: they follow the order
        // of the defined levels, not the level numbers. Position 0 is taken by the
        // destination-active button, hence n - 1.
        EXPECT_EQ(region->entries[n].dataSourceLookupKey, n - 1u);
        EXPECT_EQ(region->entries[n].functionCommandType, PNL_FCN_LEVEL);
        EXPECT_EQ(region->entries[n].controlType, PANEL_CONTROL_LEVEL);
        EXPECT_EQ(region->entries[n].params[4], MenuDataSystemColorDefaultGet(PSTAT_COLOR_LEVEL));
    }
    FreeRegion(region);
}

TEST_F(MenuDataTest, SoftPanelMenusShowOneRegionWithOrWithoutTheNavigationPanel)
{
    ASSERT_EQ(BuildFromFolder(2), 1);
    MENUDATA_LOGICAL_REGION_ELEMENT pattern{};
    InsertBlankButton(&pattern, 0);
    MENUDATA_PANELMENU_HEADER* menu = nullptr;
    ASSERT_EQ(MenuDataCreatePanelMenuSoft(&menu, &pattern, 4, 1, 1, 0, "LONGLINE1", "L2"), 0);
    EXPECT_GE(menu->lookupID, 10000);
    // Menu labels hold eight characters, so the ninth of "LONGLINE1" is cut off.
    EXPECT_STREQ(menu->text8[0], "LONGLINE");
    EXPECT_EQ(menu->dataIsSoft, 1);
    ASSERT_EQ(menu->activeCount, 2);
    EXPECT_EQ(menu->Lpanels[0].LpanelPtr->lookupID, 2);
    EXPECT_EQ(menu->Lpanels[1].LpanelPtr->lookupID, 3);
    EXPECT_EQ(menu->Lpanels[1].LpanelIndex, 15);
    EXPECT_EQ(Region(menu, 0, 0)->rotatingData, 1);
    EXPECT_EQ(Region(menu, 1, 0)->count, 6);
    // The map has to match the logical panels. With the navigation panel the menu uses the NAV
    // map; the locate menu below has one logical panel and uses the basic map.
    EXPECT_EQ(menu->panelMapPtr, MenuDataDefaultMenuPtrsGet()->panelMapBasicPtrNAV);
    FreeMenu(menu);

    ASSERT_EQ(MenuDataDefaultMenuCreatePanelMenuSoft(&menu, DEFAULT_MENU_LOCATE, 0, "A", "B"), 0);
    EXPECT_EQ(menu->lookupID, 1110);
    EXPECT_EQ(menu->activeCount, 1);
    EXPECT_EQ(Region(menu, 0, 0)->count, 80);
    EXPECT_EQ(menu->panelMapPtr, MenuDataDefaultMenuPtrsGet()->panelMapBasicPtr);
    FreeMenu(menu);
    EXPECT_EQ(MenuDataDefaultMenuCreatePanelMenuSoft(&menu, 9, 0, "A", "B"), -1);
}

TEST_F(MenuDataTest, ConfiguredRegionsAreBuiltOnDemandAsSoftRegions)
{
    // Region 400 sits in region 4 here, so the lookup through menu 100 further down cannot succeed
    // by reading region 0 alone. Menu 102 is not in the menu list, so its lack of a logical panel
    // does not upset the build.
    ASSERT_EQ(
        Build(WithObjects(BaseObjects(), {{5, 200, {"CONFIG_LINE_LMENU_ANCHOR, 1", "CONFIG_LINE_LMENU_REGION, 4, 400"}},
                                          {6, 102, {"CONFIG_LINE_PANELMENU_PANELMAP, 300"}}})),
        1);
    MENUDATA_LOGICALREGION_STRUCT* region = nullptr;
    // With a last argument of 1 the call only reports whether the object exists, 1 or 0, and
    // leaves nothing to free. With 0 it builds the region, returning 0 on success and -1 for an
    // unknown id.
    EXPECT_EQ(MenuData_BuildFromConfig_RegionMenuSoft(400, &region, 1), 1);
    EXPECT_EQ(MenuData_BuildFromConfig_RegionMenuSoft(401, &region, 1), 0);
    EXPECT_EQ(MenuData_BuildFromConfig_RegionMenuSoft(401, &region, 0), -1);
    ASSERT_EQ(MenuData_BuildFromConfig_RegionMenuSoft(400, &region, 0), 0);
    EXPECT_EQ(region->dataIsSoft_mdRgn, 1);
    EXPECT_EQ(region->entries[0].functionCommandType, PNL_FCN_SOURCE);
    FreeRegion(region);

    ASSERT_EQ(MenuData_BuildFromConfig_RegionFromPanelMenuSoft(100, &region), 0);
    EXPECT_EQ(region->count, 1);
    EXPECT_EQ(region->dataIsSoft_mdRgn, 1);
    FreeRegion(region);
    // The codes tell the causes apart: menu 101 does not exist, while menu 102 exists but has no
    // logical panel to take a region from.
    EXPECT_EQ(MenuData_BuildFromConfig_RegionFromPanelMenuSoft(101, &region), -1);
    EXPECT_EQ(MenuData_BuildFromConfig_RegionFromPanelMenuSoft(102, &region), -3);
}

TEST_F(MenuDataTest, BuiltInRegionsHoldTheirFixedButtons)
{
    ASSERT_EQ(BuildFromFolder(1), 1);
    const MENUDATA_LOGICALREGION_STRUCT* region = nullptr;
    ASSERT_EQ(MenuDataGetMenu_SourceActions(&region), 0);
    ASSERT_EQ(region->count, 3);
    EXPECT_STREQ(region->entries[1].text8_1, "PROTECT");
    EXPECT_STREQ(region->entries[1].text8_2, "CONTROL");
    EXPECT_EQ(region->entries[2].params[0], 3);

    ASSERT_EQ(MenuDataGetMenu_DestinationActions(&region), 0);
    ASSERT_EQ(region->count, 7);
    EXPECT_EQ(region->entries[0].functionCommandType, PNL_FCN_DESTINATION_ACTIVE);
    EXPECT_EQ(region->entries[4].functionCommandType, PNL_FCN_LOCK_PROTECT);
    EXPECT_EQ(region->entries[4].dataSourceLookupKey, 2u);
    EXPECT_EQ(region->entries[6].functionCommandType, PNL_FCN_ACTION_DESTINAION);

    ASSERT_EQ(MenuDataGetMenu_DestinationActive(&region), 0);
    ASSERT_EQ(region->count, 4);
    EXPECT_EQ(region->entries[2].controlType, PANEL_CONTROL_DESTINATION);
    EXPECT_EQ(region->entries[2].dataSourceLookupKey, 3u);
    // The button numbers have a gap: the fourth entry is button 4, not 3, so the position must not
    // be used as the button index.
    EXPECT_EQ(region->entries[3].LbuttonIndex, 4);
    EXPECT_EQ(region->entries[3].functionCommandType, PNL_FCN_MENU_EMBEDDED_NAVIGATION);
}

TEST_F(MenuDataTest, ColourMaintenanceRegionsNameEveryColour)
{
    ASSERT_EQ(BuildFromFolder(1), 1);
    MENUDATA_LOGICALREGION_STRUCT* region = nullptr;
    ASSERT_EQ(MenuDataLogicalMenuBuild_ColorsMenu(&region), 0);
    ASSERT_EQ(region->count, 28);
    EXPECT_STREQ(region->entries[0].text8_1, "BLACK   ");
    EXPECT_STREQ(region->entries[0].text8_3, "   0    ");
    EXPECT_STREQ(region->entries[2].text8_1, "RED     ");
    EXPECT_STREQ(region->entries[2].text8_2, "BRIGHT  ");
    EXPECT_STREQ(region->entries[18].text8_2, "BRIGHT_X");
    EXPECT_STREQ(region->entries[27].text8_3, "  27    ");
    // Params 3 and 4 both hold the button's own colour, so it looks the same whether on or off.
    EXPECT_EQ(region->entries[27].params[3], 27);
    EXPECT_EQ(region->entries[27].params[4], 27);
    EXPECT_EQ(region->entries[27].functionStatusType, PNL_FCN_SIMPLE_LABEL);
    FreeRegion(region);

    ASSERT_EQ(MenuDataLogicalMenuBuild_ColorsAttributeMenu(&region), 0);
    ASSERT_EQ(region->count, 80);
    // A long name runs on from one text line to the next after eight characters, even inside a
    // word: "LEVEL AC" and "TIVE1 13".
    EXPECT_STREQ(region->entries[24].text8_1, "LEVEL AC");
    EXPECT_STREQ(region->entries[24].text8_2, "TIVE1 13");
    // Buttons 72 and 73 belong to the same attribute; the first is checked against its normal
    // colour and the second against its ON colour.
    EXPECT_EQ(region->entries[72].params[3], MenuDataSystemColorDefaultGet(PSTAT_COLOR_PRESET_DESTINATION));
    EXPECT_EQ(region->entries[73].params[4], MenuDataSystemColorDefaultGetON(PSTAT_COLOR_PRESET_DESTINATION));
    EXPECT_STREQ(region->entries[79].text8_1, "DEST ACT");
    EXPECT_STREQ(region->entries[79].text8_2, "IVE");
    FreeRegion(region);
}
