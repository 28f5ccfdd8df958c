/*
 * Composes a small panel configuration as text and runs the panel engine on it, so that tests can
 * work with lists the engine generates from devices, groups and categories. The text is built from
 * objects that refer to each other by id, so an id has to change in every place that names it.
 * Once SetUp has started the engine, the helpers read its global panel data, list tables and
 * display model directly, and stay valid only until TearDown.
 */
#include "GeneratedListsFixture.h"

#include "deviceData.h"
#include "menuManager.h"
#include "panelConfig.h"
#include "panelToMenu.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{

// Pads to two digits, so 1 with prefix SRC gives SRC01 and 11 gives SRC11.
std::string Numbered(const char* prefix, int number)
{
    char name[16];
    std::snprintf(name, sizeof name, "%s%02d", prefix, number);
    return name;
}

// One key of a region menu: index, list id, key, control type, command and
// status function numbers, parameter 0 and the top caption.
std::string RegionEntry(int index, int list, int key, int control, int function, int param0, const char* caption)
{
    // The one function number fills both the command and the status field, and the parameters
    // after the first are written as -1, meaning unset.
    char line[200];
    std::snprintf(line, sizeof line,
                  "CONFIG_LINE_LMENU_ENTRY_TEXT, %d, %d, %d, %d, %d, %d, %d, -1, -1, -1, -1, 0, 0, \"%s\", \"\", \"\"",
                  index, list, key, control, function, function, param0, caption);
    return line;
}

// Both ends are included: 21 to 22 gives two lines.
std::vector<std::string> Range(int first, int last)
{
    std::vector<std::string> lines;
    for (int device = first; device <= last; device++)
        lines.push_back("CONFIG_LINE_ROUTERDEVICE_LOOKUP, " + std::to_string(device));
    return lines;
}

constexpr int kSourceSelect = 21;
constexpr int kDestSelect = 22;
constexpr int kNav = 4;
constexpr int kLabel = 26;

} // namespace

std::string GeneratedListsConfigText()
{
    // An object opens with its kind and its id. The last argument of DeviceLine is the group,
    // which ties these devices to the group names 3, 4 and 5 further down.
    ConfObject sources{2, 10, {}};
    for (int n = 1; n <= 11; n++)
        sources.lines.push_back(DeviceLine(true, n, Numbered("SRC", n), 0x1, 3));
    sources.lines.push_back(DeviceLine(true, 12, "VTR1", 0x1, 4));
    ConfObject destinations{3, 11, {}};
    for (int n = 1; n <= 11; n++)
        destinations.lines.push_back(DeviceLine(false, 20 + n, Numbered("MON", n), 0x1, 5));
    ConfObject region{4,
                      400,
                      {RegionEntry(0, -1, 1, 1, kSourceSelect, -1, ""), RegionEntry(1, -1, 6, 1, kDestSelect, 4, ""),
                       RegionEntry(2, -1, 6, 1, kSourceSelect, 3, ""), RegionEntry(3, 510, 4, 1, kDestSelect, -1, ""),
                       RegionEntry(4, -1, 4, 1, kDestSelect, -1, ""), RegionEntry(5, -1, 6, 1, kDestSelect, 5, "")}};
    // Three keys show seven entries, so the pages are entries 0 to 2, 3 to 5, and 6 alone. Adding
    // or removing an entry shifts all later ones to other keys and pages.
    ConfObject navigation{4,
                          450,
                          {RegionEntry(0, -1, 0, 6, kNav, -1, "HOME"), RegionEntry(1, -1, 3, 6, kNav, -1, "BACK"),
                           RegionEntry(2, -1, 6, 6, kNav, -1, "MORE"), RegionEntry(3, -1, 0, 1, kLabel, -1, "P2-A"),
                           RegionEntry(4, -1, 0, 1, kLabel, -1, "P2-B"), RegionEntry(5, -1, 6, 6, kNav, -1, "MORE"),
                           RegionEntry(6, -1, 6, 6, kNav, -1, "MORE")}};
    ConfObject map{1, 300, {}};
    for (int key = 0; key < 10; key++)
        map.lines.push_back("MAPDATA_LINE, " + std::to_string(key) + ", 0, " + std::to_string(key) + ", 0, " +
                            std::to_string(key));
    // Physical keys 10 to 12 become buttons 0 to 2 of logical panel 15, the number under which
    // menu 100 names menu 250, whose region is the navigation object 450.
    for (int key = 0; key < 3; key++)
        map.lines.push_back("MAPDATA_LINE, " + std::to_string(10 + key) + ", 15, " + std::to_string(key) + ", 0, " +
                            std::to_string(key));
    // The ids form a chain: list 12 names menu 100, which names key map 300 and menus 200 and 250,
    // and those name regions 400 and 450.
    std::vector<ConfObject> objects = {
        sources,
        destinations,
        {9, 17, {"CONFIG_LINE_LEVEL_ENTRY, 1, \"VIDEO\", 0"}},
        {8,
         16,
         {"CONFIG_LINE_GROUPNAME_ENTRY, 3, \"CAMERAS\", 0", "CONFIG_LINE_GROUPNAME_ENTRY, 4, \"TAPES\", 0",
          "CONFIG_LINE_GROUPNAME_ENTRY, 5, \"MONITORS\", 0"}},
        {10, 600, Range(1, 3)},
        {11, 601, Range(21, 22)},
        {14, 500, Range(1, 11), "\"STUDIO\", \"A\", \"CAT A\""},
        {15, 510, Range(21, 22), "\"ROOM\", \"B\", \"CAT B\""},
        {7, 12, {"CONFIG_LINE_PANELMENU_LIST_ENTRY, 0, 100"}},
        {6,
         100,
         {"CONFIG_LINE_PANELMENU_PANELMAP, 300", "CONFIG_LINE_PANELMENU_ENTRY, 0, 200",
          "CONFIG_LINE_PANELMENU_ENTRY, 15, 250"},
         "\"MAIN\", \"\", \"MENU\""},
        {5, 200, {"CONFIG_LINE_LMENU_REGION, 0, 400"}},
        {5, 250, {"CONFIG_LINE_LMENU_REGION, 0, 450"}},
        region,
        navigation,
        map,
    };
    return ConfText(objects);
}

void GeneratedListsTest::SetUp()
{
    PanelEngineTest::SetUp();
    Start(GeneratedListsConfigText());
}

void GeneratedListsTest::TearDown()
{
    // Going home releases the generated regions and menus, so it comes while the engine is still
    // up. The two settings after it are not part of the fixture object and would otherwise carry
    // over into the next test.
    Home();
    PanelConfig_SetKELCustom(0, 0);
    PanelConfig_SetFrontPanelType(1, 0);
    PanelEngineTest::TearDown();
}

PANEL_LOGICAL_PANEL_DATA* GeneratedListsTest::Panel()
{
    return &panelData.panels[0];
}

PANEL_LOGICAL_MENU_BUTTON_DATA* GeneratedListsTest::Button(uint16_t button)
{
    return &Panel()->menuArrayPtr[button];
}

const MENUDATA_LOGICALREGION_STRUCT* GeneratedListsTest::Region()
{
    return Panel()->regions[0].mdataPtrWeLoadedRegion;
}

TABLE_LIST* GeneratedListsTest::ListOfType(uint16_t type)
{
    TABLE_LIST* list = nullptr;
    uint16_t slot = 0;
    // This lookup reports success with 1, whereas the group name lookup below does so with 0.
    return MenuDataDevTableListGetByType(type, &list, &slot) == 1 ? list : nullptr;
}

TABLE_LIST* GeneratedListsTest::GroupDevices(uint16_t group, bool sources)
{
    MENU_DATA_ROUTER_GROUPNAME_DATA record{};
    if (MenuDataVARCGroupNameLookup(group, &record) != 0)
        return nullptr;
    return MenuDataDevTableListGetByUniQID(sources ? record.UniQID_DeviceListSrc : record.UniQID_DeviceListDest);
}

void GeneratedListsTest::ForgetList(uint16_t type)
{
    TABLE_LIST* list = ListOfType(type);
    ASSERT_NE(list, nullptr);
    // The pointer is saved first because the table entry should not be read once it is deleted. If
    // the deletion fails, the assertion returns before the free, so a list still registered keeps
    // its entries.
    void* entries = list->entries;
    ASSERT_EQ(MenuDataDevTableListDelByType(type), 1);
    std::free(entries);
}

std::string GeneratedListsTest::Line(uint16_t button, int line)
{
    uint16_t key = PTM_UNMAPPED;
    PANELMapLtoP(0, button, &key);
    std::string text = MenuManagerModelGet()->displays[key].btn.data[0].line[line].text8;
    // For a line of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, which yields an
    // empty string. Leading blanks stay.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

void GeneratedListsTest::Redraw()
{
    PANEL_LogicalPanelUpdate(PANEL_ALL_PANELS);
    Passes(3);
}

int GeneratedListsTest::Act(KeyAction action, uint16_t button)
{
    // Capturing brackets the action alone, so printed_ holds the output of the latest call and
    // nothing earlier.
    Capture();
    int result = action(Panel(), Button(button));
    printed_ = Captured();
    return result;
}

void GeneratedListsTest::Home()
{
    // The console output of going home is captured only to be thrown away.
    Capture();
    PANEL_MenuOperationHome(0);
    Captured();
}
