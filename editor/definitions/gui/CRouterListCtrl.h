#pragma once

#include "CIndexedListCtrl.h"
#include "IndexedRows.h"

class CRouterDefDlg;

// The controller dialog's router list: adds, edits and deletes routers
// through the router definition dialog.
class CRouterListCtrl : public CIndexedListCtrl
{
public:
    static constexpr int kControlId = 123155;

    CRouterListCtrl(IndexedRows& rows, QWidget* parent);

    // 1 when a router was added.
    int AddNew();
    // 1 when a row was selected and its dialog shown (OK or Cancel).
    int EditSelected();
    // 1 deleted, 0 nothing selected, -1 declined.
    int DeleteSelected();

private:
    void InsertFromDialog(const CRouterDefDlg& dialog);
    void ApplyEdit(const CRouterDefDlg& dialog);
    static IndexedRows::Row RowOf(const CRouterDefDlg& dialog, const std::string& index);
};
