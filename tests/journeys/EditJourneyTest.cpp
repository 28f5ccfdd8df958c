#include "CGridWidget.h"
#include "CMainFrame.h"
#include "CWorkingView.h"
#include "DialogControlFactory.h"
#include "EditorJourney.h"
#include "GridMenus.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

namespace
{

// The tool bar's Cut, Copy and Paste, as the user sees them without
// opening the Edit menu.
class EditJourney : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts();
        QGuiApplication::clipboard()->clear();
        ASSERT_TRUE(journey.AddPanel("GRID1", "ZEBDTA")) << journey.MessageTexts();
        ASSERT_TRUE(journey.OpenPanel("GRID1")) << journey.MessageTexts();
        grid = journey.View().Grid(CWorkingViewGrids::kDtaSources);
        ASSERT_NE(grid, nullptr);
        ASSERT_TRUE(grid->isVisible());
    }

    bool ShownEnabled(int id)
    {
        const QAction* item =
            journey.Frame().findChild<QToolBar*>()->findChild<QAction*>(DialogControlFactory::ControlName(id));
        EXPECT_NE(item, nullptr) << "the tool bar has the item " << id;
        return item != nullptr && item->isEnabled();
    }

    // Clicks the grid's first data cell as the mouse does.
    void ClickFirstCell()
    {
        CGridCtrl& cells = grid->Grid();
        QRect rect;
        ASSERT_TRUE(cells.GetCellRect(cells.GetFixedRowCount(), cells.GetFixedColumnCount(), rect));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        journey.Settle();
    }

    EditorJourney journey;
    CGridWidget* grid = nullptr;
};

// Selecting cells, filling the clipboard and leaving the panel's tab change
// the buttons at once: they never offer what they would not do.
TEST_F(EditJourney, CutCopyAndPasteFollowTheSelectionTheClipboardAndTheTab)
{
    journey.Settle();
    EXPECT_FALSE(ShownEnabled(ID_EDIT_COPY)) << "nothing is selected yet";
    EXPECT_FALSE(ShownEnabled(ID_EDIT_CUT));
    EXPECT_FALSE(ShownEnabled(ID_EDIT_PASTE));

    ClickFirstCell();
    ASSERT_GT(grid->Grid().GetSelectedCount(), 0);
    EXPECT_TRUE(ShownEnabled(ID_EDIT_COPY));
    EXPECT_TRUE(ShownEnabled(ID_EDIT_CUT));
    EXPECT_FALSE(ShownEnabled(ID_EDIT_PASTE)) << "the clipboard is empty";

    QGuiApplication::clipboard()->setText("CAM 1");
    journey.Settle();
    EXPECT_TRUE(ShownEnabled(ID_EDIT_PASTE));

    journey.ChooseTab("System");
    EXPECT_FALSE(ShownEnabled(ID_EDIT_COPY)) << "the overview has no grid";
    EXPECT_FALSE(ShownEnabled(ID_EDIT_CUT));
    EXPECT_FALSE(ShownEnabled(ID_EDIT_PASTE));
}

} // namespace
