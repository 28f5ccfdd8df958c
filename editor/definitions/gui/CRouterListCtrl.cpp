/*
 * Connects the router rows with the definition dialog. Adding and editing both fill a dialog, run
 * it and turn its members back into a row of texts; deleting asks for confirmation first. Each
 * change to the rows is followed by a sort by index and then a refresh, which is given the row to
 * show or -1 for none.
 */
#include "CRouterListCtrl.h"

#include "CRouterDefDlg.h"
#include "CVarcAppData.h"
#include "Format.h"
#include "IndexedRows.h"
#include "JR4ListRows.h"
#include "MessageBox.h"

namespace
{

// The titles stand in the same order as the texts that RowOf builds, so a new column needs a
// change in both places.
const std::vector<std::string> kTitles{"index",    "Router Name", "Router Type       ", "Router Model", "Router Level",
                                       "Simulate", "Refresh"};

} // namespace

CRouterListCtrl::CRouterListCtrl(IndexedRows& rows, QWidget* parent) : CIndexedListCtrl(rows, kTitles, parent)
{
    setObjectName(QStringLiteral("id%1").arg(kControlId));
}

// The index is a separate argument because it does not come from the dialog's fields: a new router
// gets one chosen on insertion, and an edited one keeps the one in its row.
IndexedRows::Row CRouterListCtrl::RowOf(const CRouterDefDlg& dialog, const std::string& index)
{
    return {index,
            dialog.name,
            dialog.type,
            dialog.model,
            std::to_string(dialog.level),
            JR4ListRows::OnOff(dialog.simulate),
            JR4ListRows::OnOff(dialog.refresh)};
}

// The dialog opens with an empty index, which makes InsertFromDialog pick a free one. If no end
// row is available after OK, nothing is added and the result is 0.
int CRouterListCtrl::AddNew()
{
    CRouterDefDlg dialog(Rows(), this);
    int added = 0;
    if (dialog.DoModal() == IDOK && Rows().FindEndRow() >= 0)
    {
        InsertFromDialog(dialog);
        added = 1;
    }
    setFocus();
    return added;
}

void CRouterListCtrl::InsertFromDialog(const CRouterDefDlg& dialog)
{
    int index = IndexedRows::NumberOr(dialog.index, -1);
    // An index that is missing, negative or already taken is replaced by a free one. An empty text
    // reads as -1 and so ends up here.
    if (index < 0 || Rows().IndexUsed(index))
        index = Rows().GetFreeIndex();
    int row = Rows().FindEndRow();
    Rows().Insert(row, RowOf(dialog, std::to_string(index)));
    // The sort moves the new row to its place and updates row to match, so the refresh shows the
    // router where it now stands.
    Rows().SortByIndex(row);
    Refresh(row);
}

int CRouterListCtrl::EditSelected()
{
    const int row = SelectedRow();
    if (row < 0)
    {
        ShowMessageBox("Select a router first");
        setFocus();
        return 0;
    }
    // A selected row without an index holds no router, so there is nothing to edit.
    if (Rows().Text(row, JR4ListRows::kRouterIndex).empty())
        return 0;
    CRouterDefDlg dialog(Rows(), this);
    dialog.index = Rows().Text(row, JR4ListRows::kRouterIndex);
    dialog.name = Rows().Text(row, JR4ListRows::kRouterName);
    dialog.type = Rows().Text(row, JR4ListRows::kRouterType);
    dialog.model = Rows().Text(row, JR4ListRows::kRouterModel);
    // Text that is no number counts as 0 and negative numbers are raised to 0 before the cast;
    // otherwise "-3" would turn into a huge unsigned level.
    dialog.level =
        static_cast<unsigned>(std::max(0, IndexedRows::NumberOr(Rows().Text(row, JR4ListRows::kRouterLevel), 0)));
    dialog.simulate = Rows().Text(row, JR4ListRows::kRouterSimulate) == "On";
    dialog.refresh = Rows().Text(row, JR4ListRows::kRouterRefresh) == "On";
    if (dialog.DoModal() == IDOK)
        ApplyEdit(dialog);
    return 1;
}

// The row is looked up again by its index text instead of being passed in. The index field is
// read-only, so it still names the router that was opened.
void CRouterListCtrl::ApplyEdit(const CRouterDefDlg& dialog)
{
    int row = Rows().FindByIndexText(dialog.index);
    if (row < 0)
    {
        ShowMessageBox("Router not found");
        return;
    }
    const IndexedRows::Row texts = RowOf(dialog, Rows().Text(row, JR4ListRows::kRouterIndex));
    for (int column = 0; column < JR4ListRows::kRouterColumns; ++column)
        Rows().SetText(row, column, texts[static_cast<size_t>(column)]);
    TheAppData().lastEditedRouterName = dialog.name;
    Rows().SortByIndex(row);
    Refresh(row);
    setFocus();
}

int CRouterListCtrl::DeleteSelected()
{
    const int row = SelectedRow();
    if (row < 0)
    {
        ShowMessageBox("Select a router first");
        setFocus();
        return 0;
    }
    if (!ConfirmDelete(
            Format("Do you want to delete router: %s ?", Rows().Text(row, JR4ListRows::kRouterName).c_str())))
        return -1;
    Rows().Remove(row);
    int none = -1;
    // No row has to be followed through the sort after a deletion, hence the placeholder of -1.
    Rows().SortByIndex(none);
    Refresh(-1);
    return 1;
}
