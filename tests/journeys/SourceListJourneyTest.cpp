#include "CDeviceListCtrl.h"
#include "CJR4Editor.h"
#include "CMainFrame.h"
#include "CSingleDocTemplate.h"
#include "CVarcDoc.h"
#include "CWorkingView.h"
#include "EditorJourney.h"
#include "MessageBox.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

using Pane = CPaneVisibility::Pane;

// The device list of the Sources page, edited in place with the mouse and
// the keyboard.
class SourceListJourney : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts();
        journey.ShowDialogs();
        journey.ChooseTab("Sources");
        ASSERT_TRUE(journey.Settle([&] { return (list = ShownList()) != nullptr; }));
    }

    CDeviceListCtrl* ShownList()
    {
        for (CDeviceListCtrl* shown : journey.View().findChildren<CDeviceListCtrl*>())
            if (shown->isVisible())
                return shown;
        return nullptr;
    }

    // Clicks the cell, types the text over what it holds and ends with the
    // key.
    void Rename(int row, int column, const QString& text, Qt::Key end)
    {
        list->scrollToItem(list->item(row, column));
        const QPoint centre = list->visualRect(list->model()->index(row, column)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        QWidget* field = QApplication::focusWidget();
        ASSERT_NE(field, nullptr);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
        QTest::keyClick(field, end);
        journey.Settle();
    }

    // Whether every Save item (menu and tool bar) is enabled as the user
    // finds it now, without the menu being opened.
    bool SaveShownEnabled()
    {
        const QList<QAction*> items =
            journey.Frame().findChildren<QAction*>(QString("id%1").arg(CSingleDocTemplate::kFileSave));
        return !items.isEmpty() &&
               std::all_of(items.begin(), items.end(), [](const QAction* item) { return item->isEnabled(); });
    }

    EditorJourney journey;
    CDeviceListCtrl* list = nullptr;
};

// Each rename typed into the list is kept: in the list, in the stored
// controller once saved and in the Sources pane, the first as the second.
TEST_F(SourceListJourney, EveryRenameTypedIntoTheListIsStoredAndShownInThePane)
{
    ASSERT_EQ(list->CellText(0, 2), "CAM    1");
    ASSERT_EQ(list->CellText(1, 2), "CAM    2");
    Rename(0, 2, "CAM    7", Qt::Key_Return);
    EXPECT_EQ(list->CellText(0, 2), "CAM    7") << "the first rename";
    Rename(1, 2, "CAM    8", Qt::Key_Tab);
    EXPECT_EQ(list->CellText(1, 2), "CAM    8");

    journey.ViewButton("Save")->click();
    CJR4Editor stored;
    ASSERT_EQ(stored.LoadByName("JR4"), 1);
    EXPECT_GE(stored.Sources().FindKeyByName("CAM    7"), 0);
    EXPECT_GE(stored.Sources().FindKeyByName("CAM    8"), 0);
    EXPECT_LT(stored.Sources().FindKeyByName("CAM    1"), 0);
    EXPECT_TRUE(journey.Settle(
        [&] {
            return journey.PaneItem(Pane::kSources, {"Sources", "CAM    7  (C  1)"});
        }))
        << "the Sources pane shows the first rename";
}

// Save is a command of the overview: its items follow a tab change at once,
// and a rename made just before is saved by the key pressed right after.
TEST_F(SourceListJourney, SaveFollowsTheTabAtOnceAndKeepsTheRenameMadeJustBefore)
{
    EXPECT_FALSE(SaveShownEnabled()) << "greyed on the Sources tab at once";
    ASSERT_TRUE(journey.Settle([&] { return !SaveShownEnabled(); }, 2000));
    Rename(0, 2, "CAM    7", Qt::Key_Return);
    journey.Messages().Push(IDYES);
    journey.ChooseTab("System");
    ASSERT_TRUE(SaveShownEnabled()) << "back on the overview";
    ASSERT_TRUE(journey.Document().IsModified()) << "the rename is the document's";
    journey.Press(QKeySequence("Ctrl+S"));
    EXPECT_FALSE(journey.Document().IsModified()) << journey.MessageTexts();

    const size_t asked = journey.Messages().Texts().size();
    ASSERT_TRUE(journey.Click(CSingleDocTemplate::kFileNew));
    EXPECT_EQ(journey.Messages().Texts().size(), asked) << "nothing left unsaved" << journey.MessageTexts();
    ASSERT_TRUE(journey.Click(CSingleDocTemplate::kFirstRecentFile)) << "File > 1 Sample.vrc";
    EXPECT_NE(journey.PaneItem(Pane::kSources, {"Sources", "CAM    7  (C  1)"}), nullptr);
}

} // namespace
