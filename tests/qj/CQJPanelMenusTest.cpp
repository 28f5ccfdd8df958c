/*
 * CQJPanelMenus takes a snapshot of a panel's menus, reached by slot or by unique id. The panel is
 * changed after the snapshot to prove that the two are independent.
 */
#include "CCfgMenu.h"
#include "CCfgPanelQJ32.h"
#include "CQJPanelMenus.h"

#include <gtest/gtest.h>

TEST(CQJPanelMenus, CopiesEverySlotAndFilesTheUsedMenusByUniqueId)
{
    CCfgPanelQJ32 panel;
    panel.Initialise(QJModelNumbers{});
    CCfgMenu& main = *panel.Menu(0);
    main.used = true;
    main.uniqueId = 7;
    main.name = "Main";
    main.description = "Home menu";
    CCfgMenu& spare = *panel.Menu(3);
    // Slot 3 gets an id but is not marked used, so it can be found by slot and not by number.
    spare.uniqueId = 9;
    spare.name = "Spare";

    const CQJPanelMenus menus(panel);
    main.name = "Renamed";

    EXPECT_EQ(menus.MenuCount(), panel.MenuSlotCount());
    ASSERT_NE(menus.MenuAt(0), nullptr);
    EXPECT_EQ(menus.MenuAt(0)->name, "Main") << "a copy made when the menus were read";
    EXPECT_TRUE(menus.MenuAt(0)->inUse);
    EXPECT_FALSE(menus.MenuAt(3)->inUse);
    EXPECT_EQ(menus.MenuAt(menus.MenuCount()), nullptr);
    EXPECT_EQ(menus.MenuAt(-1), nullptr);
    ASSERT_NE(menus.MenuByNumber(7), nullptr);
    EXPECT_EQ(menus.MenuByNumber(7)->description, "Home menu");
    EXPECT_EQ(menus.MenuByNumber(9), nullptr) << "an unused menu is not filed";
}
