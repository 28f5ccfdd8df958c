#include "CDeviceListCtrl.h"
#include "CJR4Editor.h"
#include "CMainFrame.h"
#include "CSingleDocTemplate.h"
#include "CStandardButtons.h"
#include "CVarcDoc.h"
#include "CWorkingView.h"
#include "DialogProbe.h"
#include "CVarcEditor.h"
#include "EditorJourney.h"
#include "MessageBox.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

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

    // The list's cell edit box when it shows; null when none does.
    QLineEdit* ShownEditBox() const
    {
        for (QLineEdit* box : list->findChildren<QLineEdit*>("id1001"))
            if (box->isVisible())
                return box;
        return nullptr;
    }

    // A key pressed in the main window: it reaches the window's focused
    // field, also while the window waits to be active again after a dialog.
    void PressInWindow(Qt::Key key)
    {
        QWidget* focused = journey.Frame().focusWidget();
        QTest::keyClick(focused != nullptr ? focused : &journey.Frame(), key);
        journey.Settle();
    }

    // The destinations' names as stored, in key order.
    static std::vector<std::string> StoredDestinations()
    {
        CJR4Editor stored;
        EXPECT_EQ(stored.LoadByName("JR4"), 1);
        std::vector<std::string> names;
        const CSrcDestDeviceList& destinations = stored.Destinations();
        for (int key = destinations.GetNextUsedKey(-1); key >= 0; key = destinations.GetNextUsedKey(key))
            names.push_back(destinations.GetName8ByKey(key));
        return names;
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

// A name typed into the Sources list is stored on its own row only: Escape
// puts back the starting text of the box that Enter moved to the next row
// and leaves it open, the Save stores that box into its own row, and no box
// is left over for the Destinations list, whose rows keep their names.
TEST_F(SourceListJourney, ACellEditBoxEndsWithItsListAndNeverRenamesADestination)
{
    ASSERT_EQ(list->CellText(1, 2), "CAM    2");
    const std::vector<std::string> destinations = StoredDestinations();
    const QPoint cell = list->visualRect(list->model()->index(1, 2)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
    QLineEdit* box = ShownEditBox();
    ASSERT_NE(box, nullptr) << "the first click of the double click opens the box";
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, "CAMX");
    DialogProbe::ClickWhenShown(IDOK);
    QTest::keyClick(box, Qt::Key_Return);
    journey.Settle();
    EXPECT_EQ(list->CellText(1, 2).substr(0, 4), "CAMX");
    ASSERT_NE(ShownEditBox(), nullptr) << "Enter moves the box on to the next row";
    EXPECT_EQ(ShownEditBox()->text(), "VTR    1");
    QTest::keyClicks(ShownEditBox(), "Z");

    PressInWindow(Qt::Key_Escape);
    ASSERT_NE(ShownEditBox(), nullptr) << "Escape leaves the box open";
    EXPECT_EQ(ShownEditBox()->text(), "VTR    1") << "Escape puts the starting text back";
    EXPECT_EQ(list->CellText(2, 2), "VTR    1") << "Escape stores nothing";
    QTest::mouseClick(journey.ViewButton("Save"), Qt::LeftButton);
    journey.Settle();
    ASSERT_EQ(journey.ViewButton("Save"), nullptr) << "the Save went back to the overview" << journey.MessageTexts();

    journey.ChooseTab("Destinations");
    ASSERT_TRUE(journey.Settle([&] { return list->isVisible() && list->CellText(1, 2) == "VTR    2"; }));
    if (QLineEdit* leftOver = ShownEditBox())
    {
        ADD_FAILURE() << "a box showing " << leftOver->text().toStdString() << " lies over the Destinations list";
        QTest::mouseClick(leftOver, Qt::LeftButton, Qt::NoModifier, leftOver->rect().center());
        QTest::keyClick(leftOver, Qt::Key_Return);
        journey.Settle();
    }
    EXPECT_EQ(list->CellText(1, 2), "VTR    2");
    QTest::mouseClick(journey.ViewButton("Save"), Qt::LeftButton);
    journey.Settle();
    EXPECT_EQ(StoredDestinations(), destinations) << "every destination keeps its name";
    CJR4Editor stored;
    ASSERT_EQ(stored.LoadByName("JR4"), 1);
    EXPECT_GE(stored.Sources().FindKeyByName("VTR    1"), 0) << "the source the box moved on to keeps its name";
    EXPECT_LT(stored.Sources().FindKeyByName("CAM    2"), 0) << "the rename is saved";
}

} // namespace

// A panel left open in its tab while a source is deleted and saved is
// brought up to date under its own name: its face never shows the name
// that the store keeps its unsaved edit under, neither as the update
// leaves it nor when its tab is chosen again.
TEST_F(SourceListJourney, APanelOpenWhileASourceIsDeletedKeepsItsOwnNameOnItsFace)
{
    constexpr const char* kPanel = "KOR32_Panel";
    journey.ChooseTab("System");
    ASSERT_TRUE(journey.OpenPanel(kPanel)) << journey.MessageTexts();
    journey.ChooseTab("Sources");
    ASSERT_TRUE(journey.Settle(
        [&]
        {
            list = ShownList();
            return list != nullptr && list->CellText(1, 2) == "CAM    2";
        }));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualRect(list->model()->index(1, 0)).center());
    const std::string deleted = list->CellText(1, 2);
    journey.Messages().Push(IDYES);
    QTest::mouseClick(journey.ViewButton("Delete"), Qt::LeftButton);
    journey.Settle();
    ASSERT_NE(list->CellText(1, 2), deleted) << journey.MessageTexts();
    QTest::mouseClick(journey.ViewButton("Save"), Qt::LeftButton);
    journey.Settle();

    // An update that changes nothing of the panel parks no edit and leaves
    // the hidden face unpainted; it never names the edit's key.
    const std::string caption = std::string("Device Name: ") + kPanel;
    std::string key = kPanel;
    CVarcEditor::MakeStoreKey(key);
    EXPECT_NE(journey.View().StandardButton(CStandardButtons::kDeviceName).Caption(), "Device Name: " + key)
        << "the panel brought up to date";
    journey.ChooseTab(kPanel);
    EXPECT_EQ(journey.View().StandardButton(CStandardButtons::kDeviceName).Caption(), caption) << "its tab again";
}
