/*
 * Tests the dialog that edits a list of excluded names and their replacements. The caller fills
 * the dialog's list, the rows are edited in place in its table, and OK writes the named rows back
 * to the same list. EditCell needs the dialog to be shown, because it looks for a visible editor;
 * the tests either call show or work inside DoModal.
 */
#include "CExcludesDatatekFile.h"
#include "CQVListCtrl.h"
#include "DialogProbe.h"
#include "ScriptedMessageBoxResponder.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace
{

using Dlg = CExcludesDatatekFile;

// Types the text into the cell's in-place editor and ends it with Enter.
void EditCell(Dlg& dialog, int row, int column, const std::string& text)
{
    dialog.List().StartCellEdit(row, column);
    // An editor that has finished can remain a child of the viewport until Qt deletes it, so the
    // visible one is the one to type into.
    for (QLineEdit* edit : dialog.List().viewport()->findChildren<QLineEdit*>())
        if (edit->isVisible())
        {
            edit->setText(QString::fromStdString(text));
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(edit, &enter);
            return;
        }
    ADD_FAILURE() << "no cell editor";
}

std::vector<std::string> Column(Dlg& dialog, int column)
{
    std::vector<std::string> texts;
    for (int row = 0; row < dialog.List().rowCount(); ++row)
        texts.push_back(dialog.List().CellText(row, column));
    return texts;
}

TEST(CExcludesDatatekFile, NameAlreadyInTheListIsRefusedAndTheCellRestored)
{
    ScriptedMessageBoxResponder boxes;
    Dlg dialog;
    // The leading blank of " VTR" is gone once the name is shown in the table.
    dialog.list = {{"CAM1", "CAMERA"}, {" VTR", "TAPE"}};
    dialog.show();
    dialog.Create();
    EXPECT_EQ(dialog.windowTitle(), "Exclude list of Src/Dest names");
    EXPECT_EQ(Column(dialog, Dlg::kNameColumn), (std::vector<std::string>{"CAM1", "VTR"}));
    // Row 0 already holds CAM1, so the edit of row 1 is refused and its old text VTR returns.
    EditCell(dialog, 1, Dlg::kNameColumn, "CAM1");
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"The name: CAM1  is already in the Exclude list"});
    EXPECT_EQ(dialog.List().CellText(1, Dlg::kNameColumn), "VTR");
}

TEST(CExcludesDatatekFile, OkKeepsNamedRowsInOrder)
{
    Dlg dialog;
    dialog.list = {{"CAM1", "CAMERA"}};
    DialogProbe::WhenModalShown(
        [&dialog](DialogProbe& modal)
        {
            // Two rows are added but only the first gets a name. The table then has three rows,
            // and OK keeps two of them: the unnamed one is dropped.
            modal.Click(Dlg::kAddNew);
            EditCell(dialog, 1, Dlg::kNameColumn, "GONE");
            modal.Click(Dlg::kAddNew);
            EXPECT_EQ(Column(dialog, Dlg::kNumberColumn), (std::vector<std::string>{"0", "1", "2"}));
            modal.Click(IDOK);
        });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    ASSERT_EQ(dialog.list.size(), 2u);
    EXPECT_EQ(dialog.list[1].name, "GONE");
    EXPECT_EQ(dialog.list[1].replacement, "");
}

TEST(CExcludesDatatekFile, DeletingRowsRenumbersTheRest)
{
    ScriptedMessageBoxResponder boxes{IDYES};
    Dlg dialog;
    dialog.list = {{"A", ""}, {"B", ""}, {"C", ""}, {"D", ""}};
    dialog.show();
    dialog.Create();
    // Nothing is selected yet, so this click only brings up the hint and removes no row.
    DialogProbe(dialog).Click(Dlg::kDelete);
    // With multiple selection the second selectRow adds to the first instead of replacing it, so B
    // and C go together.
    dialog.List().setSelectionMode(QAbstractItemView::MultiSelection);
    dialog.List().selectRow(1);
    dialog.List().selectRow(2);
    DialogProbe(dialog).Click(Dlg::kDelete);
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"Select a 8 char name to delete first",
                                                       "Are you sure you want to delete these 2 names?"}));
    EXPECT_EQ(Column(dialog, Dlg::kNameColumn), (std::vector<std::string>{"A", "D"}));
    // The numbers follow the row position: D moves from 3 to 1.
    EXPECT_EQ(Column(dialog, Dlg::kNumberColumn), (std::vector<std::string>{"0", "1"}));
}

} // namespace
