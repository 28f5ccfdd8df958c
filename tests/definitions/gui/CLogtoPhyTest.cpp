/*
 * Drives the level assignment dialog with four names and a map in which -1 means no choice. The
 * first test runs it modally, with a callback that edits cells and presses OK while DoModal is
 * still waiting. The second creates it without a modal loop, asks for a cell's choices by message
 * and presses the buttons itself. Both read the outcome from Assignment after OK.
 */
#include "CLogtoPhy.h"
#include "CQVListCtrl.h"
#include "DialogProbe.h"
#include "MessageBox.h"
#include "QVListRules.h"

#include <QListWidget>

#include <gtest/gtest.h>

namespace
{

LevelAssignment::Names Names()
{
    LevelAssignment::Names names;
    const char* given[] = {"VIDEO", "AUD1", "AUD2", "KEY"};
    for (size_t slot = 0; slot < std::size(given); ++slot)
        names[slot] = given[slot];
    return names;
}

LevelAssignment::Map Map()
{
    // Level 0 starts on slot 0, VIDEO, and level 10 on slot 3, KEY; the other levels start
    // unassigned.
    LevelAssignment::Map map;
    map.fill(-1);
    map[0] = 0;
    map[10] = 3;
    return map;
}

} // namespace

TEST(CLogtoPhy, ADuplicateIsReportedAndBothCellsColouredUntilItIsMended)
{
    CLogtoPhy dialog(Names(), 16, Map());
    DialogProbe::WhenModalShown(
        [](DialogProbe& probe)
        {
            auto& shown = static_cast<CLogtoPhy&>(probe.Dialog());
            EXPECT_EQ(shown.windowTitle(), "Logical to Physical Level Assignment");
            EXPECT_EQ(shown.List().rowCount(), 16);
            EXPECT_EQ(shown.List().CellText(10, CLogtoPhy::kChoiceColumn), "KEY");
            EXPECT_FALSE(probe.Find<QListWidget>(CLogtoPhy::kErrors)->isVisible());
            // Row 0 already holds VIDEO, so rows 0 and 4 now clash and OK must leave the dialog
            // open for the correction.
            shown.List().SetCellText(4, CLogtoPhy::kChoiceColumn, "VIDEO");
            probe.Click(IDOK);
            auto* errors = probe.Find<QListWidget>(CLogtoPhy::kErrors);
            ASSERT_EQ(errors->count(), 1);
            EXPECT_EQ(errors->item(0)->text(), "Error: {VIDEO} is used more than once");
            EXPECT_TRUE(errors->isVisible());
            EXPECT_EQ(shown.List().CellBackground(0, CLogtoPhy::kChoiceColumn), CLogtoPhy::kErrorColour);
            EXPECT_EQ(shown.List().CellBackground(4, CLogtoPhy::kChoiceColumn), CLogtoPhy::kErrorColour);
            EXPECT_NE(shown.List().CellBackground(1, CLogtoPhy::kChoiceColumn), CLogtoPhy::kErrorColour);
            // Blanking row 0 removes the clash: it is stored as -1, while row 4 keeps slot 0.
            shown.List().SetCellText(0, CLogtoPhy::kChoiceColumn, "");
            probe.Click(IDOK);
        });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.Assignment()[0], -1);
    EXPECT_EQ(dialog.Assignment()[4], 0);
    EXPECT_EQ(dialog.Assignment()[10], 3);
}

TEST(CLogtoPhy, TheShortFormOffersEightNamesAndSetDefaultsMapsStraight)
{
    CLogtoPhy dialog(Names(), 8, Map());
    dialog.Create();
    EXPECT_EQ(dialog.List().rowCount(), 8);
    std::vector<std::string> choices;
    dialog.SendMessage(QVListRules::kFillChoices, QVListRules::PackCell(0, 0, CLogtoPhy::kChoiceColumn),
                       reinterpret_cast<std::intptr_t>(&choices));
    EXPECT_EQ(choices, (std::vector<std::string>{"", "VIDEO", "AUD1", "AUD2", "KEY"}));
    // The vector still holds five entries from the request before, so a column without choices has
    // to clear it.
    dialog.SendMessage(QVListRules::kFillChoices, QVListRules::PackCell(0, 0, 1),
                       reinterpret_cast<std::intptr_t>(&choices));
    EXPECT_TRUE(choices.empty());
    DialogProbe(dialog).Click(CLogtoPhy::kSetDefaults);
    EXPECT_EQ(dialog.List().CellText(3, CLogtoPhy::kChoiceColumn), "KEY");
    DialogProbe(dialog).Click(IDOK);
    // Slot 5 has no name, yet the default still maps row 5 to it.
    EXPECT_EQ(dialog.Assignment()[5], 5);
    EXPECT_EQ(dialog.Assignment()[10], 3) << "logical levels 9-16 keep theirs";
}
