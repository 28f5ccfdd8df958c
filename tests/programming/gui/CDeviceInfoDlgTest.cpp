/*
 * Exercises the device information panel as a user would: presses on cells open in-place editors,
 * buttons raise message boxes and choosers, and header clicks sort. Each test starts from five
 * descriptions in the shared application data, from which the panel builds its rows. The panel's
 * callbacks are lambdas that note which names were to be programmed or removed and how often a
 * save was asked for. Answers to dialogs and questions have to be prepared before the click that
 * raises them, since that click returns only once they are closed.
 */
#include "CDeviceInfoDlg.h"
#include "CDeviceInfoListCtrl.h"
#include "CInPlaceCombo.h"
#include "CInPlaceEdit.h"
#include "CPrgPanelsByAreaDlg.h"
#include "CVarcApp.h"
#include "CVarcAppData.h"
#include "DialogProbe.h"
#include "EditDeviceDescArgs.h"
#include "EventPump.h"
#include "GridInput.h"
#include "MessageBox.h"
#include "ScriptedDialogResponder.h"
#include "ScriptedMessageBoxResponder.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

using namespace GridInput;
using Table = DeviceInfoTable;

class CDeviceInfoDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Five entries give four rows, as NOMODEL has no model: row 0 is P1, then come P2, P3 and
        // P4. P1 and P4 ask for an update; the last number is the reason, where 2 reads "Device
        // Configuration edited".
        TheAppData().deviceDescriptions = {
            {0, "P1", "KOR-32", "Studio A", "North", 1, 2}, {0, "NOMODEL", "", "", "North", 0, 0},
            {0, "P2", "ZEB-32", "", "North", 0, 0},         {0, "P3", "KOR-2", "", "South", 0, 0},
            {0, "P4", "DYM-30", "", "North", 1, 1},
        };
        panel = std::make_unique<CDeviceInfoDlg>();
        // P4 counts as offline, so the program actions below report it and leave it out.
        panel->isDeviceActive = [](const std::string& name)
        {
            return name != "P4";
        };
        panel->programDevices = [this](const std::vector<std::string>& names)
        {
            programmed.push_back(names);
        };
        panel->removeDevices = [this](const std::vector<std::string>& names)
        {
            removed = names;
        };
        panel->saveDescriptions = [this]
        {
            ++saves;
        };
        panel->Create();
        panel->resize(panel->sizeHint().expandedTo(QSize(960, 420)));
        panel->show();
        QApplication::setActiveWindow(panel.get());
        ASSERT_TRUE(PumpUntil([this] { return panel->isVisible(); }));
    }
    // The descriptions are global, so they would otherwise leak into the next test.
    void TearDown() override { TheAppData().deviceDescriptions.clear(); }

    CDeviceInfoListCtrl& List() { return panel->List(); }
    QPoint Centre(int row, int column) { return List().visualRect(List().model()->index(row, column)).center(); }
    void Press(int row, int column) { Mouse(*List().viewport(), QEvent::MouseButtonPress, Centre(row, column)); }
    // Null while no such editor is open, which is how tests tell whether a press opened one.
    CInPlaceCombo* Combo() { return List().viewport()->findChild<CInPlaceCombo*>(); }
    CInPlaceEdit* Edit() { return List().viewport()->findChild<CInPlaceEdit*>(); }
    // Pressing the cell must open the combo first; the text reaches the row with the commit. A
    // failed ASSERT leaves this helper, not the calling test.
    void Choose(int row, int column, const QString& text)
    {
        Press(row, column);
        ASSERT_NE(Combo(), nullptr);
        Combo()->setCurrentText(text);
        List().CommitInPlaceEditors();
    }
    // Starts from an empty selection, so calls don't add up. The Rows flag extends each index in
    // hidden column 0 to its whole row.
    void Select(std::initializer_list<int> rows)
    {
        List().clearSelection();
        for (int row : rows)
            List().selectionModel()->select(List().model()->index(row, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    void ClickButton(int id) { DialogProbe(*panel).Click(id); }
    void ClickHeader(int column)
    {
        QHeaderView* header = List().horizontalHeader();
        // Five pixels inside the section, since the border itself is where a header is resized.
        const QPoint point(header->sectionViewportPosition(column) + 5, header->height() / 2);
        Click(*header->viewport(), point);
    }

    ScriptedMessageBoxResponder boxes;
    ScriptedDialogResponder dialogs;
    std::unique_ptr<CDeviceInfoDlg> panel;
    std::vector<std::vector<std::string>> programmed;
    std::vector<std::string> removed;
    int saves = 0;
};

} // namespace

TEST_F(CDeviceInfoDlgTest, ColumnsRowsAndEditors)
{
    ASSERT_EQ(List().columnCount(), 7);
    const char* titles[] = {"Row  ",          "Device Name     ", "Device Model     ",     "Description   ",
                            "Device Area   ", "Update Req?",      "Reason for Update     "};
    for (int column = 0; column < 7; ++column)
        EXPECT_EQ(List().horizontalHeaderItem(column)->text().toStdString(), titles[column]);
    EXPECT_TRUE(List().isColumnHidden(0));
    EXPECT_EQ(List().columnWidth(1), List().horizontalHeader()->sectionSizeHint(1) + 30);
    EXPECT_EQ(List().columnWidth(3), List().horizontalHeader()->sectionSizeHint(3) + 165);
    ASSERT_EQ(List().rowCount(), 4);
    EXPECT_EQ(List().rowHeight(0), 24);
    EXPECT_EQ(List().CellText(0, 6), "Device Configuration edited");
    EXPECT_EQ(List().CellText(1, 1), "P2");

    // The name column can't be edited in place, so a press there opens neither editor.
    Press(1, 1);
    EXPECT_EQ(Combo(), nullptr);
    EXPECT_EQ(Edit(), nullptr);
    // North occurs on several devices but is offered once, so the list is North and South.
    Press(1, 4);
    ASSERT_NE(Combo(), nullptr);
    ASSERT_EQ(Combo()->count(), 2);
    EXPECT_EQ(Combo()->itemText(1), "South");
}

TEST_F(CDeviceInfoDlgTest, CellEditsUpdateTheRowAndMarkThePanelChanged)
{
    EXPECT_FALSE(panel->IsChanged());
    Choose(1, 5, "Yes");
    EXPECT_EQ(List().CellText(1, 6), "User requested update");
    EXPECT_TRUE(panel->IsChanged());
    // P1 started with an update request; choosing No empties the reason as well.
    Choose(0, 5, "No");
    EXPECT_EQ(List().CellText(0, 6), "");

    Press(2, 3);
    ASSERT_NE(Edit(), nullptr);
    Edit()->setText("Gallery left");
    List().CommitInPlaceEditors();
    EXPECT_EQ(List().CellText(2, 3), "Gallery left");

    // West is a new area entered through the combo. Another row is then offered it at index 2,
    // behind two older entries, although P3 was the only row in South.
    Choose(2, 4, "West");
    Press(3, 4);
    ASSERT_NE(Combo(), nullptr);
    EXPECT_EQ(Combo()->findText("West"), 2);
}

TEST_F(CDeviceInfoDlgTest, ProgramChangedDevicesReportsOfflineOnesAndProgramsTheRest)
{
    // P1 and P4 want an update, but P4 is offline: it is named in a box and P1 alone is
    // programmed.
    ClickButton(CDeviceInfoDlg::kProgramChanged);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Device:  P4 cannot be program.It's offline"});
    EXPECT_EQ(programmed, (std::vector<std::vector<std::string>>{{"P1"}}));

    // Neither row asks for an update; a selection is programmed regardless.
    Select({1, 2});
    ClickButton(CDeviceInfoDlg::kProgramSelected);
    EXPECT_EQ(programmed.back(), (std::vector<std::string>{"P2", "P3"}));
}

TEST_F(CDeviceInfoDlgTest, ProgramByAreaChoosesAnArea)
{
    DialogProbe::WhenModalShown(
        [](DialogProbe& chooser)
        {
            EXPECT_EQ(chooser.Dialog().windowTitle(), "Program Panels by Area");
            auto* combo = chooser.Find<QComboBox>(CPrgPanelsByAreaDlg::kArea);
            ASSERT_NE(combo, nullptr);
            EXPECT_EQ(combo->count(), 2);
            // Index 0 is North, with P1, P2 and the offline P4.
            combo->setCurrentIndex(0);
            chooser.Click(IDOK);
        });
    ClickButton(CDeviceInfoDlg::kProgramByArea);
    EXPECT_EQ(programmed, (std::vector<std::vector<std::string>>{{"P1", "P2"}}));
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Device:  P4 cannot be program.It's offline"});

    DialogProbe::ClickWhenShown(IDOK);
    ClickButton(CDeviceInfoDlg::kProgramByArea);
    EXPECT_EQ(boxes.Texts().back(), "No Area has been selected");
}

TEST_F(CDeviceInfoDlgTest, AreaButtonsWorkOnTheSelectedRows)
{
    // The steps build on each other: P1 loses its area first, then North disappears, then South,
    // until no area is left.
    ClickButton(CDeviceInfoDlg::kClearArea);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Select a device first"});

    Select({0, 2});
    boxes.Push(IDNO);
    ClickButton(CDeviceInfoDlg::kClearArea);
    EXPECT_EQ(boxes.Texts().back(), "Are you sure you want to clear these devices areas?");
    EXPECT_EQ(List().CellText(0, 4), "North");
    Select({0});
    boxes.Push(IDYES);
    ClickButton(CDeviceInfoDlg::kClearArea);
    EXPECT_EQ(boxes.Texts().back(), "Are you sure you want to clear this device area?");
    EXPECT_EQ(List().CellText(0, 4), "");

    // Clearing touched only the selected row; deleting P2's area takes North from P4 too, while P3
    // in South keeps its own.
    Select({1});
    boxes.Push(IDYES);
    ClickButton(CDeviceInfoDlg::kDeleteArea);
    EXPECT_EQ(boxes.Texts().back(), "Are you sure you want to delete this device area?");
    EXPECT_EQ(List().CellText(1, 4), "");
    EXPECT_EQ(List().CellText(3, 4), "") << "every row of the area loses it";
    EXPECT_EQ(List().CellText(2, 4), "South");

    DialogProbe::ClickWhenShown(IDOK);
    ClickButton(CDeviceInfoDlg::kSetArea);
    EXPECT_EQ(boxes.Texts().back(), "No Area has been selected");

    // P3 holds the last area. Once that is deleted, both area buttons report that none are
    // defined.
    Select({2});
    boxes.Push(IDYES);
    ClickButton(CDeviceInfoDlg::kDeleteArea);
    ClickButton(CDeviceInfoDlg::kProgramByArea);
    EXPECT_EQ(boxes.Texts().back(), "There are no Areas defined.");
    ClickButton(CDeviceInfoDlg::kSetArea);
    EXPECT_EQ(boxes.Texts().back(), "There are no Areas defined.");
    EXPECT_TRUE(programmed.empty());
}

TEST_F(CDeviceInfoDlgTest, SetAreaGivesTheChosenAreaToTheSelectedRows)
{
    Select({2, 3});
    DialogProbe::WhenModalShown(
        [](DialogProbe& chooser)
        {
            EXPECT_EQ(chooser.Dialog().windowTitle(), "Set Selected Panels Areas");
            // Index 1 is South. P3 is there already, so P4 is the row that changes.
            chooser.Find<QComboBox>(CPrgPanelsByAreaDlg::kArea)->setCurrentIndex(1);
            chooser.Click(IDOK);
        });
    ClickButton(CDeviceInfoDlg::kSetArea);
    EXPECT_EQ(List().CellText(2, 4), "South");
    EXPECT_EQ(List().CellText(1, 4), "North");
    EXPECT_TRUE(panel->IsChanged());
}

TEST_F(CDeviceInfoDlgTest, HeaderClicksSortAscendingThenDescending)
{
    // DYM-30 sorts first and ZEB-32 last; the second click on the same column reverses the order.
    ClickHeader(2);
    EXPECT_EQ(List().CellText(0, 2), "DYM-30");
    EXPECT_EQ(List().HeaderBitmap(2), Table::kSortedUpBitmap);
    EXPECT_FALSE(List().horizontalHeaderItem(2)->icon().isNull());
    ClickHeader(2);
    EXPECT_EQ(List().CellText(0, 2), "ZEB-32");
    EXPECT_EQ(List().HeaderBitmap(2), Table::kSortedDownBitmap);
    // Sorting by another column takes the mark off the former one.
    ClickHeader(1);
    EXPECT_TRUE(List().horizontalHeaderItem(2)->icon().isNull());
}

TEST_F(CDeviceInfoDlgTest, SavingRebuildsTheDescriptionListFromTheRows)
{
    Choose(1, 5, "Yes");
    ClickButton(IDOK);
    EXPECT_EQ(saves, 1);
    const std::vector<DevInfo>& saved = TheAppData().deviceDescriptions;
    // P2 moves from index 2 to 1, as the list is rebuilt from the four rows.
    ASSERT_EQ(saved.size(), 4u) << "the entry without a model is gone";
    EXPECT_EQ(saved[1].name, "P2");
    EXPECT_EQ(saved[1].updateRequested, 1);
    EXPECT_EQ(saved[1].updateReason, 1);
    EXPECT_FALSE(panel->IsChanged());
}

TEST_F(CDeviceInfoDlgTest, LeavingAsksToSaveOnlyAfterCellEdits)
{
    dialogs.Answer<EditDeviceDescArgs>(
        [](EditDeviceDescArgs& args)
        {
            EXPECT_EQ(args.entry.name, "P3");
            args.entry.description = "Rack 4";
            args.entry.updateRequested = 1;
            args.entry.updateReason = 1;
            return IDOK;
        });
    Mouse(*List().viewport(), QEvent::MouseButtonDblClick, Centre(2, 1));
    EXPECT_EQ(List().CellText(2, 3), "Rack 4");
    EXPECT_EQ(List().CellText(2, 5), "Yes");
    // The edit made through the dialog doesn't count as an unsaved change, so nothing is asked;
    // the cell edit below does.
    panel->ConfirmSave();
    EXPECT_TRUE(boxes.Texts().empty());

    Choose(1, 5, "Yes");
    boxes.Push(IDNO);
    panel->ConfirmSave();
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Do you want to save the changes?"});
    EXPECT_EQ(saves, 0);
}

TEST_F(CDeviceInfoDlgTest, DeleteSelectedHandsTheNamesToTheDocument)
{
    Select({0, 3});
    ClickButton(CDeviceInfoDlg::kDeleteSelected);
    EXPECT_EQ(removed, (std::vector<std::string>{"P1", "P4"}));
}

TEST_F(CDeviceInfoDlgTest, ProgrammingReportsFromTheApplication)
{
    // The messages go to the panel the application holds, which is this second one, created while
    // app exists, and not the fixture's. Declared after app, it is destroyed first.
    CVarcApp app;
    CDeviceInfoDlg reported;
    reported.Create();
    ASSERT_NE(app.deviceInfoPanel, nullptr);
    const std::string name = "P3";
    // The device name travels as an address in the last argument, so the string has to outlive the
    // call.
    app.deviceInfoPanel->SendMessage(CDeviceInfoDlg::kProgramPending, 0, reinterpret_cast<std::intptr_t>(&name));
    EXPECT_EQ(reported.List().CellText(2, 5), "Pending");
    EXPECT_EQ(reported.List().CellText(2, 6), "Sent to program");
    app.UpdateDeviceDescription("P3", 1, 4);
    EXPECT_EQ(reported.List().CellText(2, 5), "Yes");
    EXPECT_EQ(reported.List().CellText(2, 6), "Device Config. file imported");
    // A result of -1 is a failure; the box names the device.
    app.deviceInfoPanel->SendMessage(CDeviceInfoDlg::kProgramResult, static_cast<std::uintptr_t>(-1),
                                     reinterpret_cast<std::intptr_t>(&name));
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Device:  P3 couldn't be programmed.The Operation has failed"});
}

TEST_F(CDeviceInfoDlgTest, Screenshot)
{
    Select({1});
    ClickHeader(1);
    const QImage image = panel->grab().toImage();
    EXPECT_FALSE(image.isNull());
    // The image is written only when the variable is set; otherwise the test just checks that the
    // panel renders.
    if (const char* folder = std::getenv("VARC_SCREENSHOT_DIR"))
        image.save(QString("%1/DeviceInformationPanel.png").arg(folder));
}
