/*
 * Checks the rules behind the menu rows of a QJ panel: which fault stops a save, which layouts and
 * menu types a row may offer, how a model maps to its store type, how labels are cut from a menu
 * name, and how many pasted menus fit. The fixture holds one panel that the save test changes step
 * by step, so each expectation there builds on the edits before it. The other tests call the rules
 * with plain values and leave that panel alone.
 */
#include "QJMenuRules.h"

#include "CCfgLayout.h"
#include "CCfgPanelQJ32.h"

#include <gtest/gtest.h>

namespace
{

class QJMenuRulesTest : public ::testing::Test
{
protected:
    void SetUp() override { panel.Initialise(QJModelNumbers{}); }

    CCfgMenu& UseMenu(int slot, const std::string& name, int layout, const std::string& top)
    {
        // Slots count from 0 while the fault texts count from 1, so slot 2 is reported as "Menu
        // 3".
        CCfgMenu& menu = *panel.Menu(slot);
        menu.used = true;
        menu.name = name;
        menu.layout = layout;
        menu.topLabel = top;
        return menu;
    }

    CCfgPanelQJ32 panel;
};

TEST_F(QJMenuRulesTest, FirstFaultOfTheMenusBlocksTheSave)
{
    EXPECT_EQ(QJMenuRules::ValidationFault(&panel), "First menu can not be blank");
    UseMenu(0, "MAIN", 1, "MAIN");
    EXPECT_EQ(QJMenuRules::ValidationFault(&panel), "");
    UseMenu(2, "", 1, "X");
    // Two faults now stand at once; the lower slot must win, so Menu 6 is reported only after slot
    // 2 gets its name.
    UseMenu(5, "NOLAYOUT", -1, "X");
    EXPECT_EQ(QJMenuRules::ValidationFault(&panel), "Menu 3 doesn't have a valid name");
    panel.Menu(2)->name = "THIRD";
    EXPECT_EQ(QJMenuRules::ValidationFault(&panel), "Menu 6 doesn't have a valid layout");
    panel.Menu(5)->layout = 2;
    panel.Menu(5)->topLabel.clear();
    EXPECT_EQ(QJMenuRules::ValidationFault(&panel), "Menu 6 doesn't have a valid label (Top/Bottom)");
    // Slot 5 still lacks its label here, yet the first-menu rule is reported ahead of it.
    panel.Menu(0)->used = false;
    EXPECT_EQ(QJMenuRules::ValidationFault(&panel), "First menu can not be blank");
    EXPECT_EQ(QJMenuRules::ValidationFault(nullptr), "");
}

TEST_F(QJMenuRulesTest, FirstRowNeverOffersExistingAndNoRowOffersTheNavigationLayouts)
{
    // Sized up front, because the list keeps pointers into this vector and growing it would leave
    // them dangling.
    std::vector<CCfgLayout> layouts(4);
    const std::pair<int, const char*> named[] = {{1, "16x2 and NAV"}, {4, "existing"}, {8, "Nav Panel"}, {17, "Nav2"}};
    std::vector<const CCfgLayout*> list;
    for (size_t i = 0; i < layouts.size(); ++i)
    {
        layouts[i].number = named[i].first;
        layouts[i].name = named[i].second;
        list.push_back(&layouts[i]);
    }
    // The second argument is the row, counted from 1. "16x2 and NAV" stays on offer, so having NAV
    // somewhere in a name is not enough to drop a layout.
    EXPECT_EQ(QJMenuRules::LayoutChoices(list, 1), std::vector<std::string>{"16x2 and NAV"});
    EXPECT_EQ(QJMenuRules::LayoutChoices(list, 2), (std::vector<std::string>{"16x2 and NAV", "existing"}));
}

TEST_F(QJMenuRulesTest, SecondNavigationMenuTypeOnlyOnQj32)
{
    EXPECT_EQ(QJMenuRules::MenuTypes("ZEB-QJ32").back(), std::make_pair(std::string("Nav Panel2"), 3));
    for (const char* model : {"ZEB-QJ80", "ZEB-QJ16"})
        EXPECT_EQ(QJMenuRules::MenuTypes(model).size(), 2u) << model;
}

TEST_F(QJMenuRulesTest, StoreTypeByModel)
{
    EXPECT_EQ(QJMenuRules::StoreType("ZEB-QJ80"), "zebqj80");
    EXPECT_EQ(QJMenuRules::StoreType("ZEB-QJ16"), "zebqj16");
    EXPECT_EQ(QJMenuRules::StoreType("ZEB-QJ32"), "zebqj32");
    EXPECT_EQ(QJMenuRules::StoreType("ZEB-48"), "zebqj32");
}

TEST_F(QJMenuRulesTest, NewMenuLabelsComeFromTheWordsOfItsName)
{
    // The first two words become top and bottom label, each cut to 8 characters; the third word is
    // dropped. In the single-word case below, the cut-off rest does not move into the bottom
    // label.
    EXPECT_EQ(QJMenuRules::LabelsFromName("CAMERAS NORTHSIDE STUDIO"),
              std::make_pair(std::string("CAMERAS"), std::string("NORTHSID")));
    EXPECT_EQ(QJMenuRules::LabelsFromName("VERYLONGNAME"), std::make_pair(std::string("VERYLONG"), std::string()));
}

TEST_F(QJMenuRulesTest, ThreeMenusPastedAtRow31GiveTwo)
{
    // The last row is 32, so a paste at row 31 has rows 31 and 32 left and the third menu is left
    // out.
    EXPECT_EQ(QJMenuRules::MenusThatFit(31, 3), 2);
    EXPECT_EQ(QJMenuRules::MenusThatFit(1, 3), 3);
    EXPECT_EQ(QJMenuRules::MenusThatFit(32, 3), 1);
}

} // namespace
