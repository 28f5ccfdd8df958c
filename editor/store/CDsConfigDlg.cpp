/*
 * Builds a dialog with two text fields above a two-column table and fills the table from a walk
 * over the store's objects. The constructor only places the controls. OnInitDialog then sets up
 * the columns before it adds rows, because the cells need columns to go into. The two fields
 * exchange their text with the public strings, while the table is only shown and never read back.
 */
#include "CDsConfigDlg.h"

#include "CQvlDataStore.h"
#include "DataStoreDialogIds.h"
#include "MessageBox.h"
#include "Win1252.h"

#include <QHeaderView>
#include <QTableWidget>

namespace
{

constexpr int kNameId = 1020;
constexpr int kPathId = 1130;
constexpr int kListId = 1037;

} // namespace

// The table is a Qt child of the dialog, which deletes it. The store is held by reference, so it
// must outlive the dialog.
CDsConfigDlg::CDsConfigDlg(CQvlDataStore& store, QWidget* parent)
    : CDialog(IDD_DS_CONFIG, parent), store_(store), list_(new QTableWidget(this))
{
    SetCaption("Datastore Configuration Name");
    SetSize(300, 200);
    AddStatic(-1, "Data store name and location", {7, 7, 200, 10});
    AddStatic(-1, "Name", {14, 22, 30, 10});
    AddEdit(kNameId, {50, 20, 243, 14});
    AddStatic(-1, "path", {14, 40, 30, 10});
    AddEdit(kPathId, {50, 38, 243, 14});
    Place(list_, kListId, {7, 58, 286, 112});
    AddButton(IDOK, "OK", {183, 178, 50, 14});
    AddButton(IDCANCEL, "Cancel", {243, 178, 50, 14});
}

bool CDsConfigDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    AddColumns();
    ListStoreObjects();
    return true;
}

void CDsConfigDlg::DoDataExchange(bool saveAndValidate)
{
    ExchangeText(saveAndValidate, kNameId, name);
    ExchangeText(saveAndValidate, kPathId, path);
}

// Two left-aligned columns sharing the list's client width, the first
// taking the larger half; grid lines and full-row selection.
void CDsConfigDlg::AddColumns()
{
    const int clientWidth = list_->contentsRect().width();
    // Half the width, rounded up: 285 gives 285 - 142 = 143.
    const int columnWidth = clientWidth - clientWidth / 2;
    list_->setShowGrid(true);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->verticalHeader()->hide();
    list_->setColumnCount(2);
    list_->setHorizontalHeaderLabels({FromWin1252("Objects In Data Store"), FromWin1252("Model")});
    list_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    list_->setColumnWidth(0, columnWidth);
    list_->setColumnWidth(1, columnWidth);
}

// An object whose header cannot be read repeats the row before it, as the
// walk leaves the texts of the previous object.
void CDsConfigDlg::ListStoreObjects()
{
    std::string objectName;
    std::string objectType;
    // -1 starts the walk and 0 continues it; a result of -1 ends it, so an empty store adds no
    // rows.
    for (int found = store_.GetNextStoreObject(-1, objectName, objectType); found != -1;
         found = store_.GetNextStoreObject(0, objectName, objectType))
    {
        // The row count before the insertion is the new row's index, which keeps the walk's order.
        const int row = list_->rowCount();
        list_->insertRow(row);
        list_->setItem(row, 0, new QTableWidgetItem(FromWin1252(objectName)));
        list_->setItem(row, 1, new QTableWidgetItem(FromWin1252(objectType)));
    }
}
