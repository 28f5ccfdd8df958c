/*
 * Opens a list of group or category names in a region, picks a name and checks that the region
 * then shows that name's devices. Some tests call the process actions directly to see their return
 * values and printed text, while others tap keys to cover press, release and BACK. A list of names
 * has to be open before one of its keys can act, so most tests start with OpenNames. Tests that
 * run several cases go Home between them, so that each case starts from the same menu.
 */
#include "FullSaveStack.h"
#include "GeneratedListsFixture.h"

#include "deviceData.h"
#include "panel.h"
#include "panelBackgroundSelectMenus.h"
#include "panelConfig.h"
#include "panelMenuFunctions.h"
#include "panelMenuFunctionsKeys.h"

#include <string>

namespace
{

// Key 0 of the fixture is a select key; these tests make it open the list
// of groups or categories and then act on the keys of that list.
class KeysGroupCategoryListTest : public GeneratedListsTest
{
protected:
    // The kind is written into the select key first, because the process action reads it from
    // there to choose between groups and categories. It stays changed afterwards, so each call
    // sets it again.
    void OpenNames(bool source, uint32_t kind)
    {
        Button(kSelectByGroup)->dataSourceLookupKey = kind;
        ASSERT_EQ(Act(source ? SelectMenuSourceProcessAction : SelectMenuDestinationProcessAction, kSelectByGroup), 0);
    }
    // The generated keys that show devices of the list.
    static uint16_t DeviceKeys(const TABLE_LIST* list, PANEL_FUNCTION_COMMAND command)
    {
        // An entry counts only if both its command and its list match. Passing a null list
        // therefore counts the device keys that were built without any list.
        uint16_t keys = 0;
        for (uint16_t i = 0; i < Region()->count; i++)
            keys += Region()->entries[i].functionCommand == command && Region()->entries[i].dataSourceBase == list;
        return keys;
    }
    // Searches the navigation panel for its BACK key and returns PANEL_BUTTON_MAX if there is
    // none, so the caller must check the result before tapping it.
    static uint16_t NavigationBack()
    {
        const PANEL_LOGICAL_MENU_BUTTON_DATA* keys = panelData.panels[kNavPanel].menuArrayPtr;
        uint16_t button = 0;
        // The bound is tested first, so the array is not read at PANEL_BUTTON_MAX.
        while (button < PANEL_BUTTON_MAX && !(keys[button].functionCommand == PANELFUNCTIONCommandNAV &&
                                              keys[button].dataSourceLookupKey == NAVKEY_BACK))
            button++;
        return button;
    }
    // Looks at the entry at count - 1, so the loaded menu must have at least one entry.
    static bool EndsWithBack()
    {
        const MENUDATA_LOGICAL_REGION_ELEMENT& last = Region()->entries[Region()->count - 1];
        return last.functionCommand == PANELFUNCTIONCommandMenuEmbeddedNavigation &&
               last.dataSourceLookupKey == EMBNAV_BACK;
    }
};

TEST_F(KeysGroupCategoryListTest, AGroupOrCategoryKeyFillsItsRegionWithTheDevicesAndABackKeyUnlessTheVariantSaysNot)
{
    struct OpenCase
    {
        const char* name;
        bool source;
        uint32_t kind;
        // The process action is called directly with the key's index, without a press and release.
        KeyAction action;
        TABLE_LIST* list;
        PANEL_FUNCTION_COMMAND command;
        // Part of the text the action must print. The group rows stop before the list's number,
        // while the category rows include it because their lists are fetched by the known ids 500
        // and 510.
        const char* printed;
    };
    const OpenCase cases[] = {
        {"source group", true, SELECT_BTN_GROUP, ByGroupSelectSourceProcessAction, GroupDevices(kGroupCameras, true),
         PANELFUNCTIONCommandSourceSoft, "GNSS(1) listUniQID is"},
        {"destination group", false, SELECT_BTN_GROUP, ByGroupSelectDestinationProcessAction,
         GroupDevices(kGroupMonitors, false), PANELFUNCTIONCommandDestinationSoft, "GNDS(1) listUniQID is"},
        {"source category", true, SELECT_BTN_CATEGORY, ByCategorySelectSourceProcessAction,
         MenuDataDevTableListGetByUniQID(500), PANELFUNCTIONCommandSourceSoft, "GNSS(1) listUniQID is 500\n"},
        {"destination category", false, SELECT_BTN_CATEGORY, ByCategorySelectDestinationProcessAction,
         MenuDataDevTableListGetByUniQID(510), PANELFUNCTIONCommandDestinationSoft, "CNSD(1) listUniQID is 510\n"},
    };
    // Variant 0 gives nine device keys and a final BACK key. Variant 1 gives the BACK key's place
    // to a tenth device.
    for (uint32_t variant : {0u, 1u})
    {
        PanelConfig_SetKELCustom(variant, 0);
        for (const OpenCase& c : cases)
        {
            SCOPED_TRACE(std::string(c.name) + (variant == 0 ? "" : ", customer variant"));
            ASSERT_NE(c.list, nullptr);
            OpenNames(c.source, c.kind);
            const MENUDATA_LOGICALREGION_STRUCT* names = Region();
            ASSERT_EQ(Act(c.action, 0), 0) << printed_;
            EXPECT_NE(printed_.find(c.printed), std::string::npos) << printed_;
            // A changed menu pointer shows that a new menu was loaded over the names.
            ASSERT_NE(Region(), names);
            ASSERT_EQ(Region()->count, kRegionKeys);
            // The device list must rotate so that devices beyond the visible keys can be reached
            // by paging.
            EXPECT_EQ(Region()->rotatingData, 1);
            EXPECT_EQ(DeviceKeys(c.list, c.command), variant == 0 ? 9 : 10);
            EXPECT_EQ(EndsWithBack(), variant == 0);
            Home();
        }
    }
}

TEST_F(KeysGroupCategoryListTest, AKeyBeyondTheEndOfItsListOpensNothing)
{
    const struct
    {
        const char* name;
        bool source;
        uint32_t kind;
        KeyAction action;
        // The first index past the end of the list: two source groups give 2, and the lists with a
        // single entry give 1.
        uint16_t beyond;
    } cases[] = {
        {"source groups", true, SELECT_BTN_GROUP, ByGroupSelectSourceProcessAction, 2},
        {"destination groups", false, SELECT_BTN_GROUP, ByGroupSelectDestinationProcessAction, 1},
        {"source categories", true, SELECT_BTN_CATEGORY, ByCategorySelectSourceProcessAction, 1},
        {"destination categories", false, SELECT_BTN_CATEGORY, ByCategorySelectDestinationProcessAction, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        OpenNames(c.source, c.kind);
        const MENUDATA_LOGICALREGION_STRUCT* names = Region();
        uint16_t saved = Panel()->regions[0].saveDataIDRgn;
        // A refusal must leave both the loaded menu and the saved menu id as they were, otherwise
        // a later BACK would go to the wrong place.
        EXPECT_EQ(Act(c.action, c.beyond), -1);
        EXPECT_EQ(Region(), names);
        EXPECT_EQ(Panel()->regions[0].saveDataIDRgn, saved);
        // The index just below the limit, such as 1 for the two source groups, must still work.
        // This pins the bound exactly.
        EXPECT_EQ(Act(c.action, c.beyond - 1), 0) << "the last entry still opens";
        Home();
    }
}

TEST_F(KeysGroupCategoryListTest, AGroupWithoutADestinationListCannotBeOpened)
{
    OpenNames(false, SELECT_BTN_GROUP);
    const MENUDATA_LOGICALREGION_STRUCT* names = Region();
    // The cast is valid only because the list asked for by this type holds group name entries.
    auto* groups = static_cast<MENU_DATA_ROUTER_GROUPNAME_LOOKUP_ENTRY*>(
        ListOfType(ENTRY_TYPE_LIST_GROUPNAME_DESTINATION)->entries);
    MENU_DATA_ROUTER_GROUPNAME_DATA* monitors = groups[0].groupNameDataPtr;
    // The record belongs to the shared menu data, so the old id is kept and written back once the
    // refusal has been checked.
    uint16_t devices = monitors->UniQID_DeviceListDest;
    monitors->UniQID_DeviceListDest = PANEL_NONE;
    EXPECT_EQ(Act(ByGroupSelectDestinationProcessAction, 0), -1);
    // The printed 65535 is PANEL_NONE, the id that stands for no device list.
    EXPECT_NE(printed_.find("GNDS(1) listUniQID is 65535\n"), std::string::npos) << printed_;
    EXPECT_EQ(Region(), names);
    monitors->UniQID_DeviceListDest = devices;

    // A select key of a group that has only sources cannot open it either.
    Home();
    // This key names its group itself, so the refusal comes straight from the select action and no
    // list of names is opened.
    EXPECT_EQ(Act(SelectMenuDestinationProcessAction, kDestSelectGroupWithoutDestinations), -1);
    Redraw();
    // The refused key tells the operator why, on its own top and bottom lines, at the next redraw.
    EXPECT_EQ(Line(kDestSelectGroupWithoutDestinations, 0), "   NO");
    EXPECT_EQ(Line(kDestSelectGroupWithoutDestinations, 2), " GROUP");
}

TEST_F(KeysGroupCategoryListTest, WithoutTheListOfCategoriesNothingOpens)
{
    const struct
    {
        bool source;
        uint16_t type;
        KeyAction action;
        const char* line;
    } cases[] = {
        {true, ENTRY_TYPE_LIST_LOOKUP_CATEGORY_SOURCE, ByCategorySelectSourceProcessAction,
         "Could not find SRC CATEGORYName List rc"},
        {false, ENTRY_TYPE_LIST_LOOKUP_CATEGORY_DESTINATION, ByCategorySelectDestinationProcessAction,
         "Could not find DEST CATEGORYName List rc"},
    };
    for (const auto& c : cases)
    {
        OpenNames(c.source, SELECT_BTN_CATEGORY);
        const MENUDATA_LOGICALREGION_STRUCT* categories = Region();
        // The list is forgotten only after its keys are on the panel. The action must therefore
        // cope with a list that vanished while its menu was open.
        ForgetList(c.type);
        EXPECT_EQ(Act(c.action, 0), -1);
        EXPECT_NE(printed_.find(c.line), std::string::npos) << printed_;
        EXPECT_EQ(Region(), categories);
        Home();
    }
}

TEST_F(KeysGroupCategoryListTest, WithoutTheListOfGroupNamesAGroupKeyOpensKeysOfNoList)
{
    OpenNames(true, SELECT_BTN_GROUP);
    ForgetList(ENTRY_TYPE_LIST_GROUPNAME_SOURCE);
    // Group keys differ from category keys here: the missing list is reported, yet the action
    // returns 0 and loads a menu.
    ASSERT_EQ(Act(ByGroupSelectSourceProcessAction, 0), 0);
    EXPECT_NE(printed_.find("Could not find SRC GroupName List rc"), std::string::npos) << printed_;
    // The nine device keys are still built, but with a null list, which is why the first one is
    // drawn blank.
    EXPECT_EQ(DeviceKeys(nullptr, PANELFUNCTIONCommandSourceSoft), 9);
    Redraw();
    EXPECT_EQ(Line(0, 0), "");
}

TEST_F(KeysGroupCategoryListTest, ARefusedPushLeavesTheListOfNamesAndReleasesWhatWasBuilt)
{
    const struct
    {
        bool source;
        uint32_t kind;
        KeyAction action;
    } cases[] = {
        {true, SELECT_BTN_GROUP, ByGroupSelectSourceProcessAction},
        {false, SELECT_BTN_CATEGORY, ByCategorySelectDestinationProcessAction},
    };
    for (const auto& c : cases)
    {
        OpenNames(c.source, c.kind);
        const MENUDATA_LOGICALREGION_STRUCT* names = Region();
        {
            // The object lives only inside these braces, so its destructor has run before the
            // region is checked and before Home is called.
            FullSaveStack full;
            // A refused push has its own result, -4, which sets it apart from the -1 for a bad
            // index or a missing list.
            EXPECT_EQ(Act(c.action, 0), -4);
        }
        EXPECT_EQ(Region(), names);
        Home();
    }
}

TEST_F(KeysGroupCategoryListTest, GroupAndCategoryKeysShowTheirNamesBlanksBeyondTheListAndAMissingList)
{
    OpenNames(false, SELECT_BTN_GROUP);
    Redraw();
    EXPECT_EQ(Line(0, 0), "MONITORS");
    // There is one destination group, so key 1 lies beyond the list and must be blank instead of
    // showing an error.
    EXPECT_EQ(Line(1, 0), "");
    Home();

    OpenNames(true, SELECT_BTN_GROUP);
    Redraw();
    EXPECT_EQ(Line(0, 0), "CAMERAS");
    EXPECT_EQ(Line(1, 0), "TAPES");
    EXPECT_EQ(Line(2, 0), "");
    // Forgetting the list while its keys are shown must turn a name into NO LIST, not leave the
    // old text standing.
    ForgetList(ENTRY_TYPE_LIST_GROUPNAME_SOURCE);
    Redraw();
    EXPECT_EQ(Line(0, 0), "NO LIST");
    Home();

    OpenNames(true, SELECT_BTN_CATEGORY);
    Redraw();
    EXPECT_EQ(Line(0, 0), "");
    // Category names go on the bottom line, unlike group names, which go on the top line.
    EXPECT_EQ(Line(0, 2), "CAT A");
    EXPECT_EQ(Line(1, 2), "");
    ForgetList(ENTRY_TYPE_LIST_LOOKUP_CATEGORY_SOURCE);
    Redraw();
    EXPECT_EQ(Line(0, 0), "NO LIST");
    // The name on the bottom line has to be cleared as well when the top line reports the missing
    // list.
    EXPECT_EQ(Line(0, 2), "");
}

TEST_F(KeysGroupCategoryListTest, AGroupKeyPressedAndReleasedOpensItsDevicesAndBackReturns)
{
    // Key 0 is the source select by group: its release lists the groups.
    Tap(0, 0);
    ASSERT_EQ(Region()->entries[0].functionCommand, PANELFUNCTIONCommandGroupNameSourceSoft);
    EXPECT_EQ(Line(0, 0), "CAMERAS");
    const MENUDATA_LOGICALREGION_STRUCT* groups = Region();

    // Press and release are sent separately here, to prove that the press alone changes nothing.
    Key(0, 0, 1);
    EXPECT_EQ(Region(), groups) << "nothing opens before the release";
    Key(0, 0, 0);
    Passes(2);
    ASSERT_EQ(Region()->entries[0].dataSourceBase, GroupDevices(kGroupCameras, true));
    EXPECT_EQ(Line(0, 0), "SRC01");
    EXPECT_EQ(Line(8, 0), "SRC09");

    // The last key of the region is the BACK key, so tapping it must restore the very same menu of
    // groups.
    Tap(0, kRegionKeys - 1);
    EXPECT_EQ(Region(), groups);
    EXPECT_EQ(Line(1, 0), "TAPES");
    // TAPES holds one device, so its second key is blank. This also shows that the second name
    // opens its own list and not the first one again.
    Tap(0, 1);
    EXPECT_EQ(Line(0, 0), "VTR1");
    EXPECT_EQ(Line(1, 0), "");
}

TEST_F(KeysGroupCategoryListTest, AFullMenuOfGroupsOpensAGroupOnEveryKeyAndBackReturnsStepByStep)
{
    Button(kSelectByGroup)->optionsPnl = SELECT_OPTION_FULL_MENU;
    Tap(0, kSelectByGroup);
    // The home menu has id 100. A different id means the whole menu was replaced, not just one
    // region.
    ASSERT_NE(MenuId(), 100);
    EXPECT_EQ(TopText(0), "CAMERAS");
    EXPECT_EQ(TopText(1), "TAPES");

    Tap(0, 0);
    ASSERT_EQ(Region()->count, 32);
    EXPECT_EQ(TopText(0), "SRC01");
    EXPECT_EQ(TopText(10), "SRC11");
    // The group has eleven sources on keys 0 to 10, so key 11 is the first blank one, while key 31
    // is kept for navigation.
    EXPECT_EQ(TopText(11), "");
    EXPECT_EQ(Region()->entries[31].functionCommand, PANELFUNCTIONCommandMenuEmbeddedNavigation);

    // The panel's own BACK key is used for both steps: the first tap returns from the devices to
    // the groups, the second from the groups to the home menu.
    uint16_t back = NavigationBack();
    ASSERT_LT(back, PANEL_BUTTON_MAX);
    Tap(kNavPanel, back);
    EXPECT_EQ(TopText(0), "CAMERAS");
    Tap(kNavPanel, back);
    EXPECT_EQ(MenuId(), 100);
    EXPECT_EQ(TopText(0), " SOURCE");
}

TEST_F(KeysGroupCategoryListTest, EverySelectAndListKeyActsOnTheReleaseOfItsPress)
{
    const struct
    {
        const char* name;
        bool source;
        uint32_t kind;
        PANEL_FUNCTION_COMMAND listKeys;
        TABLE_LIST* devices;
        PANEL_FUNCTION_COMMAND deviceKeys;
    } cases[] = {
        {"source groups", true, SELECT_BTN_GROUP, PANELFUNCTIONCommandGroupNameSourceSoft,
         GroupDevices(kGroupCameras, true), PANELFUNCTIONCommandSourceSoft},
        {"destination groups", false, SELECT_BTN_GROUP, PANELFUNCTIONCommandDestinationByGroupNameSelect,
         GroupDevices(kGroupMonitors, false), PANELFUNCTIONCommandDestinationSoft},
        {"source categories", true, SELECT_BTN_CATEGORY, PANELFUNCTIONCommandSourceByCategorySelect,
         MenuDataDevTableListGetByUniQID(500), PANELFUNCTIONCommandSourceSoft},
        {"destination categories", false, SELECT_BTN_CATEGORY, PANELFUNCTIONCommandDestinationByCategorySelect,
         MenuDataDevTableListGetByUniQID(510), PANELFUNCTIONCommandDestinationSoft},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        PANEL_LOGICAL_MENU_BUTTON_DATA* select = Button(kSelectByGroup);
        // Key 0 starts out as a source select key, so its command is swapped as well as its kind
        // to cover the destination cases.
        select->functionCommand =
            c.source ? PANELFUNCTIONCommandSourceSelectMenu : PANELFUNCTIONCommandDestinationSelectMenu;
        select->dataSourceLookupKey = c.kind;
        Tap(0, kSelectByGroup);
        ASSERT_EQ(Region()->entries[0].functionCommand, c.listKeys);
        Tap(0, 0);
        // Both the command and the list are compared, since a key with the right command could
        // still show devices of another list.
        EXPECT_EQ(Region()->entries[0].functionCommand, c.deviceKeys);
        EXPECT_EQ(Region()->entries[0].dataSourceBase, c.devices);
        Home();
    }
}

} // namespace
