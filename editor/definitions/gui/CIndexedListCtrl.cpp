/*
 * Shows rows that live in an IndexedRows object as text in a table widget. Refresh copies the text
 * of every cell into a new item and then selects by row number. Nothing here writes back to the
 * rows, so whoever changes them has to call Refresh again.
 */
#include "CIndexedListCtrl.h"

#include "IndexedRows.h"
#include "MessageBox.h"
#include "Win1252.h"

#include <QHeaderView>

CIndexedListCtrl::CIndexedListCtrl(IndexedRows& rows, const std::vector<std::string>& titles, QWidget* parent)
    : QTableWidget(parent), rows_(rows)
{
    setColumnCount(static_cast<int>(titles.size()));
    QStringList headers;
    for (const std::string& title : titles)
        headers.append(FromWin1252(title));
    setHorizontalHeaderLabels(headers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    verticalHeader()->hide();
    horizontalHeader()->setSectionsClickable(false);
    resizeColumnsToContents();
}

int CIndexedListCtrl::SelectedRow() const
{
    const QList<QTableWidgetItem*> items = selectedItems();
    return items.isEmpty() ? -1 : items.first()->row();
}

void CIndexedListCtrl::SelectRow(int row)
{
    if (row < 0 || row >= rowCount())
    {
        clearSelection();
        return;
    }
    selectRow(row);
    setCurrentCell(row, 0);
}

void CIndexedListCtrl::Refresh(int selected)
{
    // The row count is set before SelectRow runs, because that checks its argument against
    // rowCount(): with 3 rows, 2 selects the last one, while 3 or -1 clears the selection.
    setRowCount(rows_.Count());
    for (int row = 0; row < rows_.Count(); ++row)
    {
        for (int column = 0; column < columnCount(); ++column)
            setItem(row, column, new QTableWidgetItem(FromWin1252(rows_.Text(row, column))));
    }
    SelectRow(selected);
}

bool CIndexedListCtrl::ConfirmDelete(const std::string& question)
{
    if (ShowMessageBox(question, MB_YESNO) == IDYES)
        return true;
    setFocus();
    return false;
}
