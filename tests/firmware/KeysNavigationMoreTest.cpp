#include "GeneratedListsFixture.h"

#include "panel.h"

namespace
{

// The navigation panel of the fixture shows three keys of a seven-entry
// region: HOME, BACK, MORE / "P2-A", "P2-B", MORE / MORE alone.
constexpr uint16_t kFirstNavKey = 10;

TEST_F(GeneratedListsTest, MorePagesTheNavigationPanelAndWrapsFromItsLastPage)
{
    const PANEL_LOGICAL_MENU_REGION_DATA& navigation = panelData.panels[kNavPanel].regions[0];
    const MENUDATA_LOGICALREGION_STRUCT* activeRegion = Region();
    ASSERT_EQ(navigation.page, 0);

    Tap(kNavPanel, 2);
    EXPECT_EQ(navigation.page, 1);
    EXPECT_EQ(TopText(kFirstNavKey), "P2-A");
    EXPECT_EQ(TopText(kFirstNavKey + 1), "P2-B");

    Tap(kNavPanel, 2);
    EXPECT_EQ(navigation.page, 2);
    EXPECT_EQ(TopText(kFirstNavKey + 1), "") << "the last page holds one key";

    Tap(kNavPanel, 0);
    EXPECT_EQ(navigation.page, 0) << "MORE on the last page goes back to the first";
    Tap(kNavPanel, 2);
    EXPECT_EQ(navigation.page, 1) << "and pages down again from there";

    EXPECT_EQ(MenuId(), 100);
    EXPECT_EQ(Region(), activeRegion) << "MORE pages only the navigation panel";
    EXPECT_EQ(Panel()->regions[0].page, 0);
}

TEST_F(PanelEngineTest, MoreOnANavigationPanelOfOnePageStaysOnIt)
{
    Start();
    Tap(0, 0);
    ASSERT_EQ(MenuId(), 101);
    // The navigation panel of the engine fixture shows its two keys on one page.
    panelData.panels[kNavPanel].menuArrayPtr[1].dataSourceLookupKey = NAVKEY_MORE;
    Tap(kNavPanel, 1);
    EXPECT_EQ(panelData.panels[kNavPanel].regions[0].page, 0);
    EXPECT_EQ(MenuId(), 101) << "the key that was BACK now only pages";
}

} // namespace
