/*
 * Shows the data store's name and path in two edit fields and fills a table with the store's
 * objects and their types. The table is filled once, when the dialog opens, with the columns set
 * up before the rows. The edit fields are tied to the public name and path through the data
 * exchange, while the store is only walked for the listing.
 */
#include "CDsConfigDlg.h"

#include "CQvlDataStore.h"
#include "MessageBox.h"
#include "Win1252.h"

#include <QHeaderView>
#include <QTableWidget>

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::Static, IDC_STATIC, "Data store name and location", {7, 7, 200, 10}},
    {ControlKind::Static, IDC_STATIC, "Name", {14, 22, 30, 10}},
    {ControlKind::Edit, CDsConfigDlg::kName, "", {50, 20, 243, 14}},
    {ControlKind::Static, IDC_STATIC, "path", {14, 40, 30, 10}},
    {ControlKind::Edit, CDsConfigDlg::kPath, "", {50, 38, 243, 14}},
    {ControlKind::ListView, CDsConfigDlg::kList, "", {7, 58, 286, 112}},
    {ControlKind::PushButton, IDOK, "OK", {183, 178, 50, 14}},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {243, 178, 50, 14}},
};
constexpr DialogTemplate kTemplate{"Datastore Configuration Name", 300, 200, kControls};

} // namespace

// The store is held by reference and read when the dialog opens, so it must outlive the dialog.
// The list pointer can be fetched only after Build has made the control.
CDsConfigDlg::CDsConfigDlg(CQvlDataStore& store, QWidget* parent) : CDialog(kResourceId, parent), store_(store)
{
    Build(kTemplate);
    list_ = Control<QTableWidget>(kList);
}

bool CDsConfigDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The columns must exist before the rows are filled, since the table has no cell for an item
    // in a column it lacks.
    AddColumns();
    ListStoreObjects();
    return true;
}

void CDsConfigDlg::DoDataExchange(bool saveAndValidate)
{
    ExchangeText(saveAndValidate, kName, name);
    ExchangeText(saveAndValidate, kPath, path);
}

// Two left-aligned columns sharing the list's client width, the first
// taking the larger half; grid lines and full-row selection.
void CDsConfigDlg::AddColumns()
{
    const int clientWidth = list_->contentsRect().width();
    // This is half the width rounded up: 401 gives 401 - 200 = 201, and 400 gives 200.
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
    // Here -1 asks for the first object and 0 for the one after it; unlike the store's device
    // walk, the returned value is only tested for the end.
    for (int found = store_.GetNextStoreObject(-1, objectName, objectType); found != -1;
         found = store_.GetNextStoreObject(0, objectName, objectType))
    {
        const int row = list_->rowCount();
        list_->insertRow(row);
        // The table takes ownership of the items, so they are not deleted here.
        list_->setItem(row, 0, new QTableWidgetItem(FromWin1252(objectName)));
        list_->setItem(row, 1, new QTableWidgetItem(FromWin1252(objectType)));
    }
}
