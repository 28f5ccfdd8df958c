/*
 * Runs the add, edit and delete paths of the level list. Each path asks first, through the
 * definition dialog or a question, and touches the rows only after a confirming answer; the rows
 * are then sorted by index and the view is refreshed. RowOf builds the row for both adding and
 * editing, so its order must match the column constants that EditSelected reads with.
 */
#include "CLevelListCtrl.h"

#include "CJR4EditSession.h"
#include "CLevelDefineDlg.h"
#include "Format.h"
#include "IndexedRows.h"
#include "JR4ListRows.h"
#include "MessageBox.h"

namespace
{

// One title for each text RowOf returns, in the same order; the empty fourth one stands over the
// signal type.
const std::vector<std::string> kTitles{
    "index",         "Level Name     ", "Level Type        ", "", "Router Name (from table above)",
    "Follow Levels", "Disc Input"};

} // namespace

CLevelListCtrl::CLevelListCtrl(IndexedRows& rows, QWidget* parent) : CIndexedListCtrl(rows, kTitles, parent)
{
    setObjectName(QStringLiteral("id%1").arg(kControlId));
    setColumnWidth(JR4ListRows::kLevelSignalType, 1);
}

IndexedRows::Row CLevelListCtrl::RowOf(const CLevelDefineDlg& dialog, const std::string& index,
                                       const std::string& signalType)
{
    return {index, dialog.name, dialog.type, signalType, dialog.router, dialog.follow, dialog.discInput};
}

int CLevelListCtrl::AddNew(const std::vector<std::string>& routerNames)
{
    CLevelDefineDlg dialog(Rows(), routerNames, this);
    const int result = dialog.DoModal();
    if (result == IDOK && Rows().FindEndRow() >= 0)
    {
        int row = Rows().FindEndRow();
        // A new level takes its number from GetFreeIndex, not from the dialog, and starts with an
        // empty signal type.
        Rows().Insert(row, RowOf(dialog, std::to_string(Rows().GetFreeIndex()), ""));
        Rows().SortByIndex(row);
        Refresh(row);
    }
    setFocus();
    return result;
}

void CLevelListCtrl::EditSelected(const std::vector<std::string>& routerNames)
{
    const int row = SelectedRow();
    if (row < 0)
    {
        ShowMessageBox("Select a Level first");
        setFocus();
        return;
    }
    // A row without an index holds no level, so there is nothing to edit.
    if (Rows().Text(row, JR4ListRows::kLevelIndex).empty())
        return;
    CLevelDefineDlg dialog(Rows(), routerNames, this);
    dialog.index = Rows().Text(row, JR4ListRows::kLevelIndex);
    dialog.name = Rows().Text(row, JR4ListRows::kLevelName);
    dialog.type = Rows().Text(row, JR4ListRows::kLevelType);
    dialog.router = Rows().Text(row, JR4ListRows::kLevelRouter);
    dialog.follow = Rows().Text(row, JR4ListRows::kLevelFollow);
    dialog.discInput = Rows().Text(row, JR4ListRows::kLevelDiscInput);
    if (dialog.DoModal() == IDOK)
        ApplyEdit(dialog);
    setFocus();
}

void CLevelListCtrl::ApplyEdit(const CLevelDefineDlg& dialog)
{
    int row = Rows().FindByIndexText(dialog.index);
    if (row < 0)
    {
        ShowMessageBox("Level not found");
        return;
    }
    // The index is written back from the row itself, so an edit cannot renumber a level. The loop
    // reads one text per column, so a new column needs a text in RowOf as well.
    const IndexedRows::Row texts = RowOf(dialog, Rows().Text(row, JR4ListRows::kLevelIndex), dialog.signalType);
    for (int column = 0; column < JR4ListRows::kLevelColumns; ++column)
        Rows().SetText(row, column, texts[static_cast<size_t>(column)]);
    Rows().SortByIndex(row);
    Refresh(row);
}

int CLevelListCtrl::DeleteSelected()
{
    const int row = SelectedRow();
    if (row < 0)
    {
        ShowMessageBox("Select a Level first");
        return -1;
    }
    const std::string name = Rows().Text(row, JR4ListRows::kLevelName);
    if (!ConfirmDelete(Format("Do you want to delete level: %s ?", name.c_str())))
        return -1;
    int number = -1;
    // Index text that is not a number, or is negative, ends the deletion here, before the journal
    // or the rows are changed.
    if (!IndexedRows::ReadNumber(Rows().Text(row, JR4ListRows::kLevelIndex), number) || number < 0)
        return -1;
    CJR4EditSession::JournalLevelRemoved(number, name);
    Rows().Remove(row);
    int none = -1;
    Rows().SortByIndex(none);
    Refresh(-1);
    return number;
}
