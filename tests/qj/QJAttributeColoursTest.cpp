/*
 * Checks the colour rows that QJAttributeColours edits, for a panel and for the installation
 * itself. With a panel the rows are overrides on top of the installation's defaults; with a null
 * panel they are those defaults. Fill loads the rows, Choose and SetDefaults change them, and only
 * Commit writes them back, returning whether it wrote.
 */
#include "QJAttributeColours.h"

#include "CCfgPanelQJ32.h"
#include "CJR4Editor.h"

#include <gtest/gtest.h>

namespace
{

class QJAttributeColoursTest : public ::testing::Test
{
protected:
    // Factory swaps these on and off indexes (Source is 1/2 here and 2/1 there), so a reset to
    // factory colours can be told from unchanged defaults.
    void SetUp() override
    {
        installation.ClearDefaultColours();
        installation.SetDefaultColour(CCfgColorAttrb(1, "Source", 1, 2));
        installation.SetDefaultColour(CCfgColorAttrb(2, "Destination", 3, 4));
        panel.Initialise(QJModelNumbers{});
    }
    std::vector<CFxnAccess::ColorDefinition> Colours() const
    {
        // The values hold red in the lowest byte: 0x0000FF is red and 0xFF0000 blue. Spare has
        // index -1, so no attribute can refer to it by index.
        return {{"Red", "", 1, 0x0000FF},
                {"Green", "", 2, 0x00FF00},
                {"Blue", "", 3, 0xFF0000},
                {"Grey", "", 4, 0x808080},
                {"Spare", "", -1, 0}};
    }
    std::vector<CCfgColorAttrb> Factory() const
    {
        return {CCfgColorAttrb(1, "Source", 2, 1), CCfgColorAttrb(2, "Destination", 4, 3)};
    }

    CJR4Editor installation;
    CCfgPanelQJ32 panel;
};

TEST_F(QJAttributeColoursTest, APanelWithoutOverridesShowsDefaultsWithTheInstallationsSwatches)
{
    QJAttributeColours colours(&installation, &panel, Colours(), Factory());
    colours.Fill();
    ASSERT_EQ(colours.RowCount(), 2);
    // The name says default while the swatch is the inherited colour: Source's on index 1 leads to
    // Red, and Destination's off index 4 to Grey.
    EXPECT_EQ(colours.ShownColour(0, true).name, "<Default>");
    EXPECT_EQ(colours.ShownColour(0, true).rgb, 0x0000FFu);
    EXPECT_EQ(colours.ShownColour(1, false).rgb, 0x808080u);
    EXPECT_EQ(colours.Choices().size(), 5u);
    EXPECT_FALSE(colours.Commit()) << "OK without a change writes nothing";
    EXPECT_TRUE(panel.ColorAttribs().empty());
}

TEST_F(QJAttributeColoursTest, APanelKeepsOnlyTheAttributesItOverrides)
{
    QJAttributeColours colours(&installation, &panel, Colours(), Factory());
    colours.Fill();
    colours.Choose(1, false, "Green");
    colours.Choose(0, true, "<Default>");
    EXPECT_EQ(colours.ShownColour(1, false).name, "Green");
    ASSERT_TRUE(colours.Commit());
    ASSERT_EQ(panel.ColorAttribs().size(), 1u);
    EXPECT_EQ(panel.ColorAttribs()[0].id, 2);
    // -1 marks the half that is not overridden: only the off colour was chosen, so the on colour
    // still follows the installation. Row 0 was set to the default and leaves no entry.
    EXPECT_EQ(panel.ColorAttribs()[0].colourOn, -1);
    EXPECT_EQ(panel.ColorAttribs()[0].colourOff, 2);

    // A second object on the same panel proves that Fill reads the stored override back.
    QJAttributeColours again(&installation, &panel, Colours(), Factory());
    again.Fill();
    EXPECT_EQ(again.ShownColour(1, false).name, "Green");
    again.SetDefaults();
    ASSERT_TRUE(again.Commit());
    EXPECT_TRUE(panel.ColorAttribs().empty()) << "global defaults leave no override";
}

TEST_F(QJAttributeColoursTest, RechoosingTheOnColourChangesNothingButTheOffColourCounts)
{
    QJAttributeColours colours(&installation, nullptr, Colours(), Factory());
    colours.Fill();
    // Source's on colour is already index 1, Red, so this choice is no change.
    colours.Choose(0, true, "Red");
    EXPECT_FALSE(colours.Modified());
    colours.Choose(0, false, "Green");
    EXPECT_TRUE(colours.Modified());
    EXPECT_EQ(colours.Choices().size(), 4u) << "the installation offers only indexed colours";
}

TEST_F(QJAttributeColoursTest, FactoryDefaultsReplaceTheInstallationsList)
{
    QJAttributeColours colours(&installation, nullptr, Colours(), Factory());
    colours.Fill();
    colours.SetDefaults();
    ASSERT_TRUE(colours.Commit());
    const std::vector<CCfgColorAttrb>& stored = installation.DefaultColours();
    ASSERT_EQ(stored.size(), 2u);
    // Both values come from Factory: Source on goes from 1 to 2, Destination off from 4 to 3.
    EXPECT_EQ(stored[0].colourOn, 2);
    EXPECT_EQ(stored[1].colourOff, 3);
}

} // namespace
