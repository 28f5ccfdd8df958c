#pragma once

#include "CIndexedListCtrl.h"
#include "IndexedRows.h"

class CLevelDefineDlg;

// The controller dialog's level list: adds, edits and deletes levels
// through the level definition dialog; a deletion is journalled in the
// data store.
class CLevelListCtrl : public CIndexedListCtrl
{
public:
    static constexpr int kControlId = 123156;

    CLevelListCtrl(IndexedRows& rows, QWidget* parent);

    // The definition dialog's result.
    int AddNew(const std::vector<std::string>& routerNames);
    void EditSelected(const std::vector<std::string>& routerNames);
    // The deleted level's number; -1 when nothing was deleted.
    int DeleteSelected();

private:
    void ApplyEdit(const CLevelDefineDlg& dialog);
    static IndexedRows::Row RowOf(const CLevelDefineDlg& dialog, const std::string& index,
                                  const std::string& signalType);
};
