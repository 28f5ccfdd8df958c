/*
 * Drives a two-camera rotating list in region 0 of panel 0 with embedded navigation keys and
 * checks the region's page, its loaded menu and the text on the keys. The fixture builds the list
 * in its own members, a push makes the region show it, and a key is worked by calling its command
 * for press and then release. Key texts are read only after the panel has been redrawn. The menus
 * a test leaves pushed are popped in TearDown before the base fixture is torn down.
 */
#include "KeyFaceFixture.h"

#include "deviceData.h"
#include "panel.h"
#include "panelMenuFunctions.h"
#include "panelMenuFunctionsKeys.h"

#include <string>
#include <utility>

namespace
{

constexpr uint16_t kSlots = 8;
constexpr uint16_t kPageUpSlot = 6;
constexpr uint16_t kPageDownSlot = 7;
// A logical button outside region 0 that controls region 0.
constexpr uint16_t kOutsideKey = 20;

// Uses one function number to index both the command and the status table, so a key's action and
// its drawing always belong together.
MENUDATA_LOGICAL_REGION_ELEMENT Entry(uint16_t slot, int function, uint32_t key, bool sticky)
{
    MENUDATA_LOGICAL_REGION_ELEMENT entry{};
    entry.LbuttonIndex = slot;
    entry.dataSourceLookupKey = key;
    entry.functionCommandType = static_cast<uint16_t>(function);
    entry.functionStatusType = static_cast<uint16_t>(function);
    entry.functionCommand = functionCommandTable[function];
    entry.functionStatus = functionStatusTable[function];
    entry.stickyLRE = sticky ? LRE_STICKY : LRE_NOT_STICKY;
    // The braces leave the parameters at 0, which is a usable value, such as region 0 for a
    // navigation key, so -1 takes its place.
    for (int32_t& param : entry.params)
        param = -1;
    return entry;
}

// Region 0 of the home menu (keys 0-7) showing a rotating list of the two
// cameras one at a time: the first slot is the list's soft key, the others
// stay, with PAGE UP and PAGE DOWN in the last two.
class KeysEmbeddedNavigationTest : public KeyFaceTest
{
protected:
    void SetUp() override
    {
        KeyFaceTest::SetUp();
        // The slot constants hold only if the home menu gives region 0 exactly eight keys.
        ASSERT_EQ(Panel()->regions[0].buttonCountRegion, kSlots);
        entries_[0] = Entry(0, PNL_FCN_SOURCE_SOFT, 0, false);
        for (uint16_t n = 0; n < 2; n++)
        {
            // Sources are looked up from 1, so n = 0 finds source 1 and n = 1 finds source 2. The
            // null check must come before varcIndex is read.
            MENUDATA_ROUTER_DEVICE_DATA* camera = MenuDataVARCGetSourcePtr(n + 1);
            ASSERT_NE(camera, nullptr);
            cameras_[n] = {n, camera, camera->varcIndex};
        }
        sources_.entryCount = 2;
        sources_.entryType = ENTRY_TYPE_LIST_FILTER_SOURCE;
        sources_.entries = cameras_;
        entries_[0].dataSourceBase = &sources_;
        // Slots 1 to 5 are sticky fillers without a function, which leaves slot 0 as the only key
        // that takes its content from the camera list.
        for (uint16_t slot = 1; slot < kPageUpSlot; slot++)
            entries_[slot] = Entry(slot, PNL_FCN_NONE, 0, true);
        entries_[kPageUpSlot] = Entry(kPageUpSlot, PNL_FCN_MENU_EMBEDDED_NAVIGATION, EMBNAV_PAGE_UP, true);
        entries_[kPageDownSlot] = Entry(kPageDownSlot, PNL_FCN_MENU_EMBEDDED_NAVIGATION, EMBNAV_PAGE_DOWN, true);
        list_.count = kSlots;
        list_.entries = entries_;
        list_.rotatingData = 1;
    }

    void TearDown() override
    {
        // The region points into this fixture's members, so every pushed menu is popped before
        // they are destroyed. A refused BACK ends the loop through the assertion instead of
        // repeating forever.
        while (Panel()->regions[0].saveDataIDRgn != PANEL_NONE)
            ASSERT_EQ(PANEL_MenuOperationBack(0, 0), 1);
        KeyFaceTest::TearDown();
    }

    // Hands over the address of list_, not a temporary, because the region keeps using the menu
    // after the push.
    void ShowList() { ASSERT_EQ(PANEL_LogicalRegionPageLoadPush(Panel(), 0, &list_, 0), 0); }

    static uint16_t SlotButton(uint16_t slot) { return Panel()->regions[0].buttonInRegion[slot]; }
    static uint16_t Page() { return Panel()->regions[0].page; }
    // Press and release of a logical button of panel 0: the press's result
    // and what it printed.
    std::pair<int, std::string> Press(uint16_t button)
    {
        // The command is fetched before the press, since the press may load another menu on this
        // button. The release then still goes to the function that was pressed.
        PANEL_FUNCTION_COMMAND command = Panel()->menuArrayPtr[button].functionCommand;
        Capture();
        int result = command(Panel(), button, 1);
        // Captured before the release, so output of the release is not part of the result.
        std::string printed = Captured();
        command(Panel(), button, 0);
        return {result, printed};
    }
    // What the list's soft key shows once the panel is redrawn.
    std::string ListKey()
    {
        Passes(3);
        return Line(SlotButton(0), kFace, 0);
    }

    // These members form a chain: list_ points to entries_, entry 0 to sources_, and sources_ to
    // cameras_. All of them must outlive the time the list is shown.
    MENU_DATA_ROUTER_DEVICE_LOOKUP_ENTRY cameras_[2]{};
    TABLE_LIST sources_{};
    MENUDATA_LOGICAL_REGION_ELEMENT entries_[kSlots]{};
    MENUDATA_LOGICALREGION_STRUCT list_{};
};

TEST_F(KeysEmbeddedNavigationTest, PageDownWalksARotatingListAndStaysOnItsLastPage)
{
    ShowList();
    EXPECT_EQ(ListKey(), "CAM1");
    EXPECT_EQ(Press(SlotButton(kPageDownSlot)).first, 0);
    EXPECT_EQ(Page(), 1);
    EXPECT_EQ(ListKey(), "CAM2");

    // With one soft key per page, two cameras fill pages 0 and 1. The next page would start at
    // index 2, which equals the count of 2, so the press fails and the page stays at 1.
    const auto [result, printed] = Press(SlotButton(kPageDownSlot));
    EXPECT_EQ(result, -1);
    EXPECT_EQ(printed, "###DBG ROTATE EMB_PGDOWN BAIL wrkIdx 2 count 2\n");
    EXPECT_EQ(Page(), 1);
    EXPECT_EQ(ListKey(), "CAM2");
}

TEST_F(KeysEmbeddedNavigationTest, PageUpGoesBackAPageAndDoesNothingOnTheFirst)
{
    ShowList();
    Press(SlotButton(kPageDownSlot));
    ASSERT_EQ(Page(), 1);
    EXPECT_EQ(Press(SlotButton(kPageUpSlot)).first, 0);
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(ListKey(), "CAM1");

    // On page 0 the press still returns 0 and prints nothing, so an unchanged index and page are
    // what show that it did nothing.
    const uint32_t shownBefore = Panel()->menuArrayPtr[SlotButton(0)].stickyMenuIndex;
    EXPECT_EQ(Press(SlotButton(kPageUpSlot)), std::make_pair(0, std::string()));
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(Panel()->menuArrayPtr[SlotButton(0)].stickyMenuIndex, shownBefore);
    EXPECT_EQ(ListKey(), "CAM1");
}

TEST_F(KeysEmbeddedNavigationTest, PageUpShowsTheNumberOfThePageItControls)
{
    ShowList();
    Passes(3);
    EXPECT_EQ(Line(SlotButton(kPageUpSlot), kFace, 0), "PAGE UP");
    // The key counts pages from one: page 0 reads 001 and page 1 reads 002.
    EXPECT_EQ(Line(SlotButton(kPageUpSlot), kFace, 2), "PAGE 001");
    Press(SlotButton(kPageDownSlot));
    Passes(3);
    EXPECT_EQ(Line(SlotButton(kPageUpSlot), kFace, 2), "PAGE 002");

    // A key outside any region, and one that names region 0, on key 1.
    const std::pair<uint32_t, const char*> cases[] = {
        {0xFFFFFFFF, "PAGE ???"},
        {0, "PAGE 002"},
    };
    // Region 0 is still on page 1 here, hence 002 for the key that names it. Without a usable
    // region there is no page to show.
    for (const auto& [region, bottom] : cases)
    {
        PANEL_LOGICAL_MENU_BUTTON_DATA& key = Make(1, PNL_FCN_MENU_EMBEDDED_NAVIGATION, EMBNAV_PAGE_UP);
        // Button 1 lies in region 0, so its own region is cleared to leave the parameter as the
        // only thing that can name one.
        key.region = PANEL_NONE;
        key.paramsPnl[0] = region;
        Draw(1);
        EXPECT_EQ(Line(1, kFace, 2), bottom) << region;
    }
}

TEST_F(KeysEmbeddedNavigationTest, PressingLevelsTwiceLoadsTheLevelsMenuOnce)
{
    PANEL_LOGICAL_MENU_BUTTON_DATA& levels = Make(kOutsideKey, PNL_FCN_MENU_EMBEDDED_NAVIGATION, EMBNAV_LEVELS);
    levels.paramsPnl[0] = 0;
    const MENUDATA_LOGICALREGION_STRUCT* home = Panel()->regions[0].mdataPtrWeLoadedRegion;
    EXPECT_EQ(Press(kOutsideKey).first, 0);
    const MENUDATA_LOGICALREGION_STRUCT* loaded = Panel()->regions[0].mdataPtrWeLoadedRegion;
    ASSERT_NE(loaded, home);
    EXPECT_EQ(loaded->uniQID, UNIQID_RESERVE_SOFT_MENU_LEVEL);

    // The levels menu is already loaded, so this press succeeds, prints a message and leaves the
    // same menu pointer in place.
    const auto [result, printed] = Press(kOutsideKey);
    EXPECT_EQ(result, 0);
    EXPECT_NE(printed, "");
    EXPECT_EQ(Panel()->regions[0].mdataPtrWeLoadedRegion, loaded);

    // A second push would need a second BACK. Reaching home with no saved menu after one BACK
    // proves that only one was made.
    EXPECT_EQ(PANEL_MenuOperationBack(0, 0), 1);
    EXPECT_EQ(Panel()->regions[0].mdataPtrWeLoadedRegion, home) << "one BACK leaves the levels menu";
    EXPECT_EQ(Panel()->regions[0].saveDataIDRgn, PANEL_NONE);
}

} // namespace
