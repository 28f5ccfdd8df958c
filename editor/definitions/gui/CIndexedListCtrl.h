#pragma once

#include <QTableWidget>

#include <string>
#include <vector>

class IndexedRows;

// A report list that shows indexed rows kept elsewhere: single full-row
// selection, grid lines, no sort header. Commands change the rows and then
// show them again.
class CIndexedListCtrl : public QTableWidget
{
public:
    CIndexedListCtrl(IndexedRows& rows, const std::vector<std::string>& titles, QWidget* parent);

    IndexedRows& Rows() { return rows_; }
    // -1 without a selection.
    int SelectedRow() const;
    void SelectRow(int row);
    // Shows the rows again and selects the given one.
    void Refresh(int selected);

protected:
    // Asks the question of a delete; true on Yes, the list keeps the focus
    // otherwise.
    bool ConfirmDelete(const std::string& question);

private:
    IndexedRows& rows_;
};
