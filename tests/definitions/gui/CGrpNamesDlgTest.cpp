/*
 * Tests the dialog that edits device group names and the size of their numbers. SetUp gives the
 * model two groups, VTR and SATNEW, and loads an open device list with two devices of the VTR
 * group. The dialog checks sizes and deletions against that list and against the saved devices of
 * the model. Its edits are made on the dialog's own tables, and Cancel leaves the model's groups
 * as they were.
 */
#include "CAddGrpNameDlg.h"
#include "CDeviceListModel.h"
#include "CGrpNamesDlg.h"
#include "CJR4Editor.h"
#include "CQVListCtrl.h"
#include "DefinitionModel.h"
#include "DialogProbe.h"
#include "ScriptedMessageBoxResponder.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace
{

class GrpNamesDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GroupName vtr{-1, "VTR", 3};
        // The groups go in with id -1, and the id that AddGroup returns is the one to use from
        // then on.
        vtrId = model.AddGroup(vtr);
        GroupName sixes{-1, "SATNEW", 2};
        sixesId = model.AddGroup(sixes);
        // The list gets its type and columns before any device is loaded into it.
        list.SetListType(CDeviceListModel::kSources);
        DefinitionModel::SetLevelColumns(list, {});
        for (const char* name : {"VTR   12", "VTR    1"})
        {
            devEntry entry;
            entry.index = list.RowCount();
            // Both devices belong to VTR, so the open list has none in SATNEW.
            entry.group8 = vtrId;
            entry.name8 = name;
            DefinitionModel::LoadDevice(list, entry, {});
        }
    }

    // Types a size into the row's in-place editor and ends it with Enter.
    static void EditSize(CGrpNamesDlg& dialog, int row, const std::string& size)
    {
        auto* groups = DialogProbe(dialog).Find<CQVListCtrl>(CGrpNamesDlg::kList8);
        groups->StartCellEdit(row, 2);
        // Picks the editor that is visible, as an earlier one may still be waiting for deletion.
        // The dialog must therefore be shown before a size is typed.
        for (QLineEdit* edit : groups->viewport()->findChildren<QLineEdit*>())
            if (edit->isVisible())
            {
                edit->setText(QString::fromStdString(size));
                QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(edit, &enter);
                return;
            }
        ADD_FAILURE() << "no size editor";
    }

    // Finds a group by its name, so the tests need not know the table's order. It gives -1 for a
    // missing name, and callers use the row unchecked, so the group has to exist.
    int RowOf(CGrpNamesDlg& dialog, const char* name)
    {
        auto* groups = DialogProbe(dialog).Find<QTableWidget>(CGrpNamesDlg::kList8);
        for (int row = 0; row < groups->rowCount(); ++row)
            if (groups->item(row, 1)->text() == name)
                return row;
        return -1;
    }

    CJR4Editor model;
    CDeviceListModel list;
    int vtrId = -1;
    int sixesId = -1;
};

} // namespace

TEST_F(GrpNamesDlgTest, SizesOutsideTheNamesAndTheWidthAreRefused)
{
    ScriptedMessageBoxResponder boxes;
    CGrpNamesDlg dialog(model, list);
    dialog.show();
    dialog.Create();
    EXPECT_EQ(dialog.windowTitle(), "Edit Group Names");
    // A name has 8 characters. SATNEW takes 6 of them, which leaves at most 2 for the number, so 3
    // is refused.
    EditSize(dialog, RowOf(dialog, "SATNEW"), "3");
    // VTR leaves 5 characters, but the device "VTR   12" already needs 2 digits. The allowed range
    // is 2 to 5, and 1 is refused.
    EditSize(dialog, RowOf(dialog, "VTR"), "1");
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"The extension size can not be more than: 2  or less than  0",
                                                       "The extension size can not be more than: 5  or less than  2"}));
    auto* groups = DialogProbe(dialog).Find<QTableWidget>(CGrpNamesDlg::kList8);
    EXPECT_EQ(groups->item(RowOf(dialog, "VTR"), 2)->text(), "3");
    EditSize(dialog, RowOf(dialog, "VTR"), "2");
    // The sample shows the new size filled with nines: two digits give "VTR   99".
    EXPECT_EQ(DialogProbe(dialog).Text(CGrpNamesDlg::kSample8), "VTR   99");
    EXPECT_TRUE(dialog.Modified());
}

TEST_F(GrpNamesDlgTest, GroupsInUseStayAndTheOthersGo)
{
    ScriptedMessageBoxResponder boxes{IDYES};
    // This device exists only among the saved destinations and not in the open list, so keeping
    // SATNEW proves that the model is searched too.
    DefinitionModel::AddDevice(model.Destinations(), 40, "SATNEW 1");
    model.Destinations().GetDeviceByKey(40)->group = sixesId;
    GroupName free{-1, "FREE", 2};
    model.AddGroup(free);
    CGrpNamesDlg dialog(model, list);
    DialogProbe::WhenModalShown(
        [&dialog, this](DialogProbe& modal)
        {
            auto* groups = modal.Find<QTableWidget>(CGrpNamesDlg::kList8);
            // Lets the three selectRow calls below add up instead of replacing one another.
            groups->setSelectionMode(QAbstractItemView::MultiSelection);
            for (const char* name : {"SATNEW", "FREE", "VTR"})
                groups->selectRow(RowOf(dialog, name));
            modal.Click(CGrpNamesDlg::kDelete8);
            // Of three groups FREE alone is deleted: VTR has devices in the list and SATNEW has
            // the saved destination.
            EXPECT_EQ(groups->rowCount(), 2);
            modal.Click(IDOK);
        });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // One question covers the whole selection, then each group that has to stay gets its own
    // message. VTR is reported first although SATNEW was selected first.
    EXPECT_EQ(boxes.Texts(),
              (std::vector<std::string>{"Do you want to delete these Group names?",
                                        "The Group Name: VTR can't be deleted, It has devices associated to it.",
                                        "The Group Name: SATNEW can't be deleted, It has devices associated to it."}));
    GroupName found;
    EXPECT_FALSE(model.FindGroupByName("FREE", found, 0));
    EXPECT_TRUE(model.FindGroupByName("SATNEW", found, 0)) << "used by a saved destination";
}

TEST_F(GrpNamesDlgTest, AddTakesTheLargestIdPlusOneAndCancelKeepsTheModel)
{
    CGrpNamesDlg dialog(model, list);
    DialogProbe::WhenModalShown(
        [](DialogProbe& modal)
        {
            // The handler for the inner dialog is registered inside the outer one, just before the
            // click that opens it; that click returns when the inner dialog closes.
            DialogProbe::WhenModalShown(
                [](DialogProbe& add)
                {
                    add.Edit(CAddGrpNameDlg::kName, "AB");
                    add.Edit(CAddGrpNameDlg::kSize, "1");
                    add.Click(IDOK);
                });
            modal.Click(CGrpNamesDlg::kAdd4);
            auto* groups = modal.Find<QTableWidget>(CGrpNamesDlg::kList4);
            ASSERT_EQ(groups->rowCount(), 1);
            // The table of short names was empty, so the first id given is 0.
            EXPECT_EQ(groups->item(0, 0)->text(), "0");
            modal.Click(IDCANCEL);
        });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // Modified tells that something was edited in the dialog, even when Cancel has thrown the edit
    // away. The model's second table stays empty and the first keeps the two groups from SetUp.
    EXPECT_TRUE(dialog.Modified());
    EXPECT_EQ(model.Groups().Table(1).Count(), 0);
    EXPECT_EQ(model.Groups().Table(0).Count(), 2);
}
